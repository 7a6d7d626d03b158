// The words the first game's editor shows on its value and option
// buttons: a trigger's option by type, a value by command, and the names
// of materials. The menu's value drawing asks for them every frame, so
// nothing here warns or changes anything.
#include <cmath>
#include <cstdio>

#include "editor/editor.h"
#include "game/fodder.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Turns the selected trigger, polygon, linedef, entity, layer or theme into a short label in the
// caller's buffer. Edit_ButtonValueText branches on the button's command and hands trigger values
// on to helpers that branch on the trigger's type, while Edit_OptionLabel goes by the type alone.
// Stored numbers may come from a level file, so word lists are indexed only after a range test,
// with a fallback word for the rest. Where a needed selection is missing, several paths return
// without writing, so the caller's buffer must already hold valid text.
PLIXO_GAME_BEGIN

namespace {

// The writers here receive a bare pointer and cannot measure it, so a buffer passed in as text
// needs at least this much room.
const size_t kLength = EDIT_VALUE_TEXT_LENGTH;
// A value button's text is cut to this many characters.
const int32_t kValueChars = 11;

void Set(char* text, const char* word) {
    Str_Copy(text, word, kLength);
}

// Takes 64 bits so that widened results, such as an anchor plus one, arrive without overflow. The
// cast matches %lld on platforms where int64_t is a plain long.
void Number(char* text, int64_t value) {
    snprintf(text, kLength, "%lld", (long long)value);
}

const char* StartWord(bool active) {
    return active ? "Start active" : "Start inactive";
}

// Widens before negating, because the lowest 32-bit value has no positive counterpart: -2147483648
// gives 2147483648.
int64_t Magnitude(int32_t value) {
    return value < 0 ? -(int64_t)value : value;
}

// The number a polygon or multitap panel button shows: the multitap
// selection, the selected polygon's place in the drawing order, or its
// anchor counted from 1.
int64_t PolygonButtonValue(int32_t command) {
    // Tested before the polygon lookup, so the multitap number shows even with no polygon
    // selected.
    if (command == EDIT_CMD_MULTITAP_STEP) {
        return editSelMultitap;
    }
    const MapPolygon* p = Edit_SelectedPolygonRecord();
    if (!p) {
        return -1;
    }
    if (command == EDIT_CMD_ORDER_FRONT || command == EDIT_CMD_ORDER_BACK) {
        return editSelPolygon;
    }
    // Anchor 0 shows as 1. The cast comes before the addition so that the largest anchor cannot
    // overflow.
    return (int64_t)p->anchor + 1;
}

// Command 428's text by the selected trigger's type.
void SettingText(char* text, const Trigger& t) {
    switch (t.type) {
        case TRIGGER_HOLOGRAM:
            // The material is stored one higher than its code: extra 1 gives code 0, "Concrete",
            // and extra 0 gives -1, "Unbreakable". The lowest integer is passed unchanged because
            // subtracting from it would overflow; being negative, it gets the same word.
            Edit_MaterialName(text, t.extra == INT32_MIN ? t.extra : t.extra - 1);
            return;
        case TRIGGER_INFOCOMP:
            Set(text, t.value);
            return;
        case TRIGGER_LAYER: {
            const char* words[] = {"Bright", "Shaded", "Fullbright", "Background"};
            Set(text, t.extra >= 1 && t.extra <= 3 ? words[t.extra] : words[0]);
            return;
        }
        case TRIGGER_WINDOW: {
            // Shorter than a layer's list: 2 means "Background" here but "Fullbright" on a layer,
            // so the two cases cannot share one table.
            const char* words[] = {"Bright", "Shaded", "Background"};
            Set(text, t.extra >= 1 && t.extra <= 2 ? words[t.extra] : words[0]);
            return;
        }
        default: {
            const char* words[] = {"Non-solid", "Solid stone", "Solid metal", "Thick metal", "Solid layer", "Layer"};
            Set(text, t.extra >= 1 && t.extra <= 5 ? words[t.extra] : words[0]);
            return;
        }
    }
}

// Command 431's text by the selected trigger's type; false where the type
// has none.
bool LinkText(char* text, const Trigger& t) {
    // On false the text has not been touched, and the caller then skips the cut to kValueChars.
    const int32_t v = t.link;
    switch (t.type) {
        case TRIGGER_BREAKAWAY:
            Set(text, v == 0 ? "Solid" : v == 2 ? "Shootable" : v == 3 ? "Detailed" : "Non-solid");
            return true;
        case TRIGGER_BRICK:
            snprintf(text, kLength, "Range: %d", v);
            return true;
        case TRIGGER_COUNTER:
            // The sign picks the meaning: -5 reads "Time (5)", 0 reads "Time (0)" and 5 reads
            // "Count (5)". Both formats take the same single 64-bit argument.
            snprintf(text, kLength, v < 1 ? "Time (%lld)" : "Count (%lld)", (long long)Magnitude(v));
            return true;
        case TRIGGER_DOOR:
            // The two special kinds are tested first; of the other values, negative ones move down
            // and 0, 1 or anything above 3 moves up.
            Set(text, v == 2 ? "Closed deco" : v == 3 ? "Open door" : v < 0 ? "Move down" : "Move up");
            return true;
        case TRIGGER_DOORSTATE: {
            // Unlike the other cases, the corner is read from extra and not from the link.
            const int32_t s = t.extra;
            Set(text, s == 1 ? "Bot. right" : s == 2 ? "Top left" : s == 3 ? "Top right" : "Bot. left");
            return true;
        }
        case TRIGGER_ELEVATOR:
            Set(text, v == -2 ? "Silent down" : v == -1 ? "Move down" : v == 2 ? "Silent up" : "Move up");
            return true;
        case TRIGGER_ENVDAMAGE:
            // The link is the material code itself, without the offset of one that a hologram's
            // extra carries.
            Edit_MaterialName(text, v);
            return true;
        case TRIGGER_EXIT:
            Set(text, v == 0 ? "Exit field" : v == 2 ? "Simple ext." : v == 3 ? "Parallax" : "Corridor");
            return true;
        case TRIGGER_FAN:
        case TRIGGER_LAYER:
            // The sign is dropped here because a fan's option label reads it as the start state:
            // link -3 shows "Frame: 3" beside "Start inactive".
            snprintf(text, kLength, "Frame: %lld", (long long)Magnitude(v));
            return true;
        case TRIGGER_FISHTANK:
            Set(text, v == -2 ? "Spawn" : v == -1 ? "Kill" : v == 1 ? "Spawn (SFX)" : "Kill (SFX)");
            return true;
        case TRIGGER_FODDER: {
            // A list number from a file may name no list: no members then.
            int32_t list = v - 1;
            int32_t members = list >= 0 && list < FODDER_MAX_LISTS
                                  ? G_ClampInt(fodderLists[list].count, 0, FODDER_MAX_MEMBERS)
                                  : 0;
            snprintf(text, kLength, "%d [x%d]", v, members);
            return true;
        }
        case TRIGGER_FORBID: {
            // The sign holds the start state, as on a fan, so -2 and 2 both read "No: fodder".
            int64_t m = Magnitude(v);
            Set(text, m == 2 ? "No: fodder" : m == 3 ? "No: all" : "No: player");
            return true;
        }
        case TRIGGER_HOLOGRAM:
            Set(text, v == 1 ? "Full entity" : v == 2 ? "Background" : "Hologram");
            return true;
        case TRIGGER_INFOCOMP:
            if (numMapMessages <= 0) {
                Set(text, "No infos");
            } else {
                snprintf(text, kLength, "Info #%d", v);
            }
            return true;
        case TRIGGER_MONITOR: {
            const char* words[] = {"VID: static", "VID: track", "LRG: track", "LRG: static", "VID: entity"};
            Set(text, v >= 1 && v <= 4 ? words[v] : words[0]);
            return true;
        }
        case TRIGGER_MUSIC:
            Set(text, v == 1 ? "Power down" : v == 2 ? "Fade out" : "Instant cut");
            return true;
        case TRIGGER_QUAKE:
            snprintf(text, kLength, "Shake: %d", v);
            return true;
        case TRIGGER_SCREEN:
            if (v >= 1 && v <= 3) {
                snprintf(text, kLength, "Frame #%d", v);
            } else {
                Set(text, v == 4 ? "Animate" : "Normal");
            }
            return true;
        case TRIGGER_SOUND:
        case TRIGGER_THEME:
            // Stepping the number of either type stores the matching loop or theme name in value,
            // so the name is shown without another lookup.
            Set(text, t.value);
            return true;
        case TRIGGER_TEMPO:
            snprintf(text, kLength, "Pause: %d", v);
            return true;
        case TRIGGER_TEXBLOCK:
        case TRIGGER_TICKER:
            snprintf(text, kLength, "Speed: %d", v);
            return true;
        case TRIGGER_WATER:
        case TRIGGER_WATERFALL: {
            const char* words[] = {"Clear", "Toxic", "Clone", "Lava"};
            Set(text, v >= 1 && v <= 3 ? words[v] : words[0]);
            return true;
        }
        case TRIGGER_WINDOW: {
            const char* words[] = {"Normal", "Simple ext.", "Parallax", "Unbreakable"};
            Set(text, v >= 1 && v <= 3 ? words[v] : words[0]);
            return true;
        }
        default:
            return false;
    }
}

// A number of one of the first three layers' LAYER lines.
void LayerText(char* text, int32_t command) {
    // Four consecutive commands belong to each layer: 506 gives offset 6, hence layer 1 and item
    // 2, its driftY. The caller must have checked the range, as nothing is tested here.
    int32_t offset = command - EDIT_CMD_LAYER_VALUE0;
    const MapLayer& l = mapLayers[offset / 4];
    const int32_t values[] = {l.offset, l.driftX, l.driftY, l.parallax};
    Number(text, values[offset % 4]);
}

}  // namespace

