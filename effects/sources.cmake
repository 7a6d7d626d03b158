# Effects and HUD.
set(EFFECTS_SHARED_SOURCES
    # The effect tables, random picks, table removals and the light shake.
    effects/fx_core.cpp
    # Emitters spread along a range, bounded to what the views show.
    effects/fx_span.cpp
    # Velocities, the gore throw and shell casings of both games' emitters.
    effects/fx_emit.cpp
    # The spin of a particle's kind and its turned picture.
    effects/fx_particle_parts.cpp
    # The screen copy's warps: the invulnerable squeeze.
    effects/fx_screen.cpp
    effects/hud_panels.cpp
)

# Files the first game replaces with its own versions.
set(EFFECTS_SEQUEL_SOURCES
    effects/sequel/fx_dispatch.cpp
    effects/sequel/fx_distortion.cpp
    effects/sequel/fx_particles.cpp
    effects/sequel/fx_tables.cpp
    # The sequel's beams and explosions.
    effects/sequel/fx_beams.cpp
    effects/sequel/fx_explosions.cpp
    # Effect generators, by family.
    effects/sequel/fx_blast.cpp
    effects/sequel/fx_debris.cpp
    effects/sequel/fx_gore.cpp
    effects/sequel/fx_impact.cpp
    effects/sequel/fx_small.cpp
    effects/sequel/fx_smoke.cpp
    effects/sequel/fx_spray.cpp
    effects/sequel/fx_water.cpp
    effects/sequel/fx_weapon.cpp
    # Gas vents and odor areas.
    effects/sequel/fx_gas.cpp
    effects/sequel/fx_odor.cpp
    effects/sequel/hud_boss.cpp
    # The sequel's HUD icons, notification pop-up and panels.
    effects/sequel/hud_icons.cpp
    effects/sequel/hud_notification.cpp
    effects/sequel/hud_panels.cpp
    effects/sequel/hud_boxes.cpp
    effects/sequel/hud_frame.cpp
    effects/sequel/hud_messages.cpp
    effects/sequel/hud_prompt.cpp
    effects/sequel/hud_state.cpp
    effects/sequel/hud_weapons.cpp
)
