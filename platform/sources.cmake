# Engine platform: system layer, configuration, scripts, input, graphics
# base, sound and shared utilities.
set(PLATFORM_SHARED_SOURCES
    platform/cfg/cfg_defaults.cpp
    platform/cfg/cfg_files.cpp
    platform/cfg/cfg_init.cpp
    platform/cfg/cfg_ranges.cpp
    platform/cfg/cfg_user.cpp
    platform/cfg/cfg_vars.cpp
    platform/cfg/cfg_video.cpp
    platform/gl/gl_color.cpp
    platform/gl/gl_draw.cpp
    platform/gl/gl_font.cpp
    platform/gl/gl_image_upload.cpp
    platform/gl/gl_post.cpp
    platform/gl/gl_rotation.cpp
    platform/gl/gl_setup.cpp
    platform/gl/gl_shade.cpp
    platform/gl/gl_sprite_draw.cpp
    platform/gl/gl_sprite_table.cpp
    platform/gl/gl_texture_table.cpp
    platform/input/input_keys.cpp
    platform/input/input_menu_key.cpp
    platform/input/input_mouse.cpp
    platform/input/input_pad.cpp
    platform/input/input_raw.cpp
    platform/os/os_events.cpp
    platform/os/os_files.cpp
    platform/os/os_gamepad.cpp
    platform/os/os_gl.cpp
    platform/os/os_random.cpp
    platform/os/os_sound.cpp
    platform/os/os_sound_decode.cpp
    platform/os/os_sound_mix.cpp
    platform/os/os_sound_stream.cpp
    platform/os/os_thread.cpp
    platform/os/os_time.cpp
    platform/os/os_user.cpp
    platform/os/os_window.cpp
    platform/os/os_x11.cpp
    platform/script/script_dispatch.cpp
    platform/script/script_reader.cpp
    platform/snd/snd_channels.cpp
    platform/snd/snd_frame.cpp
    platform/snd/snd_loop_slots.cpp
    platform/snd/snd_names.cpp
    platform/snd/snd_startup.cpp
    platform/snd/snd_streams.cpp
    platform/snd/snd_system.cpp
    platform/snd/snd_voiceover.cpp
    platform/sys/sys_events.cpp
    platform/sys/sys_frame.cpp
    platform/sys/sys_gameloop.cpp
    platform/sys/sys_log.cpp
    platform/sys/sys_pass.cpp
    platform/sys/sys_shutdown.cpp
    platform/sys/sys_switches.cpp
    platform/sys/sys_video.cpp
    platform/sys/sys_window.cpp
    platform/text/text_glyphs.cpp
    platform/text/text_strings.cpp
    platform/util/util_grid.cpp
    platform/util/util_math.cpp
    platform/util/util_cells.cpp
    platform/util/util_span.cpp
)

# Files the first game replaces with its own versions.
set(PLATFORM_SEQUEL_SOURCES
    platform/cfg/sequel/cfg_defaults.cpp
    platform/cfg/sequel/cfg_init.cpp
    platform/challenge/sequel/challenge_entity.cpp
    platform/challenge/sequel/challenge_progress.cpp
    platform/challenge/sequel/challenge_table.cpp
    platform/input/sequel/input_bindings.cpp
    platform/input/sequel/input_controls.cpp
    platform/input/sequel/input_menu_controls.cpp
    platform/input/sequel/input_mouse.cpp
    platform/script/sequel/script_dispatch.cpp
    platform/script/sequel/script_games.cpp
    platform/snd/sequel/snd_dynamic.cpp
    platform/snd/sequel/snd_init.cpp
    platform/snd/sequel/snd_loops.cpp
    platform/snd/sequel/snd_music.cpp
    platform/snd/sequel/snd_play.cpp
    platform/snd/sequel/snd_update.cpp
    platform/snd/sequel/snd_voice.cpp
    platform/sys/sequel/sys_mainloop.cpp
    platform/sys/sequel/sys_thread.cpp
    platform/util/sequel/util_entity.cpp
    platform/util/sequel/util_view.cpp
    # The sequel's graphics set-up, font loading, image loading, texture
    # table, sprites, scissor, presentation and level polygons.
    platform/gl/sequel/gl_font_load.cpp
    platform/gl/sequel/gl_image.cpp
    platform/gl/sequel/gl_init.cpp
    platform/gl/sequel/gl_polygon.cpp
    platform/gl/sequel/gl_present.cpp
    platform/gl/sequel/gl_scissor.cpp
    platform/gl/sequel/gl_sprite.cpp
    platform/gl/sequel/gl_textures.cpp
)

# The program's entry.
set(PLIXO2_PROGRAM_SOURCES
    platform/sys/main.cpp
)

# The first game's program has the same entry.
set(PLIXO_PROGRAM_SOURCES ${PLIXO2_PROGRAM_SOURCES})
