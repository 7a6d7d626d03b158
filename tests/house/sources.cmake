# The house check (scripts/house-check) finds each fault it exists for in a
# planted source tree, at its file and line.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME HouseCheck.FindsPlantedFaults
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/house/house_check_test.py
        ${PROJECT_SOURCE_DIR}/scripts/house-check)
set_tests_properties(HouseCheck.FindsPlantedFaults PROPERTIES LABELS unit)
