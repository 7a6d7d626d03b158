# The developer-mode level editor.
set(EDITOR_SHARED_SOURCES
)

# Files the first game replaces with its own versions.
set(EDITOR_SEQUEL_SOURCES
    # The sequel's editor: state, buttons, frame and keys, pointer and
    # picking, commands, entity facing, and placeholders.
    editor/edit_buttons.cpp
    editor/edit_commands.cpp
    editor/edit_entity_facing.cpp
    editor/edit_frame.cpp
    editor/edit_pick.cpp
    editor/edit_pointer.cpp
    editor/edit_state.cpp
    editor/pending.cpp
)
