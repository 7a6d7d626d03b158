# The sequel's own test support: its demo content, the reset of its engine
# and the OpenGL context with a level.
set(TEST_SUPPORT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/demo_content.cpp
    ${CMAKE_CURRENT_LIST_DIR}/engine_reset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl_fixture_level.cpp
)

# What both test binaries share: the temporary folder, file helpers, the
# fake clock, the OpenGL context with its pixel probes, the X display
# probe and the mouse and pad drivers, the flights of shots against a
# surface, where a blast showed and what it deals, the walks over the
# joints of floors, and the X server of its own that a process running
# display tests starts. Each binary adds its own engine reset
# (ResetEngineState).
set(TEST_SUPPORT_SHARED_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/bursts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/floor_joint_walks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/own_display.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shot_flights.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11_probe.cpp
)
