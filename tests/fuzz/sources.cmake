# The fuzz targets: tests/fuzz/fuzz_<name>.cpp each, run by scripts/fuzz.
set(FUZZ_TARGETS
    cmdline
    config
    defs
    entity
    first_level
    first_save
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
