# World rendering.
set(RENDER_SHARED_SOURCES
    render/anim.cpp
    render/camera.cpp
    render/draw.cpp
    render/frame.cpp
    render/layers.cpp
    render/lights_shared.cpp
    render/monitor.cpp
    render/overlays.cpp
    render/pending.cpp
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
)
