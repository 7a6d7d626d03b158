# Tests of the shared modules: compiled into both test binaries.
set(TEST_FRONTEND_SHARED_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gui_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_tooltip_place_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seq_ramps_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seq_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notice_test.cpp
)

# Tests of the sequel's own code.
set(TEST_FRONTEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gui_actions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_draw_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_draw_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_item_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_menu_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_nav_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_pages_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_panel_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_strings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_video_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/missing_level_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seq_content_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seq_draw_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seq_parse_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seq_press_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seq_runtime_test.cpp
)
