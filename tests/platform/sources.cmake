set(TEST_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cfg_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/challenge_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sys_frame_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sys_events_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/os_events_test.cpp
)
