set(TEST_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/content_scripts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entity_defs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entity_queries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entity_spawn_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fodder_weapon_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_test_support.cpp
)
