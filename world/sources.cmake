# Level and world model: level files, map tables and build, triggers, themes, saves.
set(WORLD_SHARED_SOURCES
    world/map_collision.cpp
    world/map_level_names.cpp
    world/map_queries.cpp
    world/theme_lookup.cpp
)

# Files the first game replaces with its own versions.
set(WORLD_SEQUEL_SOURCES
    world/floor_styles.cpp
    world/movers.cpp
    world/map_clear.cpp
    world/map_load.cpp
    world/map_build.cpp
    world/map_edges.cpp
    world/map_entities.cpp
    world/map_level_queries.cpp
    world/map_parse.cpp
    world/map_players.cpp
    world/map_trigger_parse.cpp
    world/map_vis.cpp
    world/map_write.cpp
    world/save_read.cpp
    world/save_slots.cpp
    world/save_state.cpp
    world/save_write.cpp
    world/theme_parse.cpp
    world/theme_run.cpp
    world/trigger_activate.cpp
    world/trigger_break.cpp
    world/trigger_doors.cpp
    world/trigger_fire.cpp
    world/trigger_fit.cpp
    world/trigger_links.cpp
    world/trigger_queries.cpp
    world/trigger_setup.cpp
    world/trigger_spawn.cpp
    world/trigger_types.cpp
    world/trigger_use.cpp
    # The sequel's tables, placeholders, trigger records and delayed queue.
    world/map_tables.cpp
    world/pending.cpp
    world/trigger_queue.cpp
    world/trigger_records.cpp
)
