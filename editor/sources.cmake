# The developer-mode level editor.
# Files in editor/ itself are compiled into both programs: the state and
# modes, panel buttons and text fields, the frame's common steps, the
# pointer and picking, the entity, linedef, multitap, polygon and trigger
# tools, the entity palette, the texture list, the polygon and linedef
# panels, the file list, saving, and the rows, lists and blocks both
# games' trigger, multitap and properties panels share.
set(EDITOR_SHARED_SOURCES
    editor/edit_button_command.cpp
    editor/edit_buttons.cpp
    editor/edit_command_steps.cpp
    editor/edit_entities.cpp
    editor/edit_files.cpp
    editor/edit_draw_map.cpp
    editor/edit_draw_panel.cpp
    editor/edit_frame_keys.cpp
    editor/edit_frame_steps.cpp
    editor/edit_linedefs.cpp
    editor/edit_mapwide.cpp
    editor/edit_messages.cpp
    editor/edit_multitaps.cpp
    editor/edit_object_panels.cpp
    editor/edit_outlines.cpp
    editor/edit_panel_rows.cpp
    editor/edit_pick.cpp
    editor/edit_pointer.cpp
    editor/edit_polygons.cpp
    editor/edit_property_fields.cpp
    editor/edit_save.cpp
    editor/edit_state.cpp
    editor/edit_textures.cpp
    editor/edit_trigger_links.cpp
    editor/edit_trigger_text.cpp
    editor/edit_triggers.cpp
    editor/edit_turret.cpp
)

# Files the first game replaces with its own versions.
set(EDITOR_SEQUEL_SOURCES
    # The sequel's editor: frame and keys, its rules of the shared routines,
    # commands, drawing and markers, the entity, trigger, linedef, multitap,
    # polygon and texture tools, map-wide operations and the level
    # properties.
    editor/sequel/edit_commands.cpp
    editor/sequel/edit_draw.cpp
    editor/sequel/edit_entity_options.cpp
    editor/sequel/edit_entity_facing.cpp
    editor/sequel/edit_entity_trigger_links.cpp
    editor/sequel/edit_frame.cpp
    editor/sequel/edit_game_rules.cpp
    editor/sequel/edit_labels.cpp
    editor/sequel/edit_mapwide.cpp
    editor/sequel/edit_markers.cpp
    editor/sequel/edit_object_panel_rules.cpp
    editor/sequel/edit_properties.cpp
    editor/sequel/edit_trigger_links.cpp
    editor/sequel/edit_trigger_panel.cpp
    editor/sequel/edit_trigger_values.cpp
)
