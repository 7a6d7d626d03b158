# Engine platform: system layer, configuration, scripts, input, graphics
# base, sound and shared utilities.
set(PLATFORM_SHARED_SOURCES
    platform/cfg_defaults.cpp
    platform/cfg_files.cpp
    platform/cfg_user.cpp
    platform/cfg_vars.cpp
    platform/cfg_video.cpp
    platform/gl_rotation.cpp
    platform/input_keys.cpp
    platform/input_raw.cpp
    platform/os/os_events.cpp
    platform/os/os_files.cpp
    platform/os/os_random.cpp
    platform/os/os_thread.cpp
    platform/os/os_time.cpp
    platform/os/os_user.cpp
    platform/os/os_window.cpp
    platform/pending.cpp
    platform/script_reader.cpp
    platform/sys_events.cpp
    platform/sys_frame.cpp
    platform/sys_log.cpp
    platform/sys_switches.cpp
    platform/sys_window.cpp
    platform/text_glyphs.cpp
    platform/text_strings.cpp
    platform/util_math.cpp
)

# Files the first game replaces with its own versions.
set(PLATFORM_SEQUEL_SOURCES
    platform/cfg_init.cpp
    platform/challenge_progress.cpp
    platform/challenge_table.cpp
    platform/input_bindings.cpp
    platform/input_mouse.cpp
    platform/script_dispatch.cpp
    platform/sys_mainloop.cpp
    platform/sys_thread.cpp
    platform/sys_video.cpp
)

# The program's entry.
set(PLIXO2_PROGRAM_SOURCES
    platform/main.cpp
)
