// The sound system's start, its channel groups and volumes, and the static
// sample table with its loading.
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

// Brings up the sound system, builds its groups and fills the table that ties a sample's name,
// loop flag and loaded sound to one index. World and interface groups hang below the effects
// group, so one volume on the parent governs both. Snd_GetSample hands out the indices and
// Snd_LoadSample puts a sound at one. Loads leave their outcome in sndLastResult, which the
// fallbacks read straight afterwards, so no other load may come between.
PLIXO_GAME_BEGIN

uint8_t sndDisabled = 0;
// -1 marks a group that does not exist; Snd_Shutdown puts it back after the release.
OSSoundGroup sndGroups[SND_GROUPS] = {-1, -1, -1, -1, -1};
float sndMusicVolume = 1.0f;
float sndSoundVolume = 1.0f;
float sndMasterVolume = 1.0f;
uint8_t sndVoiceoverEnabled = 1;
int32_t sndLastResult = OS_SOUND_OK;

char sndSampleNames[SND_MAX_SAMPLES][SND_NAME_LENGTH];
uint8_t sndSampleLoops[SND_MAX_SAMPLES];
OSSound* sndSamples[SND_MAX_SAMPLES];
int32_t numSndSamples = 0;

namespace {

float VolumeVariable(const char* name) {
    // Settings run from 0 to 255: 51 gives 0.2, and values outside the range are clamped.
    return G_ClampFloat((float)Cfg_GetInt(name) / 255.0f, 0.0f, 1.0f);
}

}  // namespace

// ---------------------------------------------------------------------------
// Start and end
// ---------------------------------------------------------------------------

bool Snd_GroupCreate(int32_t index) {
    char name[32];
    snprintf(name, sizeof(name), "Group %d", index);
    OSSoundGroup group = -1;
    if (index < 0 || index >= SND_GROUPS || OS_SoundCreateGroup(name, &group) != OS_SOUND_OK) {
        Sys_Warning("Unable to create sound group", name, "Snd_GroupCreate", "");
        return false;
    }
    // Stored only on success, so a group that could not be created keeps its -1.
    sndGroups[index] = group;
    return true;
}

bool Snd_Initialize() {
    Sys_Printf("\t- Initializing FMOD");
    if (sndDisabled) {
        Sys_Printf("\t\t- CVar override: sound disabled");
        // Sound switched off by choice is no failure: true lets Snd_Init carry on with its tables.
        return true;
    }
    Sys_Printf("\t\t- Creating the sound system");
    sndLastResult = OS_SoundCreateSystem();
    // No system was created, so there is nothing to close. Each later failure closes it before
    // returning.
    if (sndLastResult != OS_SOUND_OK) {
        return false;
    }
    Sys_Printf("\t\t- Verifying FMOD version");
    uint32_t version = 0;
    sndLastResult = OS_SoundGetVersion(&version);
    if (sndLastResult != OS_SOUND_OK) {
        OS_SoundClose();
        return false;
    }
    if (version < SND_REQUIRED_VERSION) {
        Sys_Error("Incorrect FMOD DLL version", "Snd_Initialize", false);
        OS_SoundClose();
        return false;
    }
    Sys_Printf("\t\t- Initializing FMOD sound system");
    // The system gets as many channels as sndChannels has records.
    sndLastResult = OS_SoundInit(SND_CHANNELS);
    if (sndLastResult != OS_SOUND_OK) {
        Sys_Error("Unable to initialize FMOD Sound Engine", "Snd_Initialize", false);
        OS_SoundClose();
        return false;
    }
    Sys_Printf("\t\t- Creating sound channel groups");
    // All groups must exist before the linking below, which uses their handles. A group that fails
    // is only warned about, and the start goes on.
    for (int32_t i = 0; i < SND_GROUPS; i++) {
        Snd_GroupCreate(i);
    }
    const int32_t children[2] = {SND_GROUP_WORLD, SND_GROUP_INTERFACE};
    for (int32_t child : children) {
        if (OS_SoundAddGroup(sndGroups[SND_GROUP_EFFECTS], sndGroups[child]) != OS_SOUND_OK) {
            Sys_WarningInt("Unable to link subgroup to the master group", child, "Snd_Initialize", "");
        }
    }
    sndMusicVolume = VolumeVariable("snd_musicvol");
    sndSoundVolume = VolumeVariable("snd_soundvol");
    sndVoiceoverEnabled = Cfg_GetInt("snd_voiceover") == 1 ? 1 : 0;
    // This setting is a percentage, unlike the two above: 80 gives 0.8.
    sndMasterVolume = G_ClampFloat((float)Cfg_GetInt("user_sfx_master") * 0.01f, 0.0f, 1.0f);
    Snd_ApplyVolumes();
    return true;
}

