# Compile options shared by every target of the project.
add_library(plixo_options INTERFACE)
# Texts are cut to their fixed fields on purpose (snprintf into char
# arrays), so truncation is not a warning here.
target_compile_options(plixo_options INTERFACE -Wall -Wextra -Werror -Wundef
    $<$<CXX_COMPILER_ID:GNU>:-Wno-format-truncation>)
target_include_directories(plixo_options INTERFACE ${PROJECT_SOURCE_DIR})
if(PLIXO_SANITIZE)
    target_compile_options(plixo_options INTERFACE
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(plixo_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
# The fuzz build (clang): every source gets libFuzzer's coverage hooks; only
# the fuzz targets link its driver.
# The list is named from the build folder, where every compile runs, so that
# the command line does not name the clone's folder (scripts/lib/common.sh).
if(PLIXO_FUZZ)
    file(RELATIVE_PATH plixo_coverage_ignore ${PROJECT_BINARY_DIR}
        ${PROJECT_SOURCE_DIR}/tests/fuzz/coverage_ignore.txt)
    target_compile_options(plixo_options INTERFACE -fsanitize=fuzzer-no-link
        -fsanitize-coverage-ignorelist=${plixo_coverage_ignore})
endif()

# plixo_add_engine(<name> <game> <sources...>)
# An engine library holds every subsystem of one program; <game> is the
# value of PLIXO_GAME (2 for the sequel, 1 for the first game).
function(plixo_add_engine name game)
    add_library(${name} STATIC ${ARGN})
    target_compile_definitions(${name} PUBLIC PLIXO_GAME=${game})
    target_link_libraries(${name} PUBLIC
        plixo_options SDL2::SDL2 X11::X11 OpenGL::GL OpenGL::GLX plixo_freeimage
        PkgConfig::VORBIS Threads::Threads)
    # SDL and the OpenGL driver, loaded at run time, find the engine's
    # stand-ins for X library functions (platform/os/os_x11.cpp) before the
    # X library's only when the program exports them.
    target_link_options(${name} INTERFACE -Wl,--export-dynamic-symbol=XGetGeometry
        -Wl,--export-dynamic-symbol=XGetWindowAttributes -Wl,--export-dynamic-symbol=XIfEvent
        -Wl,--export-dynamic-symbol=XOpenDisplay)
    # A function defined in two files would run in one version or the
    # other by link order alone: the library is refused instead.
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/check_symbols.sh $<TARGET_FILE:${name}>
        VERBATIM)
endfunction()

# plixo_add_program(<name> <engine> <sources...>)
# Nothing is created until the program has its entry point.
function(plixo_add_program name engine)
    if(ARGN)
        add_executable(${name} ${ARGN})
        target_link_libraries(${name} PRIVATE ${engine})
    endif()
endfunction()
