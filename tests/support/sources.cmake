set(TEST_SUPPORT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/demo_content.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11_probe.cpp
)
