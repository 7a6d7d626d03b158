set(TEST_FRONTEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gui_strings_test.cpp
)
