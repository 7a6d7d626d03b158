# Engine platform: system layer, configuration, scripts, input, graphics
# base, sound and shared utilities.
set(PLATFORM_SHARED_SOURCES
    platform/cfg_defaults.cpp
    platform/cfg_user.cpp
    platform/cfg_vars.cpp
    platform/cfg_video.cpp
    platform/gl_rotation.cpp
    platform/os/os_files.cpp
    platform/os/os_random.cpp
    platform/os/os_sound.cpp
    platform/os/os_sound_decode.cpp
    platform/os/os_sound_mix.cpp
    platform/os/os_time.cpp
    platform/os/os_user.cpp
    platform/pending.cpp
    platform/script_reader.cpp
    platform/snd_channels.cpp
    platform/snd_names.cpp
    platform/snd_streams.cpp
    platform/snd_system.cpp
    platform/sys_frame.cpp
    platform/sys_log.cpp
    platform/text_glyphs.cpp
    platform/text_strings.cpp
    platform/util_math.cpp
    platform/util_view.cpp
)

# Files the first game replaces with its own versions.
set(PLATFORM_SEQUEL_SOURCES
    platform/script_dispatch.cpp
    platform/snd_init.cpp
    platform/snd_loops.cpp
    platform/snd_music.cpp
    platform/snd_play.cpp
    platform/snd_update.cpp
    platform/snd_voice.cpp
    platform/util_entity.cpp
)
