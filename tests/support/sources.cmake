set(TEST_SUPPORT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/demo_content.cpp
    ${CMAKE_CURRENT_LIST_DIR}/engine_reset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl_fixture_level.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11_probe.cpp
)

# What the first game's tests share with the sequel's: the temporary folder,
# file helpers, the fake clock, the OpenGL context with its pixel probes and
# the X display probe.
set(TEST_SUPPORT_COMMON_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gl_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11_probe.cpp
)
