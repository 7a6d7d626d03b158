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
    first/platform/input/input_controls.cpp
    first/platform/input/input_mouse.cpp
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
    first/platform/util/util_entity.cpp
    # Level and world: the level file, its load, the map build with its
    # floor edges and visibility blocks, map queries, themes, the trigger
    # types and their size rules, trigger actions and movers, and save games.
    first/world/map_build.cpp
    first/world/map_build_triggers.cpp
    first/world/map_clear.cpp
    first/world/map_edges.cpp
    first/world/map_entities.cpp
    first/world/map_load.cpp
    first/world/map_machines.cpp
    first/world/map_parse.cpp
    first/world/map_queries.cpp
    first/world/map_tables.cpp
    first/world/map_vis.cpp
    first/world/map_write.cpp
    first/world/movers.cpp
    first/world/save_game.cpp
    first/world/theme_parse.cpp
    first/world/theme_run.cpp
    first/world/trigger_actions.cpp
    first/world/trigger_activate.cpp
    first/world/trigger_break.cpp
    first/world/trigger_fire.cpp
    first/world/trigger_fit.cpp
    first/world/trigger_records.cpp
    first/world/trigger_types.cpp
    first/world/trigger_use.cpp
    # Entities: records and tables, the definition script, instances,
    # fodder lists and preload, game-state queries and weapon slots.
    first/game/entity_delete.cpp
    first/game/entity_load.cpp
    first/game/entity_queries.cpp
    first/game/entity_records.cpp
    first/game/entity_spawn.cpp
    first/game/entity_stat.cpp
    first/game/entity_subparsers.cpp
    first/game/entity_tables.cpp
    first/game/fodder_lists.cpp
    first/game/weapon_slots.cpp
    # The AI: think, think kinds, aim and attacks, cannon fodder and the
    # entities' constant effects.
    first/game/aim.cpp
    first/game/attack.cpp
    first/game/entity_fx.cpp
    first/game/fodder_spawn.cpp
    first/game/think.cpp
    first/game/think_kinds.cpp
    # Weapons, shots, damage, items and score: the player's weapons and
    # their counters, firing, shot tracing, damage and death, area damage,
    # launching and rewards.
    first/game/area_damage.cpp
    first/game/damage.cpp
    first/game/death.cpp
    first/game/fire.cpp
    first/game/launch.cpp
    first/game/player_stat.cpp
    first/game/reward.cpp
    first/game/shot_extent.cpp
    first/game/shot_ray.cpp
    first/game/shot_trace.cpp
    first/game/weapon_manage.cpp
    # The tick and the player: game and level start, the entity pass and
    # the end of entities, player think and aim, movement and collision.
    first/game/collision.cpp
    first/game/entity_finish.cpp
    first/game/move.cpp
    first/game/move_bodies.cpp
    first/game/player_aim.cpp
    first/game/player_think.cpp
    first/game/tick.cpp
    first/game/tick_entities.cpp
    # Effects and editor parts that entities need now: the EFFECT line of a
    # definition and the facing rule of placement.
    first/effects/fx_parse.cpp
    # Effects: the textures and clearing, particles, explosions and beams.
    first/effects/fx_beams.cpp
    # Effect events and the emitters: blasts, debris and gore, weapons and
    # impacts, the ambient and trigger emitters, the drug-trip warp.
    first/effects/fx_events.cpp
    first/effects/fx_blast.cpp
    first/effects/fx_debris.cpp
    first/effects/fx_weapon.cpp
    first/effects/fx_ambient.cpp
    first/effects/fx_distortion.cpp
    first/effects/fx_explosions.cpp
    first/effects/fx_particles.cpp
    first/effects/fx_textures.cpp
    # The HUD: counters and their timers, boxes, message boxes, the frame.
    first/effects/hud_boxes.cpp
    first/effects/hud_frame.cpp
    first/effects/hud_icons.cpp
    first/effects/hud_messages.cpp
    first/effects/hud_state.cpp
    first/effects/hud_weapons.cpp
    # Menus: the core, opening and input, the pages, the ways into play
    # and the drawing.
    first/frontend/gui_actions.cpp
    first/frontend/gui_checkpoint.cpp
    first/frontend/gui_core.cpp
    first/frontend/gui_draw.cpp
    first/frontend/gui_draw_items.cpp
    first/frontend/gui_input.cpp
    first/frontend/gui_loading.cpp
    first/frontend/gui_menu.cpp
    first/frontend/gui_pages.cpp
    first/frontend/gui_pages_help.cpp
    first/frontend/gui_pages_settings.cpp
    first/frontend/gui_start.cpp
    first/frontend/gui_text.cpp
    # Sequences: script lines, loading, the tick's own side, the pictures
    # and the frame.
    first/frontend/seq_draw.cpp
    first/frontend/seq_load.cpp
    first/frontend/seq_parse.cpp
    first/frontend/seq_pictures.cpp
    first/frontend/seq_ramps.cpp
    first/frontend/seq_update.cpp
    first/editor/edit_commands.cpp
    first/editor/edit_draw.cpp
    first/editor/edit_entity_facing.cpp
    first/editor/edit_entity_rules.cpp
    first/editor/edit_frame.cpp
    first/editor/edit_game_rules.cpp
    first/editor/edit_mapwide.cpp
    first/editor/edit_object_panel_rules.cpp
    first/editor/edit_properties.cpp
    first/editor/edit_trigger_links.cpp
    first/editor/edit_trigger_panel.cpp
    first/editor/edit_trigger_values.cpp
    first/editor/edit_value_texts.cpp
    # World drawing: the frame and camera, entities and their sprite
    # layers, trigger objects and machine parts, trigger textures and front
    # polygons, map layers and the world
    # animation; the visual motion values the drawing asks of entities.
    first/render/anim.cpp
    first/render/camera.cpp
    first/render/entity_draw.cpp
    first/render/entity_effects.cpp
    first/render/entity_layers.cpp
    first/render/frame.cpp
    first/render/layers.cpp
    first/render/machine_parts.cpp
    first/render/trigger_objects.cpp
    # Lights and flashes, and the weather layer.
    first/render/lights.cpp
    first/render/weather.cpp
    first/render/trigger_textures.cpp
    # Liquids, gas and waterfalls; wall displays; holograms, guides and
    # fish tanks.
    first/render/liquids.cpp
    first/render/screens.cpp
    first/render/holograms.cpp
    first/game/move_visual.cpp
    # Functions of the first game's later parts, not built yet.
)
