# The effect core both games share: random picks, beam directions and the
# packed tables.
set(TEST_EFFECTS_SHARED_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fx_core_test.cpp
)

set(TEST_EFFECTS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fx_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_generator_recorder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_particles_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_explosions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_beams_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_dispatch_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_tables_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_generators_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_hostile_sizes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_water_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_gas_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_entity_effects_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_scenes_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_demo_tick_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fx_distortion_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud_state_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud_boss_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud_elements_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud_frame_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud_heartbeat_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud_messages_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud_gl_test.cpp
)
