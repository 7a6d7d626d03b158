set(TEST_WORLD_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/theme_floor_test.cpp
)
