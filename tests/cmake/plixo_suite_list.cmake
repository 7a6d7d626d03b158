# Run by CTest before the tests (see PlixoSuiteTests.cmake): lists the
# suites of PLIXO_SUITE_EXECUTABLE, when the binary is newer than the list
# written last time, and adds a test for each suite that needs no display.

if(NOT EXISTS "${PLIXO_SUITE_EXECUTABLE}")
    add_test("${PLIXO_SUITE_PREFIX}NOT_BUILT" "${PLIXO_SUITE_EXECUTABLE}")
    return()
endif()

if(NOT EXISTS "${PLIXO_SUITE_TESTS_FILE}" OR
   NOT "${PLIXO_SUITE_TESTS_FILE}" IS_NEWER_THAN "${PLIXO_SUITE_EXECUTABLE}" OR
   NOT "${PLIXO_SUITE_TESTS_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    # Listing starts a sanitizer build, which a loaded machine may take
    # long to do.
    execute_process(
        COMMAND "${PLIXO_SUITE_EXECUTABLE}" --gtest_list_tests
        WORKING_DIRECTORY "${PLIXO_SUITE_WORKING_DIR}"
        OUTPUT_VARIABLE listing
        RESULT_VARIABLE result
        TIMEOUT 300)
    if(NOT result EQUAL 0)
        message(WARNING "Listing the tests of ${PLIXO_SUITE_EXECUTABLE} failed: ${result}")
        add_test("${PLIXO_SUITE_PREFIX}NOT_LISTED" "${PLIXO_SUITE_EXECUTABLE}" --gtest_list_tests)
        return()
    endif()
    set(script "")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        # A suite's line is its name and a dot, a typed suite's followed by
        # a comment; the tests' lines are indented.
        if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
            set(suite "${CMAKE_MATCH_1}")
            if(NOT suite MATCHES "(Gl|E2e)$")
                string(APPEND script
                    "add_test([==[${PLIXO_SUITE_PREFIX}${suite}]==] [==[${PLIXO_SUITE_EXECUTABLE}]==] "
                    "[==[--gtest_filter=${suite}.*]==])\n"
                    "set_tests_properties([==[${PLIXO_SUITE_PREFIX}${suite}]==] PROPERTIES "
                    "LABELS [==[${PLIXO_SUITE_LABEL}]==] WORKING_DIRECTORY [==[${PLIXO_SUITE_WORKING_DIR}]==])\n")
            endif()
        endif()
    endforeach()
    file(WRITE "${PLIXO_SUITE_TESTS_FILE}" "${script}")
endif()
include("${PLIXO_SUITE_TESTS_FILE}")
