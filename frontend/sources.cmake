# Menus, GUI scripts, notices, the loading screen and sequences.
set(FRONTEND_SHARED_SOURCES
    frontend/gui_notice.cpp
    frontend/gui_strings.cpp
    frontend/gui_tooltip.cpp
    frontend/gui_type.cpp
    frontend/seq_runtime.cpp
)

# Files the first game replaces with its own versions.
set(FRONTEND_SEQUEL_SOURCES
    frontend/gui_actions.cpp
    frontend/gui_challenge.cpp
    # The menu screen, its items and its panels.
    frontend/gui_draw.cpp
    frontend/gui_draw_items.cpp
    frontend/gui_draw_panels.cpp
    frontend/gui_draw_icons.cpp
    frontend/gui_draw_pointer.cpp
    frontend/gui_hover.cpp
    frontend/gui_init.cpp
    frontend/gui_loading.cpp
    frontend/gui_menu.cpp
    frontend/gui_nav.cpp
    frontend/gui_pages_game.cpp
    frontend/gui_pages_info.cpp
    frontend/gui_pages_settings.cpp
    frontend/gui_pictures.cpp
    frontend/gui_start.cpp
    frontend/gui_text.cpp
    # Sequences: script lines, loading, the run time and the drawing.
    frontend/seq_draw.cpp
    frontend/seq_load.cpp
    frontend/seq_parse.cpp
    frontend/seq_ramps.cpp
    frontend/seq_score.cpp
    frontend/seq_tables.cpp
    frontend/seq_update.cpp
)
