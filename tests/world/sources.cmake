# Tests of the shared world files, and of the pictures each game's demo
# names and draws: compiled into both test binaries.
set(TEST_WORLD_SHARED_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/content_pictures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_write_layers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_guard_test.cpp
)

set(TEST_WORLD_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/content_level_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content_triggers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/level_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/level_resave_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/level_trust_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_load_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_queries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_build_content_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_build_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_edges_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_level_queries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_queries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_vis_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/movers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/player_start_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_floor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_actions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_fire_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_messages_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_setup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_types_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_use_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world_test_support.cpp
)
