// The level writer's side of the lines kept as read: each written in its
// place among what the writer writes.
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"

PLIXO_GAME_BEGIN

namespace {

bool Unused(const MapKeptLine& kept) {
    return kept.written < 0;
}

// A CVAR line the level read that a setting the writer writes stands for.
bool SettingLine(const MapKeptLine& kept) {
    return kept.setting && kept.written >= 0;
}

// The settings as the write under way writes them, taken when first asked
// for.
MapSettingLines writeSettings;
bool writeSettingsTaken = false;

// The kept line of the kind (the first), or null.
const MapKeptLine* KeptOfKind(int32_t kind) {
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        if (mapKeptLines[i].kind == kind) {
            return &mapKeptLines[i];
        }
    }
    return nullptr;
}

// The setting of the settings that a CVAR line names, or -1.
int32_t SettingOf(const MapSettingLines& settings, const char* line) {
    char name[CFG_NAME_LENGTH];
    char named[CFG_NAME_LENGTH];
    const char* cursor = line;
    Str_NextWord(&cursor, name, sizeof(name));
    if (!Str_NextWord(&cursor, name, sizeof(name))) {
        return -1;
    }
    for (int32_t k = 0; k < settings.count && k < MAP_MAX_SETTING_LINES; k++) {
        cursor = settings.lines[k];
        Str_NextWord(&cursor, named, sizeof(named));
        if (Str_NextWord(&cursor, named, sizeof(named)) && strcmp(name, named) == 0) {
            return k;
        }
    }
    return -1;
}

const MapSettingLines& WriteSettings() {
    if (!writeSettingsTaken) {
        // A read whose values were never taken has them now.
        Map_SettleSettingLines();
        Map_FormatSettings(&writeSettings);
        writeSettingsTaken = true;
    }
    return writeSettings;
}

// Writes a line kept in its place, as read; a setting's own line as read
// while the setting writes as it did, else what it writes now (nothing,
// when it writes no line).
void WriteInPlace(FILE* file, const MapKeptLine& kept) {
    const char* read = Map_KeptText(kept.text);
    if (!SettingLine(kept)) {
        fputs(read, file);
        return;
    }
    const MapSettingLines& settings = WriteSettings();
    int32_t k = SettingOf(settings, read);
    if (k >= 0) {
        fputs(strcmp(Map_KeptText(kept.written), settings.lines[k]) == 0 ? read : settings.lines[k], file);
    }
}

// Whether a kept line is written in its place, not for a record.
bool InPlace(const MapKeptLine& kept) {
    return Unused(kept) || SettingLine(kept);
}

}  // namespace

void Map_BeginKeptWrite() {
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        mapKeptLines[i].used = 0;
    }
    writeSettingsTaken = false;
}

void Map_WriteLevelHead(FILE* file) {
    const MapKeptLine* head = KeptOfKind(MAP_KEPT_HEAD);
    fputs(head ? Map_KeptText(head->text) : "//PLIXO_START\n", file);
}

void Map_WriteLevelTail(FILE* file) {
    const MapKeptLine* tail = KeptOfKind(MAP_KEPT_TAIL);
    fputs(tail ? Map_KeptText(tail->text) : "PLIXO_END\n", file);
}

void Map_WriteSettingLines(FILE* file) {
    const MapSettingLines& settings = WriteSettings();
    // A setting whose line the level has is written there, at the top or
    // among the records; the others after the level's lines at the top.
    bool written[MAP_MAX_SETTING_LINES] = {};
    for (int32_t i = 0; i < Map_KeptCount(); i++) {
        const MapKeptLine& kept = mapKeptLines[i];
        int32_t k = SettingLine(kept) ? SettingOf(settings, Map_KeptText(kept.text)) : -1;
        if (k >= 0) {
            written[k] = true;
        }
        if (kept.kind == MAP_KEPT_CVAR) {
            WriteInPlace(file, kept);
        }
    }
    for (int32_t k = 0; k < settings.count && k < MAP_MAX_SETTING_LINES; k++) {
        if (!written[k]) {
            fputs(settings.lines[k], file);
        }
    }
}

void Map_WriteLevelRecord(FILE* file, int32_t kind, int32_t index, const char* written) {
    int32_t count = Map_KeptCount();
    for (int32_t i = 0; i < count; i++) {
        const MapKeptLine& kept = mapKeptLines[i];
        if (kept.kind == kind && InPlace(kept) && kept.place == index) {
            WriteInPlace(file, kept);
        }
    }
    if (!written) {
        return;
    }
    // The line kept at the place the record was read at, wherever the
    // editor has moved it since (a start point's, at its own); one the
    // editor added has none, and a changed one finds none that it writes.
    int32_t place = index >= 0 ? Map_PlaceAsRead(kind, index) : index;
    bool read = index < 0 || place >= 0;
    int32_t match = -1;
    for (int32_t i = 0; i < count && read; i++) {
        const MapKeptLine& kept = mapKeptLines[i];
        if (kept.kind == kind && !InPlace(kept) && !kept.used && kept.place == place &&
            strcmp(Map_KeptText(kept.written), written) == 0) {
            match = i;
            break;
        }
    }
    if (match < 0) {
        fputs(written, file);
        return;
    }
    mapKeptLines[match].used = 1;
    fputs(Map_KeptText(mapKeptLines[match].text), file);
}

void Map_WriteKeptLines(FILE* file, int32_t kind, int32_t from) {
    int32_t count = Map_KeptCount();
    for (int32_t i = 0; i < count; i++) {
        const MapKeptLine& kept = mapKeptLines[i];
        if (kept.kind == kind && InPlace(kept) && kept.place >= from) {
            WriteInPlace(file, kept);
        }
    }
}

PLIXO_GAME_END
