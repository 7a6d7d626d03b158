set(TEST_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/os_sound_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd_channel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snd_system_test.cpp
)
