# Effects and HUD.
set(EFFECTS_SHARED_SOURCES
)

# Files the first game replaces with its own versions.
set(EFFECTS_SEQUEL_SOURCES
    effects/fx_dispatch.cpp
    effects/fx_distortion.cpp
    effects/fx_particles.cpp
    effects/fx_tables.cpp
    # The sequel's beams, explosions and placeholders.
    effects/fx_beams.cpp
    effects/fx_explosions.cpp
    effects/pending.cpp
    # Effect generators, by family.
    effects/fx_blast.cpp
    effects/fx_debris.cpp
    effects/fx_gore.cpp
    effects/fx_impact.cpp
    effects/fx_small.cpp
    effects/fx_smoke.cpp
    effects/fx_spray.cpp
    effects/fx_water.cpp
    effects/fx_weapon.cpp
    # Gas vents and odor areas.
    effects/fx_gas.cpp
    effects/fx_odor.cpp
    effects/hud_boss.cpp
    # The sequel's HUD icons, notification pop-up and panels.
    effects/hud_icons.cpp
    effects/hud_notification.cpp
    effects/hud_panels.cpp
    effects/hud_boxes.cpp
    effects/hud_frame.cpp
    effects/hud_messages.cpp
    effects/hud_prompt.cpp
    effects/hud_state.cpp
    effects/hud_weapons.cpp
)
