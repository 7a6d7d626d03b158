# Entities and game simulation.
set(GAME_SHARED_SOURCES
    game/game_state.cpp
    game/pending.cpp
)

# Files the first game replaces with its own versions.
set(GAME_SEQUEL_SOURCES
)
