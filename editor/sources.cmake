# The developer-mode level editor.
set(EDITOR_SHARED_SOURCES
)

# Files the first game replaces with its own versions.
set(EDITOR_SEQUEL_SOURCES
    # The sequel's editor: state, buttons, frame and keys, pointer and
    # picking, commands, drawing and markers, the entity, trigger, linedef,
    # multitap, polygon and texture tools, map-wide operations, the level
    # properties and the files.
    editor/edit_buttons.cpp
    editor/edit_commands.cpp
    editor/edit_draw.cpp
    editor/edit_draw_panel.cpp
    editor/edit_entities.cpp
    editor/edit_entity_facing.cpp
    editor/edit_files.cpp
    editor/edit_frame.cpp
    editor/edit_labels.cpp
    editor/edit_linedefs.cpp
    editor/edit_mapwide.cpp
    editor/edit_markers.cpp
    editor/edit_messages.cpp
    editor/edit_multitaps.cpp
    editor/edit_pick.cpp
    editor/edit_pointer.cpp
    editor/edit_polygons.cpp
    editor/edit_properties.cpp
    editor/edit_state.cpp
    editor/edit_textures.cpp
    editor/edit_trigger_links.cpp
    editor/edit_trigger_panel.cpp
    editor/edit_trigger_values.cpp
    editor/edit_triggers.cpp
)
