# Effects and HUD.
set(EFFECTS_SHARED_SOURCES
    effects/pending.cpp
)

# Files the first game replaces with its own versions.
set(EFFECTS_SEQUEL_SOURCES
)
