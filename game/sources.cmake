# Entities and game simulation.
set(GAME_SHARED_SOURCES
    game/entity_blocks.cpp
    game/entity_clear.cpp
    game/entity_common.cpp
    game/entity_grid.cpp
    game/entity_index.cpp
    game/entity_keywords.cpp
    game/entity_links.cpp
    game/entity_scan.cpp
    game/entity_tables.cpp
    game/entity_texmodulate.cpp
    game/fodder_members.cpp
    game/game_frame.cpp
    game/game_state.cpp
    game/game_title.cpp
    game/shot_leave.cpp
    game/shot_step.cpp
)

# Files the first game replaces with its own versions.
set(GAME_SEQUEL_SOURCES
    game/sequel/entity_defs.cpp
    game/sequel/entity_delete.cpp
    game/sequel/entity_load.cpp
    game/sequel/entity_queries.cpp
    game/sequel/entity_spawn.cpp
    game/sequel/entity_stat.cpp
    game/sequel/entity_subparsers.cpp
    game/sequel/entity_tables.cpp
    game/sequel/fodder_lists.cpp
    game/sequel/weapon_slots.cpp
    # Weapons: attacks, shot tracing, firing and the players' weapons.
    game/sequel/attack.cpp
    game/sequel/fire.cpp
    game/sequel/shot_ray.cpp
    game/sequel/shot_extent.cpp
    game/sequel/shot_trace.cpp
    game/sequel/weapon_assist.cpp
    game/sequel/weapon_manage.cpp
    game/sequel/weapon_mouse_aim.cpp
    game/sequel/weapon_muzzle.cpp
    # The tick and movement.
    game/sequel/collision.cpp
    game/sequel/move.cpp
    game/sequel/move_bodies.cpp
    game/sequel/move_visual.cpp
    game/sequel/tick.cpp
    game/sequel/tick_entities.cpp
    # Damage, death, remains and blasts.
    game/sequel/area_damage.cpp
    game/sequel/damage.cpp
    game/sequel/death.cpp
    game/sequel/drops.cpp
    game/sequel/launch.cpp
    game/sequel/player_damage.cpp
    # The players and their control.
    game/sequel/player_mouse_aim.cpp
    game/sequel/player_respawn.cpp
    game/sequel/player_state.cpp
    game/sequel/player_think.cpp
    # The think of computer-driven entities.
    game/sequel/aim.cpp
    game/sequel/intent.cpp
    game/sequel/think.cpp
    game/sequel/think_kinds.cpp
    # Status, trigger contact, items, fodder spawning, on-demand resources,
    # transforms and constant effects.
    game/sequel/const_effects.cpp
    game/sequel/contact.cpp
    game/sequel/dynamic.cpp
    game/sequel/fodder_spawn.cpp
    game/sequel/item.cpp
    game/sequel/status.cpp
    game/sequel/transform.cpp
)
