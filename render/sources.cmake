# World rendering.
set(RENDER_SHARED_SOURCES
    # The drawing layer (OpenGL or a test's recorder), the gate that bounds
    # the world's drawing of a frame, and the light records with the
    # darkness pass.
    render/draw.cpp
    render/draw_bound.cpp
    render/lights_shared.cpp
    render/trigger_fade.cpp
    # The screen copy of the warps and the underwater view.
    render/underwater.cpp
    # Water refraction and the soft edges of liquids.
    render/refraction.cpp
    render/liquid_edges.cpp
)

# Files the first game replaces with its own versions.
set(RENDER_SEQUEL_SOURCES
    render/sequel/entity_draw.cpp
    render/sequel/entity_part.cpp
    render/sequel/lights.cpp
    render/sequel/sprite_vars.cpp
    render/sequel/trigger_doors.cpp
    render/sequel/trigger_entities.cpp
    render/sequel/trigger_objects.cpp
    render/sequel/trigger_screens.cpp
    render/sequel/trigger_shadows.cpp
    render/sequel/trigger_textures.cpp
    # The sequel's frame, camera and world drawing.
    render/sequel/anim.cpp
    render/sequel/background_rows.cpp
    render/sequel/camera.cpp
    render/sequel/dispensers.cpp
    render/sequel/elevators.cpp
    render/sequel/exits.cpp
    render/sequel/frame.cpp
    render/sequel/layers.cpp
    render/sequel/monitor.cpp
    render/sequel/overlays.cpp
    render/sequel/panels.cpp
    render/sequel/signs.cpp
    render/sequel/teleports.cpp
    # Liquids, waterfalls, weather, and the entities' own lights, beams,
    # glow and scissor box.
    render/sequel/entity_beams.cpp
    render/sequel/entity_glow.cpp
    render/sequel/entity_lights.cpp
    render/sequel/liquids.cpp
    render/sequel/waterfalls.cpp
    render/sequel/weather.cpp
)
