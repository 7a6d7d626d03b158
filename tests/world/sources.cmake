set(TEST_WORLD_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/content_level_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/level_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_queries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_floor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_types_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/world_test_support.cpp
)