void Snd_ApplyVolumes() {
    if (sndDisabled) {
        return;
    }
    // The master volume reaches only the effects group and its children. With master 0.5 and sound
    // 0.8, effects play at 0.4 and voices at 0.8, while music follows its own volume alone.
    OS_SoundSetGroupVolume(sndGroups[SND_GROUP_EFFECTS], sndMasterVolume * sndSoundVolume);
    OS_SoundSetGroupVolume(sndGroups[SND_GROUP_VOICE], sndSoundVolume);
    OS_SoundSetGroupVolume(sndGroups[SND_GROUP_MUSIC], sndMusicVolume);
}

// ---------------------------------------------------------------------------
// Sample files
// ---------------------------------------------------------------------------

OSSound* Snd_SamplePath(const char* name, const char* extension) {
    char path[512];
    snprintf(path, sizeof(path), "%ssound/%s.%s", sysDataDir, name, extension);
    OSSound* sound = nullptr;
    sndLastResult = OS_SoundLoad(path, OS_SOUND_LOOP_OFF, &sound);
    // The fallback folder is tried only when the file is missing, so sndLastResult reports a
    // missing file only if neither place has it.
    if (sndLastResult == OS_SOUND_ERR_FILE_NOT_FOUND) {
        snprintf(path, sizeof(path), SYS_FALLBACK_FOLDER "sound/%s.%s", name, extension);
        sndLastResult = OS_SoundLoad(path, OS_SOUND_LOOP_OFF, &sound);
    }
    return sound;
}

void Snd_LoadSoundFile(OSSound** slot, const char* name, uint8_t loop, const char* reporter) {
    Sys_Printf("\t\t- Loading sound %s", name);
    // The old sound goes first, so a refused name or failed load leaves the slot null and not
    // filled with the former sample.
    if (*slot) {
        OS_SoundRelease(*slot);
        *slot = nullptr;
    }
    // The name becomes part of a file path, so it has to pass this check before any path is built
    // from it.
    if (!Map_NameInFolder(name, reporter)) {
        return;
    }
    OSSound* sound = Snd_SamplePath(name, "ogg");
    // Reached only if no ogg was found in either folder; an ogg that exists but fails to load is
    // not replaced by a wav.
    if (sndLastResult == OS_SOUND_ERR_FILE_NOT_FOUND) {
        sound = Snd_SamplePath(name, "wav");
    }
    if (!sound) {
        Sys_Warning("Unable to load sound", name, reporter, "");
        return;
    }
    if (loop) {
        // Samples are loaded with looping off, so a looping one is switched over before it is put
        // in its slot.
        OS_SoundSetMode(sound, OS_SOUND_LOOP_NORMAL);
    }
    *slot = sound;
}

void Snd_LoadSample(const char* name, int32_t index, uint8_t loop) {
    if (sndDisabled || index < 0 || index >= SND_MAX_SAMPLES) {
        return;
    }
    Snd_LoadSoundFile(&sndSamples[index], name, loop, "Snd_LoadSample");
}

// ---------------------------------------------------------------------------
// Sample tables
// ---------------------------------------------------------------------------

int32_t Snd_GetSample(const char* fullName, bool loop, bool add) {
    // A name longer than the table's field is stored cut, so it is looked
    // up cut as well.
    char name[SND_NAME_LENGTH];
    Str_Copy(name, fullName, sizeof(name));
    for (int32_t i = 0; i < numSndSamples; i++) {
        if (strcmp(sndSampleNames[i], name) == 0) {
            // A known name keeps the loop flag it was registered with; the loop argument counts
            // only for a new entry.
            return i;
        }
    }
    if (!add) {
        // With the sound system off no sample is registered: nothing is
        // missing that would play.
        if (!sysBooting && !sndDisabled) {
            Sys_Warning("Unknown sample", name, "Snd_GetSample", "");
        }
        return -1;
    }
    if (numSndSamples >= SND_MAX_SAMPLES) {
        Sys_WarningInt("Samples full", SND_MAX_SAMPLES, "Snd_GetSample", name);
        return -1;
    }
    // Entries are only appended here, so indices handed out earlier keep pointing at the same
    // name. The sound itself is not loaded yet.
    int32_t index = numSndSamples++;
    Str_Copy(sndSampleNames[index], name, sizeof(sndSampleNames[index]));
    sndSampleLoops[index] = loop ? 1 : 0;
    return index;
}

PLIXO_GAME_END
