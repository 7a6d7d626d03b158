# Tests of the shared modules: compiled into both test binaries, they run
# under each program's records and limits.
set(TEST_PLATFORM_SHARED_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cfg/cfg_programs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cfg/cfg_vars_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl/gl_font_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/os/os_events_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/os/os_sound_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/os/os_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/os/os_x11_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script/level_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script/script_reader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd/snd_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd/snd_names_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sys/sys_log_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sys/sys_quit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text/text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/util/util_cells_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/util/util_grid_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/util/util_math_test.cpp
)

# Tests of the sequel's own code, and of shared code through the sequel's
# content or records.
set(TEST_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cfg/cfg_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/challenge/challenge_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl/gl_content_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl/gl_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl/gl_image_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl/gl_polygon_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl/gl_post_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl/gl_setup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl/gl_sprite_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl/gl_textures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input/input_pad_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input/input_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd/snd_channel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd/snd_content_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd/snd_loop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd/snd_music_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd/snd_system_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd/snd_voice_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sys/sys_events_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sys/sys_frame_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sys/sys_window_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/util/util_view_test.cpp
)
