# The fuzz targets: tests/fuzz/fuzz_<name>.cpp each, run by scripts/fuzz.
set(FUZZ_TARGETS
    cmdline
    config
    defs
    entity
    first_level
    guistr
    guitext
    level
    play
    progress
    save
    script
    sound
)