// Codes outside 0..5 all read "Unbreakable"; callers that subtract one rely on this for their
// stored 0.
void Edit_MaterialName(char* text, int32_t code) {
    const char* words[] = {"Concrete", "Metal", "Glass", "Paper box", "Electric", "Combined"};
    Set(text, code >= 0 && code <= 5 ? words[code] : "Unbreakable");
}

// The second parameter is ignored: the label depends on the selected trigger alone, and without
// one the text stays as it was.
void Edit_OptionLabel(char* text, int32_t) {
    const Trigger* selected = Edit_SelectedTriggerRecord();
    if (!selected) {
        return;
    }
    const Trigger& t = *selected;
    switch (t.type) {
        case TRIGGER_BREAKAWAY:
        case TRIGGER_ENVDAMAGE:
            Set(text, t.extra < 1 ? "Bright" : "Shaded");
            return;
        case TRIGGER_DELAY:
        case TRIGGER_FAN:
        case TRIGGER_FIELD:
        case TRIGGER_FORBID:
        case TRIGGER_FORCEWALL:
        case TRIGGER_GAS:
        case TRIGGER_GUIDE:
        case TRIGGER_PULSE:
        case TRIGGER_ROTAWAY:
        case TRIGGER_SOUND:
            // These types keep the start state in the link's sign, and 0 counts as active.
            Set(text, StartWord(t.link >= 0));
            return;
        case TRIGGER_EXIT:
        case TRIGGER_PLATFORM:
        case TRIGGER_TEXBLOCK:
            // These types keep the start state in extra instead, where 0 and below mean inactive.
            Set(text, StartWord(t.extra >= 1));
            return;
        case TRIGGER_MONITOR:
            Set(text, t.extra == 1 ? "No sound" : "Play sound");
            return;
        case TRIGGER_SFX:
            Set(text, t.link < 0 ? "Global" : "Positioned");
            return;
        case TRIGGER_SIGN:
            Set(text, t.link == 1 ? "Metal" : "Electric");
            return;
        case TRIGGER_SPAWNER:
            Set(text, t.link == 1 ? "No effects" : "With effects");
            return;
        case TRIGGER_TELEPORT:
            Set(text, t.link != 0 ? "Teleporter" : "Receiver");
            return;
        case TRIGGER_TERMINAL:
        case TRIGGER_TRIGGER:
            Set(text, t.link < 0 ? "Start off" : "Start on");
            return;
        default:
            Number(text, t.link);
            return;
    }
}

