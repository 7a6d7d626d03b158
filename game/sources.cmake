# Entities and game simulation.
set(GAME_SHARED_SOURCES
    game/entity_index.cpp
    game/entity_scan.cpp
    game/entity_texmodulate.cpp
    game/game_state.cpp
)

# Files the first game replaces with its own versions.
set(GAME_SEQUEL_SOURCES
    game/entity_defs.cpp
    game/entity_delete.cpp
    game/entity_load.cpp
    game/entity_queries.cpp
    game/entity_spawn.cpp
    game/entity_stat.cpp
    game/entity_subparsers.cpp
    game/entity_tables.cpp
    game/fodder_lists.cpp
    game/weapon_slots.cpp
    # Weapons: attacks, shot tracing, firing and the players' weapons.
    game/attack.cpp
    game/fire.cpp
    game/shot_ray.cpp
    game/shot_trace.cpp
    game/weapon_assist.cpp
    game/weapon_manage.cpp
    game/weapon_mouse_aim.cpp
    game/weapon_muzzle.cpp
    # The tick and movement.
    game/collision.cpp
    game/move.cpp
    game/move_visual.cpp
    game/tick.cpp
    game/tick_entities.cpp
    # Damage, death, remains and blasts.
    game/area_damage.cpp
    game/damage.cpp
    game/death.cpp
    game/drops.cpp
    game/launch.cpp
    game/player_damage.cpp
    # The players and their control.
    game/player_mouse_aim.cpp
    game/player_respawn.cpp
    game/player_state.cpp
    game/player_think.cpp
    # The think of computer-driven entities.
    game/aim.cpp
    game/intent.cpp
    game/think.cpp
    game/think_kinds.cpp
    # Status, trigger contact, items, fodder spawning, on-demand resources,
    # transforms and constant effects.
    game/const_effects.cpp
    game/contact.cpp
    game/dynamic.cpp
    game/fodder_spawn.cpp
    game/item.cpp
    game/status.cpp
    game/transform.cpp
    # The sequel's placeholders.
    game/pending.cpp
)
