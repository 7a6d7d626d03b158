# Effects and HUD.
set(EFFECTS_SHARED_SOURCES
)

# Files the first game replaces with its own versions.
set(EFFECTS_SEQUEL_SOURCES
)
