# Level and world model: level files, map tables and build, triggers, themes, saves.
set(WORLD_SHARED_SOURCES
    world/map_build_steps.cpp
    world/map_collision.cpp
    world/map_level_names.cpp
    world/map_queries.cpp
    world/theme_lines.cpp
    world/theme_lookup.cpp
)

# Files the first game replaces with its own versions.
set(WORLD_SEQUEL_SOURCES
    world/sequel/floor_styles.cpp
    world/sequel/movers.cpp
    world/sequel/map_clear.cpp
    world/sequel/map_load.cpp
    world/sequel/map_build.cpp
    world/sequel/map_edges.cpp
    world/sequel/map_entities.cpp
    world/sequel/map_level_queries.cpp
    world/sequel/map_parse.cpp
    world/sequel/map_players.cpp
    world/sequel/map_trigger_parse.cpp
    world/sequel/map_vis.cpp
    world/sequel/map_write.cpp
    world/sequel/save_read.cpp
    world/sequel/save_slots.cpp
    world/sequel/save_state.cpp
    world/sequel/save_write.cpp
    world/sequel/theme_parse.cpp
    world/sequel/theme_run.cpp
    world/sequel/trigger_activate.cpp
    world/sequel/trigger_break.cpp
    world/sequel/trigger_doors.cpp
    world/sequel/trigger_fire.cpp
    world/sequel/trigger_fit.cpp
    world/sequel/trigger_links.cpp
    world/sequel/trigger_queries.cpp
    world/sequel/trigger_setup.cpp
    world/sequel/trigger_spawn.cpp
    world/sequel/trigger_types.cpp
    world/sequel/trigger_use.cpp
    # The sequel's tables, placeholders, trigger records and delayed queue.
    world/sequel/map_tables.cpp
    world/sequel/pending.cpp
    world/sequel/trigger_queue.cpp
    world/sequel/trigger_records.cpp
)
