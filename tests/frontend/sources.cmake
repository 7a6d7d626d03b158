set(TEST_FRONTEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gui_menu_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_nav_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_strings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notice_test.cpp
)
