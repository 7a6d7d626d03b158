set(TEST_RENDER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/draw_recorder.cpp
)
