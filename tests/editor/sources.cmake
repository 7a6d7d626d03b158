set(TEST_EDITOR_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/edit_entity_facing_test.cpp
)