void Edit_ButtonValueText(char* text, const GuiItem& button) {
    const int32_t c = button.param;
    const Trigger* t = Edit_SelectedTriggerRecord();
    switch (c) {
        case EDIT_CMD_SHADE_OR_VALUE:
            if (t) {
                SettingText(text, *t);
            }
            return;
        case EDIT_CMD_FLOOR_CEILING:
            // The selection may be none, so it is checked before it indexes the kinds.
            if (editSelLinedef >= 0 && editSelLinedef < MAP_MAX_LINEDEFS) {
                const char* words[] = {"Floor", "Ceil", "M-Floor", "M-Ceil"};
                int32_t kind = mapLinedefKinds[editSelLinedef];
                Set(text, kind >= 1 && kind <= 3 ? words[kind] : words[0]);
            }
            return;
        case EDIT_CMD_FACE: {
            const Entity* e = editEntitySelected && editSelEntity >= 0 ? Edit_EntityRecord(editSelEntity) : nullptr;
            // An angle that is not finite has no integer value to convert to, so it falls back to
            // the plain word, as does having no entity selected. The cast drops the fraction: 89.9
            // shows 89.
            if (e && std::isfinite(e->angle)) {
                Number(text, (int64_t)e->angle);
            } else {
                Set(text, "Angle");
            }
            return;
        }
        case EDIT_CMD_OFFSET_OR_OPTION:
            // The same command means a trigger's option in object mode and the polygon's anchor in
            // the other modes.
            if (editMode == EDIT_MODE_OBJECTS) {
                if (t) {
                    snprintf(text, kLength, "Speed: %d", t->extra);
                }
            } else {
                Number(text, PolygonButtonValue(c));
            }
            return;
        case EDIT_CMD_TARGET:
            if (t && LinkText(text, *t)) {
                G_TruncateString(text, kValueChars);
            }
            return;
        case EDIT_CMD_SMALL_VALUE:
            if (t) {
                // A state that is no number counts as 0.
                float state = std::isfinite(t->state) ? t->state : 0.0f;
                // Limits the state before the cast, since converting a float beyond the integer
                // range is undefined.
                state = state < -1e6f ? -1e6f : state > 1e6f ? 1e6f : state;
                // State 0 gives -1, "Unbreakable", and states 1 to 6 give codes 0 to 5, which
                // matches the 0..6 that the small value steps through.
                Edit_MaterialName(text, (int32_t)state - 1);
            }
            return;
        case EDIT_CMD_THEME:
            if (themeCurrent >= 0 && themeCurrent < numThemes) {
                char name[THEME_TEXT_LENGTH];
                G_ThemeName(name, themeCurrent);
                Set(text, name);
                G_TruncateString(text, kValueChars);
            }
            return;
        case EDIT_CMD_FODDER_LIST:
            Number(text, mapFodderList);
            return;
        case EDIT_CMD_FODDER_SPEED:
            Number(text, mapFodderSpeed);
            return;
        default:
            break;
    }
    // The last test keeps the layer index inside mapLayers even if the command range covers more
    // layers than the map holds.
    if (c >= EDIT_CMD_LAYER_VALUE0 && c <= EDIT_CMD_LAYER_VALUE_LAST && c - EDIT_CMD_LAYER_VALUE0 < 4 * MAP_MAX_LAYERS) {
        LayerText(text, c);
    } else if (c >= EDIT_CMD_LAYER_VALUE0) {
        // Catches commands from 500 up that have no layer behind them, so that they do not fall
        // through to the polygon number below.
        Set(text, "-1");
    } else {
        // The remaining lower commands belong to polygon and multitap buttons; without a selected
        // polygon the former show -1.
        Number(text, PolygonButtonValue(c));
    }
}

PLIXO_GAME_END
