set(TEST_E2E_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/editor_tools_e2e_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hostile_e2e_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_e2e_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_e2e_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trust_e2e_test.cpp
)
