# Checks that the build keeps the two programs apart. They are CTest tests
# of their own (not GoogleTest): each runs the compiler or the linker.

# An object of a shared source that reads entity definitions, compiled for
# one program (<game>: PLIXO_GAME), linked with the other program's entry
# and engine (<engine>): it must not link, as the two games' records differ
# under the same names; the linker names the object's program namespace
# (<namespace>).
function(plixo_mixed_link_test name game engine namespace)
    add_library(${engine}_split_probe OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/game/entity_index.cpp)
    target_compile_definitions(${engine}_split_probe PRIVATE PLIXO_GAME=${game})
    target_link_libraries(${engine}_split_probe PRIVATE plixo_options)
    add_executable(${engine}_mixed_link EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/platform/sys/main.cpp
        $<TARGET_OBJECTS:${engine}_split_probe>)
    target_link_libraries(${engine}_mixed_link PRIVATE ${engine})
    add_test(NAME BuildSplit.${name}
        COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${engine}_mixed_link)
    set_tests_properties(BuildSplit.${name} PROPERTIES
        LABELS unit RUN_SERIAL TRUE
        PASS_REGULAR_EXPRESSION "undefined reference to `${namespace}::")
endfunction()
plixo_mixed_link_test(ASequelObjectDoesNotLinkIntoTheFirstGame 2 plixo_engine plixo2)
plixo_mixed_link_test(AFirstGameObjectDoesNotLinkIntoTheSequel 1 plixo2_engine plixo1)

# Each game's own headers, included from a source of the other program.
add_test(NAME BuildSplit.AFirstGameHeaderDoesNotCompileInTheSequel
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/wrong_header.sh ${CMAKE_CXX_COMPILER} ${PROJECT_SOURCE_DIR} 2)
add_test(NAME BuildSplit.ASequelHeaderDoesNotCompileInTheFirstGame
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/wrong_header.sh ${CMAKE_CXX_COMPILER} ${PROJECT_SOURCE_DIR} 1)
set_tests_properties(BuildSplit.AFirstGameHeaderDoesNotCompileInTheSequel
    BuildSplit.ASequelHeaderDoesNotCompileInTheFirstGame PROPERTIES LABELS unit)

# An engine header compiled without saying which program it is for.
add_test(NAME BuildSplit.AnEngineHeaderWithoutTheProgramDoesNotCompile
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++17 -fsyntax-only -I${PROJECT_SOURCE_DIR}
        ${CMAKE_CURRENT_LIST_DIR}/no_program.cpp)
set_tests_properties(BuildSplit.AnEngineHeaderWithoutTheProgramDoesNotCompile PROPERTIES
    LABELS unit PASS_REGULAR_EXPRESSION "PLIXO_GAME is not set")

# The engine libraries' check for a function defined twice.
add_test(NAME BuildSplit.ALibraryDefiningAFunctionTwiceIsRefused
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/defined_twice.sh ${CMAKE_CXX_COMPILER}
        ${PROJECT_SOURCE_DIR}/cmake/check_symbols.sh)
set_tests_properties(BuildSplit.ALibraryDefiningAFunctionTwiceIsRefused PROPERTIES LABELS unit)
