# The first game's own tests, in the folders of first/ whose code they test
# (support/ and e2e/ as in tests/). The tests of shared modules run in this
# binary too: the TEST_*_SHARED_SOURCES lists of the other folders.
set(TEST_FIRST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/support/first_engine_reset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/level_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/entity_instance_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/entity_script_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/fodder_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/queries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/weapon_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/cfg/cfg_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/challenge/progress_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/gl/gl_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/gl/gl_image_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/gl/gl_present_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/gl/gl_setup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/gl/gl_sprite_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/gl/gl_textures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/script/script_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/snd/snd_content_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/snd/snd_loop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/snd/snd_music_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/snd/snd_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/snd/snd_voice_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/sys/sys_loop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world/level_content_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world/level_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world/map_build_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world/map_load_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world/map_queries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world/map_vis_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world/save_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world/theme_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world/trigger_types_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/e2e/program_e2e_test.cpp
)
