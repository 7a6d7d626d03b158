set(TEST_RENDER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/draw_recorder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/anim_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/camera_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layers_test.cpp
)
