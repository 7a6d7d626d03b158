# One CTest test per GoogleTest suite of a test binary, for the tests that
# need no display: a test process of the sanitizer build costs seconds to
# start (the engine's tables are large), far more than most tests take to
# run, so a suite's tests share one process. The suites are listed from the
# binary just before CTest runs (as gtest_discover_tests does in PRE_TEST
# mode), so a new suite needs no new configure step.

set(PLIXO_SUITE_LIST_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/plixo_suite_list.cmake")

# plixo_add_suite_tests(<target> <test name prefix> <label>): a test named
# <prefix><Suite> for every suite whose name does not end in Gl or E2e.
function(plixo_add_suite_tests target prefix label)
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
    file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"set(PLIXO_SUITE_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(PLIXO_SUITE_PREFIX [==[${prefix}]==])
set(PLIXO_SUITE_LABEL [==[${label}]==])
set(PLIXO_SUITE_TESTS_FILE [==[${base}_tests.cmake]==])
set(PLIXO_SUITE_WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${PLIXO_SUITE_LIST_SCRIPT}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
