# The drawing recorder both games' tests use, and the levels of many objects
# the tests of the world's drawing bound build.
set(TEST_RENDER_SHARED_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/draw_recorder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud_draw_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw_bound_support.cpp
)

set(TEST_RENDER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/render_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/anim_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/camera_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entity_draw_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entity_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sprite_vars_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lights_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lights_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/liquids_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entity_lights_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/liquids_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content_entities_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/monitor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_drawers_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panels_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw_bound_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/elevators_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exits_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/teleports_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_drawers_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_objects_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_objects_gl_test.cpp
)
