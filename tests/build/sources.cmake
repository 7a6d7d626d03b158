# Checks that the build keeps the two programs apart. They are CTest tests
# of their own (not GoogleTest): each runs the compiler or the linker.

# The sequel's object of a shared source that reads entity definitions,
# linked with the first game's entry and engine: it must not link, as the
# two games' records differ under the same names.
add_library(plixo2_split_probe OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/game/entity_index.cpp)
target_compile_definitions(plixo2_split_probe PRIVATE PLIXO_GAME=2)
target_link_libraries(plixo2_split_probe PRIVATE plixo_options)
add_executable(plixo_mixed_link EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/platform/sys/main.cpp
    $<TARGET_OBJECTS:plixo2_split_probe>)
target_link_libraries(plixo_mixed_link PRIVATE plixo_engine)
add_test(NAME BuildSplit.ASequelObjectDoesNotLinkIntoTheFirstGame
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target plixo_mixed_link)
set_tests_properties(BuildSplit.ASequelObjectDoesNotLinkIntoTheFirstGame PROPERTIES
    LABELS unit RUN_SERIAL TRUE
    PASS_REGULAR_EXPRESSION "undefined reference to `plixo2::")

# The reverse: the first game's object of the same source, linked with the
# sequel's entry and engine.
add_library(plixo_split_probe OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/game/entity_index.cpp)
target_compile_definitions(plixo_split_probe PRIVATE PLIXO_GAME=1)
target_link_libraries(plixo_split_probe PRIVATE plixo_options)
add_executable(plixo2_mixed_link EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/platform/sys/main.cpp
    $<TARGET_OBJECTS:plixo_split_probe>)
target_link_libraries(plixo2_mixed_link PRIVATE plixo2_engine)
add_test(NAME BuildSplit.AFirstGameObjectDoesNotLinkIntoTheSequel
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target plixo2_mixed_link)
set_tests_properties(BuildSplit.AFirstGameObjectDoesNotLinkIntoTheSequel PROPERTIES
    LABELS unit RUN_SERIAL TRUE
    PASS_REGULAR_EXPRESSION "undefined reference to `plixo1::")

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
