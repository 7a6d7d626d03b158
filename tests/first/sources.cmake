set(TEST_FIRST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/first_engine_reset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cfg_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/level_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_e2e_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/progress_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd_content_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd_loop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd_music_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd_voice_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sys_loop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trigger_types_test.cpp
    # The sound fixture both games' tests use.
    ${CMAKE_CURRENT_LIST_DIR}/../platform/snd/snd_fixture.cpp
)
