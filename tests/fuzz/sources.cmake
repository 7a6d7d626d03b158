# The fuzz targets: tests/fuzz/fuzz_<name>.cpp each, run by scripts/fuzz.
set(FUZZ_TARGETS
    cmdline
    config
    defs
    entity
    first_defs
    first_guitext
    first_level
    first_play
    first_save
    first_sequence
    guistr
    guitext
    level
    play
    progress
    save
    script
    sequence
    sound
)

# What both test binaries take of the fuzz targets: a play target's input,
# and the test that it starts from the state a fresh process has.
set(TEST_FUZZ_SHARED_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_common.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_play_input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_world.cpp
    ${CMAKE_CURRENT_LIST_DIR}/play_input_test.cpp
)
