# Effects and HUD.
set(EFFECTS_SHARED_SOURCES
)

# Files the first game replaces with its own versions.
set(EFFECTS_SEQUEL_SOURCES
    effects/fx_dispatch.cpp
    effects/fx_particles.cpp
    effects/fx_tables.cpp
    # The sequel's beams, explosions and placeholders.
    effects/fx_beams.cpp
    effects/fx_explosions.cpp
    effects/pending.cpp
)
