# The first game's own versions, by folder. The plixo program is built from
# these and the SHARED lists of the other folders.
set(FIRST_SOURCES
    # Platform: the game thread and frame loop, configuration, graphics,
    # scripts, progress and achievements, sound.
    first/platform/cfg/cfg_defaults.cpp
    first/platform/cfg/cfg_init.cpp
    first/platform/gl/gl_draw.cpp
    first/platform/gl/gl_graphics.cpp
    first/platform/gl/gl_image.cpp
    first/platform/gl/gl_present.cpp
    first/platform/gl/gl_setup.cpp
    first/platform/gl/gl_sprite.cpp
    first/platform/gl/gl_textures.cpp
    first/platform/pending.cpp
    first/platform/script/script_dispatch.cpp
    first/platform/script/script_games.cpp
    first/platform/challenge/challenge_progress.cpp
    first/platform/snd/snd_init.cpp
    first/platform/snd/snd_loops.cpp
    first/platform/snd/snd_music.cpp
    first/platform/snd/snd_play.cpp
    first/platform/snd/snd_update.cpp
    first/platform/snd/snd_voice.cpp
    first/platform/sys/sys_mainloop.cpp
    first/platform/sys/sys_thread.cpp
    # Level and world: the level file, the trigger types and save games.
    first/world/map_parse.cpp
    first/world/map_tables.cpp
    first/world/map_write.cpp
    first/world/pending.cpp
    first/world/save_game.cpp
    first/world/trigger_records.cpp
    first/world/trigger_types.cpp
    # Entity records and tables.
    first/game/entity_records.cpp
    first/game/entity_tables.cpp
    # Functions of the first game's later parts, not built yet.
    first/game/pending.cpp
    first/render/pending.cpp
    first/effects/pending.cpp
    first/frontend/pending.cpp
    first/editor/pending.cpp
)
