set(TEST_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cfg_vars_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/os_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script_reader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sys_log_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/util_math_test.cpp
)
