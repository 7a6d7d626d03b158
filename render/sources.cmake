# World rendering.
set(RENDER_SHARED_SOURCES
)

# Files the first game replaces with its own versions.
set(RENDER_SEQUEL_SOURCES
    render/entity_draw.cpp
    render/entity_part.cpp
    render/lights.cpp
    render/sprite_vars.cpp
    render/trigger_doors.cpp
    render/trigger_entities.cpp
    render/trigger_objects.cpp
    render/trigger_screens.cpp
    render/trigger_shadows.cpp
    render/trigger_textures.cpp
    # The sequel's frame, camera and world drawing.
    render/anim.cpp
    render/background_rows.cpp
    render/camera.cpp
    render/dispensers.cpp
    render/draw.cpp
    render/elevators.cpp
    render/exits.cpp
    render/frame.cpp
    render/layers.cpp
    render/lights_shared.cpp
    render/monitor.cpp
    render/overlays.cpp
    render/panels.cpp
    render/signs.cpp
    render/teleports.cpp
    render/pending.cpp
    # Liquids, waterfalls, weather, and the entities' own lights, beams,
    # glow and scissor box.
    render/entity_beams.cpp
    render/entity_glow.cpp
    render/entity_lights.cpp
    render/liquids.cpp
    render/refraction.cpp
    render/waterfalls.cpp
    render/weather.cpp
)
