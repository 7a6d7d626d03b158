set(TEST_FRONTEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gui_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_strings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notice_test.cpp
)
