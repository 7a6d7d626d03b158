# The developer-mode level editor.
set(EDITOR_SHARED_SOURCES
    editor/edit_entity_facing.cpp
    editor/pending.cpp
)

# Files the first game replaces with its own versions.
set(EDITOR_SEQUEL_SOURCES
)
