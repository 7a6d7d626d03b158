# The developer-mode level editor.
set(EDITOR_SHARED_SOURCES
)

# Files the first game replaces with its own versions.
set(EDITOR_SEQUEL_SOURCES
    # The sequel's entity facing and placeholders.
    editor/edit_entity_facing.cpp
    editor/pending.cpp
)
