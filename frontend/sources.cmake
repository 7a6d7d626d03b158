# Menus, GUI scripts, notices, the loading screen and sequences.
set(FRONTEND_SHARED_SOURCES
    frontend/gui_draw_pointer.cpp
    frontend/gui_hover.cpp
    frontend/gui_main_page.cpp
    frontend/gui_menu_input.cpp
    frontend/gui_notice.cpp
    frontend/gui_settings.cpp
    frontend/gui_state.cpp
    frontend/gui_strings.cpp
    frontend/gui_tooltip.cpp
    frontend/gui_type.cpp
    frontend/seq_cursor.cpp
    frontend/seq_lines.cpp
    frontend/seq_quad.cpp
    frontend/seq_ramps.cpp
    frontend/seq_runtime.cpp
    frontend/seq_update.cpp
)

# Files the first game replaces with its own versions.
set(FRONTEND_SEQUEL_SOURCES
    frontend/sequel/gui_actions.cpp
    frontend/sequel/gui_challenge.cpp
    # The menu screen, its items and its panels.
    frontend/sequel/gui_draw.cpp
    frontend/sequel/gui_draw_items.cpp
    frontend/sequel/gui_draw_panels.cpp
    frontend/sequel/gui_draw_icons.cpp
    frontend/sequel/gui_hover.cpp
    frontend/sequel/gui_init.cpp
    frontend/sequel/gui_loading.cpp
    frontend/sequel/gui_menu.cpp
    frontend/sequel/gui_nav.cpp
    frontend/sequel/gui_pages_game.cpp
    frontend/sequel/gui_pages_info.cpp
    frontend/sequel/gui_pages_settings.cpp
    frontend/sequel/gui_pictures.cpp
    frontend/sequel/gui_start.cpp
    frontend/sequel/gui_text.cpp
    # Sequences: script lines, loading, the run time and the drawing.
    frontend/sequel/seq_draw.cpp
    frontend/sequel/seq_load.cpp
    frontend/sequel/seq_parse.cpp
    frontend/sequel/seq_ramps.cpp
    frontend/sequel/seq_fade.cpp
    frontend/sequel/seq_score.cpp
    frontend/sequel/seq_tables.cpp
    frontend/sequel/seq_update.cpp
)
