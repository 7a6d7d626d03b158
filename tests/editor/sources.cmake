# The editor test driver, compiled into both test binaries.
set(TEST_EDITOR_SHARED_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/edit_driver.cpp
)

set(TEST_EDITOR_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/edit_buttons_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_draw_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_entities_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_entity_facing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_mapwide_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_frame_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_linedef_tools_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_multitap_tools_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_pointer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_polygon_tools_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_size_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_state_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_text_field_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_texture_preview_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_trigger_tools_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_trigger_values_test.cpp
)
