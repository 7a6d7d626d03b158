# World rendering.
set(RENDER_SHARED_SOURCES
)

# Files the first game replaces with its own versions.
set(RENDER_SEQUEL_SOURCES
)
