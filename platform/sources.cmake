# Engine platform: system layer, configuration, scripts, input, graphics
# base, sound and shared utilities.
set(PLATFORM_SHARED_SOURCES
    platform/cfg_defaults.cpp
    platform/cfg_user.cpp
    platform/cfg_vars.cpp
    platform/cfg_video.cpp
    platform/gl_draw.cpp
    platform/gl_font.cpp
    platform/gl_image.cpp
    platform/gl_polygon.cpp
    platform/gl_post.cpp
    platform/gl_rotation.cpp
    platform/gl_setup.cpp
    platform/gl_sprite.cpp
    platform/gl_textures.cpp
    platform/os/os_files.cpp
    platform/os/os_gl.cpp
    platform/os/os_random.cpp
    platform/os/os_time.cpp
    platform/os/os_user.cpp
    platform/pending.cpp
    platform/script_reader.cpp
    platform/sys_frame.cpp
    platform/sys_log.cpp
    platform/text_glyphs.cpp
    platform/text_strings.cpp
    platform/util_math.cpp
)

# Files the first game replaces with its own versions.
set(PLATFORM_SEQUEL_SOURCES
    platform/script_dispatch.cpp
    platform/util_entity.cpp
)
