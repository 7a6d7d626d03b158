# Menus, GUI scripts, notices, the loading screen and sequences.
set(FRONTEND_SHARED_SOURCES
    frontend/gui_notice.cpp
    frontend/gui_strings.cpp
    frontend/seq_runtime.cpp
)

# Files the first game replaces with its own versions.
set(FRONTEND_SEQUEL_SOURCES
    frontend/gui_challenge.cpp
    # The sequel's placeholders.
    frontend/pending.cpp
)
