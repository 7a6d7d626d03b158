// The words on the trigger panel's option buttons, and the value texts the
// GUI shows between an editor button's arrows.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editor/editor.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Turns the stored numbers of the selected trigger, entity, polygon, linedef and level settings
// into short words for the editor's panel. One entry point labels a trigger's option buttons, the
// other picks by the button's command which value to show and hands trigger values to a helper for
// the link, the option or the special field. The same field means different things by trigger
// type, so each helper switches on the type, and many fields carry a start state in their sign and
// a choice in their magnitude. Texts go into the caller's buffer, which stays as it was where a
// case has nothing to show.
PLIXO_GAME_BEGIN

namespace {

// The size assumed for each text buffer passed in, so callers, those of Edit_MaterialName
// included, have to provide at least this much room.
const int32_t kLength = EDIT_VALUE_TEXT_LENGTH;

void Set(char* text, const char* word) {
    Str_Copy(text, word, kLength);
}

// Stored numbers may be anything a level file held: their magnitude is
// taken in 64 bits.
long long Magnitude(int32_t value) {
    // The cast comes before the minus because INT32_MIN has no positive 32-bit counterpart; here
    // it gives 2147483648.
    return value < 0 ? -(long long)value : (long long)value;
}

// A name cut for the panel: the stored name stays whole.
void CutName(char* text, const char* name, int32_t length) {
    Str_Copy(text, name, kLength);
    G_TruncateString(text, length);
}

const char* StartWord(bool active) {
    return active ? "Start active" : "Start inactive";
}

// The types whose link sign is the start state, with the plain words.
bool PlainStartType(int32_t type) {
    // A type listed here gets its label from the link's sign alone, whichever button asks.
    // Edit_OptionLabel tests this first, so a case for the same type in its switch would never be
    // reached.
    switch (type) {
        case TRIGGER_DELAY:
        case TRIGGER_DISABLE:
        case TRIGGER_DISPENSER:
        case TRIGGER_EXIT:
        case TRIGGER_FAN:
        case TRIGGER_FIELD:
        case TRIGGER_FORCEWALL:
        case TRIGGER_GHOST:
        case TRIGGER_LOCK:
        case TRIGGER_MANHOLE:
        case TRIGGER_ODOR:
        case TRIGGER_PORTAL:
        case TRIGGER_PULSE:
        case TRIGGER_ROTAWAY:
        case TRIGGER_SOUND:
        case TRIGGER_SQUAD:
        case TRIGGER_TEXTAG:
        case TRIGGER_USED:
            return true;
        default:
            return false;
    }
}

void TeleportLabel(char* text, const Trigger& t) {
    // A link of 0 leads nowhere, so this end can only be arrived at.
    if (t.link == 0) {
        Set(text, "Receiver");
        return;
    }
    int32_t target = G_TriggerLinkTarget(t.link);
    // A link number from a file may name no trigger at all.
    bool toExit = t.link > 0 && target >= 0 && target < numMapTriggers && target < MAP_MAX_TRIGGERS &&
                  mapTriggers[target].type == TRIGGER_EXIT;
    // Only a positive link can read "Exit"; a negative one reads "Teleporter" whatever it points
    // to.
    Set(text, toExit ? "Exit" : "Teleporter");
}

// A word by value from a short table, the fallback for anything else.
struct Word {
    int32_t value;
    const char* word;
};

// The table's length is taken from the array itself, so a row can be added without keeping a
// count. The first matching row wins.
template <size_t N>
void PickWord(char* text, int32_t value, const Word (&words)[N], const char* fallback) {
    for (const Word& w : words) {
        if (w.value == value) {
            Set(text, w.word);
            return;
        }
    }
    // The fallback also names ordinary values left out of a table, not just bad ones: a breakaway
    // with link 1 is "Non-solid" this way.
    Set(text, fallback);
}

// The spawn effect of manholes, spawners and squads.
void SpawnWord(char* text, long long n) {
    // The value 2 is left out on purpose of the fallback, which names it "Spawn center" along with
    // the unlisted ones.
    const Word words[] = {{0, "No effect"}, {1, "Teleport"},   {3, "Spawn left"},
                          {4, "Spawn right"}, {5, "Spawn top"}, {6, "Spawn bottom"}};
    // Callers add 1 in 64 bits, so a link of INT32_MAX arrives as 2147483648 and must be cut
    // before narrowing. Any number above 6 would do, as it matches no row. The low end needs no
    // cut, since the smallest sum is INT32_MIN + 1.
    int32_t value = n > 100 ? 100 : (int32_t)n;
    PickWord(text, value, words, "Spawn center");
}

void LiquidWord(char* text, int32_t kind) {
    // Blood is the one negative kind; 0 and unlisted numbers read "Clear".
    const Word words[] = {{-1, "Blood"}, {1, "Muddy"}, {2, "Toxic"}, {3, "Clone"}, {4, "Lava"}};
    PickWord(text, kind, words, "Clear");
}

// Words for the number in the link field. A type without a case leaves the text untouched.
void LinkText(char* text, const Trigger& t) {
    int32_t v = t.link;
    switch (t.type) {
        case TRIGGER_BREAKAWAY: {
            const Word words[] = {{0, "Solid"}, {2, "Shootable"}, {3, "Detailed"}};
            PickWord(text, v, words, "Non-solid");
            break;
        }
        case TRIGGER_COUNTER:
            // The sign picks the meaning and the magnitude is the number: -30 shows "Time (30)", 5
            // shows "Count (5)", and 0 counts as time. Both formats take the same 64-bit argument,
            // so they can share the call.
            snprintf(text, kLength, v <= 0 ? "Time (%lld)" : "Count (%lld)", Magnitude(v));
            break;
        case TRIGGER_DISPENSER:
            // The link's sign is the dispenser's start state and its magnitude is one more than
            // the number of spawns: 4 and -4 both show 3.
            snprintf(text, kLength, "Spawns: %lld", Magnitude(v) - 1);
            break;
        case TRIGGER_DOOR:
            // Two numbers are special kinds of door; for the others just the sign counts, with 0
            // moving up.
            if (v == 2 || v == 3) {
                Set(text, v == 2 ? "Closed deco" : "Open door");
            } else {
                Set(text, v < 0 ? "Move down" : "Move up");
            }
            break;
        case TRIGGER_ELEVATOR: {
            // Direction is in the sign and the style in the magnitude; 1 has no row because the
            // fallback already says "Move up".
            const Word words[] = {{-3, "Silent down"}, {-2, "Simple down"}, {-1, "Move down"},
                                  {2, "Simple up"},    {3, "Silent up"}};
            PickWord(text, v, words, "Move up");
            break;
        }
        case TRIGGER_ENVDAMAGE:
            // The link holds the material code itself here, whereas a hologram's option is stored
            // one higher.
            Edit_MaterialName(text, v);
            break;
        case TRIGGER_FADE: {
            const Word words[] = {{1, "Fade left"}, {2, "Fade right"}, {3, "Fade up"}, {4, "Fade down"}};
            PickWord(text, v, words, "No fade");
            break;
        }
        case TRIGGER_FENCE: {
            const Word words[] = {{1, "Up right"}, {2, "Up left"}};
            PickWord(text, v, words, "Normal");
            break;
        }
        case TRIGGER_FOCUS: {
            const Word words[] = {{1, "Pan right"}, {2, "Pan left"}, {3, "Pan up"}, {4, "Pan down"}};
            PickWord(text, v, words, "No pan");
            break;
        }
        case TRIGGER_FODDEROPT:
            if (v == 2) {
                Set(text, "Powertool");
            } else {
                // Tools are stored from 0 and shown from 1, so 0 reads "Tool #1". The sum is
                // widened first so that INT32_MAX cannot overflow.
                snprintf(text, kLength, "Tool #%lld", (long long)v + 1);
            }
            break;
        case TRIGGER_FORBID: {
            const Word words[] = {{2, "No: fodder"}, {3, "No: all"}};
            PickWord(text, v, words, "No: player");
            break;
        }
        case TRIGGER_GUNCLOSET:
            snprintf(text, kLength, "Guns 2-%d", v);
            break;
        case TRIGGER_HOLOGRAM: {
            const Word words[] = {{2, "Background"}, {3, "Foreground"}};
            PickWord(text, v, words, "Normal");
            break;
        }
        case TRIGGER_LAYER:
            // The sign is dropped, so frames 3 and -3 read the same.
            snprintf(text, kLength, "Frame: %lld", Magnitude(v));
            break;
        case TRIGGER_MANHOLE:
            // A manhole's link sign is its start state, so the effect comes from the magnitude: -2
            // and 2 both become 3, "Spawn left".
            SpawnWord(text, Magnitude(v) + 1);
            break;
        case TRIGGER_SPAWNER:
        case TRIGGER_SQUAD:
            // The sign is kept here, which lets a link of -1 become 0, "No effect".
            SpawnWord(text, (long long)v + 1);
            break;
        case TRIGGER_MONITOR: {
            const Word words[] = {{1, "VID: track"}, {2, "LRG: track"}, {3, "LRG: static"}, {4, "VID: entity"}};
            PickWord(text, v, words, "VID: static");
            break;
        }
        case TRIGGER_MUSIC: {
            const Word words[] = {{1, "Power down"}, {2, "Fade out"}};
            PickWord(text, v, words, "Instant cut");
            break;
        }
        case TRIGGER_QUAKE:
            snprintf(text, kLength, "Shake: %d", v);
            break;
        case TRIGGER_SFX: {
            const Word words[] = {{1, "Positioned"}, {2, "Voiceover"}};
            PickWord(text, v, words, "Global");
            break;
        }
        case TRIGGER_SHADOW: {
            const Word words[] = {{2, "Box from T-L"}, {3, "Box from T-R"}, {4, "Box from B-L"}, {5, "Box from B-R"}};
            // The size is tested in 64 bits before narrowing, and anything above 5 becomes 0,
            // "Round". A link of -3 reads as 3, "Box from T-R".
            PickWord(text, Magnitude(v) > 5 ? 0 : (int32_t)Magnitude(v), words, "Round");
            break;
        }
        case TRIGGER_TEXBLOCK:
        case TRIGGER_TICKER:
            snprintf(text, kLength, "Speed: %d", v);
            break;
        case TRIGGER_THEME: {
            const Word words[] = {{1, "Instant cut"}, {2, "Fast fade"}};
            PickWord(text, v, words, "Crossfade");
            break;
        }
        case TRIGGER_WATER:
        case TRIGGER_WATERBG:
        case TRIGGER_WATERFALL:
            // The three kinds of water share one set of liquid words, so a new liquid shows for
            // all of them.
            LiquidWord(text, v);
            break;
        case TRIGGER_WINDOW: {
            const Word words[] = {{1, "Simple ext."}, {2, "Parallax"}, {3, "Unbreakable"}};
            PickWord(text, v, words, "Normal");
            break;
        }
        default:
            break;
    }
}

// Words for the number in the extra field, the counterpart of LinkText; types without a case again
// leave the text alone.
void OptionText(char* text, const Trigger& t) {
    int32_t v = t.extra;
    switch (t.type) {
        case TRIGGER_BACKGROUND:
            snprintf(text, kLength, "Scroll: %d", v);
            break;
        case TRIGGER_BRICK:
        case TRIGGER_BRICK2: {
            const Word words[] = {{1, "Default"}, {2, "Metal"}, {3, "Plated metal"}, {4, "Solid layer"}, {5, "Layer"}};
            PickWord(text, v, words, "Non-solid");
            break;
        }
        case TRIGGER_DIALOGUE:
            // Players are stored from 0, so 0 reads "Player 1"; from 2 on the speaker is no
            // player.
            if (v < 2) {
                snprintf(text, kLength, "Player %lld", (long long)v + 1);
            } else {
                Set(text, "Non-player");
            }
            break;
        case TRIGGER_DISPENSER:
            // Zero stands for no limit, not for an empty dispenser.
            if (v == 0) {
                Set(text, "Infinite");
            } else {
                snprintf(text, kLength, "x %d", v);
            }
            break;
        case TRIGGER_DOORSTATE: {
            const Word words[] = {{1, "Bot. right"}, {2, "Top left"}, {3, "Top right"}};
            PickWord(text, v, words, "Bot. left");
            break;
        }
        case TRIGGER_EXIT:
        case TRIGGER_PORTAL: {
            // Corridor is the fallback, so it covers 1 as well as numbers outside the table.
            const Word words[] = {{0, "Exit field"}, {2, "Simple ext."}, {3, "Parallax"}};
            PickWord(text, v, words, "Corridor");
            break;
        }
        case TRIGGER_FAN:
            snprintf(text, kLength, "Speed: %d", v);
            break;
        case TRIGGER_FENCE:
        case TRIGGER_WINDOW: {
            const Word words[] = {{1, "Shaded"}, {2, "Background"}};
            PickWord(text, v, words, "Bright");
            break;
        }
        case TRIGGER_GUNCLOSET: {
            const Word words[] = {{1, "No heavy"}, {2, "Guns + gren"}};
            PickWord(text, v, words, "All guns");
            break;
        }
        case TRIGGER_HOLOGRAM:
            // The option is stored one above the material code: 1 becomes 0, "Concrete", and 0
            // becomes -1, "Unbreakable". INT32_MIN cannot be lowered without overflow, so it is
            // passed as it is and also ends as "Unbreakable".
            Edit_MaterialName(text, v == INT32_MIN ? v : v - 1);
            break;
        case TRIGGER_LAYER: {
            const Word words[] = {{2, "Shaded"}, {3, "Fullbright"}, {4, "Background"}};
            // The magnitude names the look, so -3 is "Fullbright" just like 3. The sign is a
            // separate choice, worded in Edit_OptionLabel as toggling off or using the next image.
            PickWord(text, Magnitude(v) > 4 ? 0 : (int32_t)Magnitude(v), words, "Bright");
            break;
        }
        case TRIGGER_MANHOLE:
        case TRIGGER_SQUAD:
        case TRIGGER_TEMPO:
            snprintf(text, kLength, "Pause: %d", v);
            break;
        case TRIGGER_SHADOW: {
            const Word words[] = {{1, "Cut bottom"}, {2, "Cut Top"}};
            PickWord(text, v, words, "No cut");
            break;
        }
        case TRIGGER_TEXTAG:
            // Layers are stored one higher to leave 0 for the default: 3 shows "Layer: 2".
            if (v > 0) {
                snprintf(text, kLength, "Layer: %d", v - 1);
            } else {
                Set(text, "Default");
            }
            break;
        case TRIGGER_WATERFALL: {
            const Word words[] = {{1, "Pour left"}, {2, "Pour right"}};
            PickWord(text, v, words, "Pour center");
            break;
        }
        default:
            break;
    }
}

// Shows what the link and option texts leave over. For most cases that is the raw link or extra
// field: a brick's option text names its material from extra, so its range comes from the link,
// while water names its liquid from the link and its tide from extra.
void SpecialText(char* text, const Trigger& t) {
    switch (t.type) {
        case TRIGGER_BACKGROUND:
            snprintf(text, kLength, "Cap: %d", t.link);
            break;
        case TRIGGER_BRICK:
        case TRIGGER_BRICK2:
            snprintf(text, kLength, "Range: %d", t.link);
            break;
        case TRIGGER_DIALOGUE:
            // A line number means something only when the level has messages to choose from.
            if (numMapMessages > 0) {
                snprintf(text, kLength, "Line #%d", t.link);
            } else {
                Set(text, "No lines");
            }
            break;
        case TRIGGER_FOCUS:
            snprintf(text, kLength, "Stop: %d", t.extra);
            break;
        case TRIGGER_MANHOLE:
        case TRIGGER_SQUAD:
            // Link and extra are both taken for these types, by the spawn effect and the pause, so
            // the burst comes from Map_FodderCount.
            snprintf(text, kLength, "Burst: %d", Map_FodderCount(t));
            break;
        case TRIGGER_ODOR:
            snprintf(text, kLength, "%d", t.extra);
            break;
        case TRIGGER_SOUND:
            snprintf(text, kLength, "Fade: %d", t.extra);
            break;
        case TRIGGER_WATER:
            snprintf(text, kLength, "Tide: %d", t.extra);
            break;
        default:
            break;
    }
}

// The level's first three background layers, one number each.
void LayerText(char* text, int32_t command) {
    // Layer commands run in blocks, one block per number and one command per layer within it. With
    // three layers, the fifth command is 4 past the start: 4 / 3 picks driftX and 4 % 3 picks
    // layer 1.
    int32_t row = (command - EDIT_CMD_LAYER_OFFSET) / EDIT_LAYER_ROWS;
    const MapLayer& layer = mapLayers[(command - EDIT_CMD_LAYER_OFFSET) % EDIT_LAYER_ROWS];
    // The order has to match the order of the command blocks, because the row indexes this array
    // directly.
    const int32_t numbers[4] = {layer.offset, layer.driftX, layer.driftY, layer.parallax};
    snprintf(text, kLength, "%d", numbers[row]);
}

void AssistText(char* text) {
    // Assists count from 1; 0 is none.
    int32_t k = mapAssist - 1;
    // A number beyond the loaded assists or beyond the array reads as none instead of being looked
    // up.
    if (mapAssist < 1 || k >= numEntityAssists || k >= ENTITY_MAX_ASSISTS) {
        Set(text, "NONE");
        return;
    }
    int32_t def = entityAssists[k].def;
    // The assist's definition is checked separately, since a valid assist slot may still name no
    // valid definition.
    CutName(text, G_ValidDef(def) ? entityDefs[def].name : "NONE", 11);
}

}  // namespace

// Takes the bare material code; callers whose field is stored one higher subtract first. Code -1
// and unlisted codes read "Unbreakable".
void Edit_MaterialName(char* text, int32_t code) {
    const Word words[] = {{-2, "Repeat"}, {0, "Concrete"}, {1, "Metal"},    {2, "Glass"},
                          {3, "Paper box"}, {4, "Electric"}, {5, "Combined"}};
    PickWord(text, code, words, "Unbreakable");
}

// Words a button of the selected trigger, or leaves the text alone when none is selected. The
// command matters only for types with more than one such button.
void Edit_OptionLabel(char* text, int32_t command) {
    const Trigger* selected = Edit_SelectedTriggerRecord();
    if (!selected) {
        return;
    }
    const Trigger& t = *selected;
    // These tell a type's buttons apart. A case tests for one of them and lets its else branch
    // serve the other commands.
    bool rowOne = command == EDIT_CMD_VALUE_OPTION;
    bool special = command == EDIT_CMD_VALUE_SPECIAL;
    // Zero counts as active for these types, as a link of 0 has no minus sign to turn it off.
    if (PlainStartType(t.type)) {
        Set(text, StartWord(t.link >= 0));
        return;
    }
    switch (t.type) {
        case TRIGGER_AMBIENT:
            if (rowOne) {
                Set(text, t.extra == 1 ? "Muted when off" : "Audible when off");
            } else {
                // Unlike the types above, an ambient with link 0 starts inactive.
                Set(text, t.link > 0 ? "Start active" : "Start inactive");
            }
            break;
        case TRIGGER_BREAKAWAY:
        case TRIGGER_ENVDAMAGE:
            Set(text, t.extra > 0 ? "Shaded" : "Bright");
            break;
        case TRIGGER_BRICK:
        case TRIGGER_BRICK2:
            // The direction is the sign of linkClass; link is already used for the range and extra
            // for the material.
            Set(text, t.linkClass < 0 ? "Elevate" : "Freefall");
            break;
        case TRIGGER_COOP1:
        case TRIGGER_COOP2:
        case TRIGGER_TERMINAL:
        case TRIGGER_TRIGGER:
            Set(text, t.link < 0 ? "Start off" : "Start on");
            break;
        case TRIGGER_DATABASE:
            Set(text, t.link == 1 ? "Achievement" : "Database");
            break;
        case TRIGGER_ELECYCLE:
            if (special) {
                // This names what the button does rather than a stored value.
                Set(text, "Clear entity");
            } else {
                Set(text, t.link < 0 ? "Move down" : "Move up");
            }
            break;
        case TRIGGER_FORBID:
            if (special) {
                // Extra holds two choices at once: a magnitude of 2 means guiding, and the sign is
                // the start state. So -2 reads "Guide player" here and "Start inactive" on the
                // other button.
                Set(text, t.extra == 2 || t.extra == -2 ? "Guide player" : "Block player");
            } else {
                Set(text, StartWord(t.extra > 0));
            }
            break;
        case TRIGGER_GAS:
            if (rowOne) {
                // Gas keeps its effect in extra and its start state in the link's sign, so the two
                // buttons read different fields.
                Set(text, t.extra == 1 ? "Lethal" : "Neutral");
            } else {
                Set(text, StartWord(t.link >= 0));
            }
            break;
        case TRIGGER_GUIDE:
        case TRIGGER_SCREEN:
            if (rowOne) {
                Set(text, t.extra > 0 ? "Face left" : "Face right");
            } else {
                Set(text, StartWord(t.link >= 0));
            }
            break;
        case TRIGGER_LAYER:
            // Only the sign of extra is read here; its magnitude is the look that OptionText
            // names.
            Set(text, t.extra > 0 ? "Toggle off" : "Use next image");
            break;
        case TRIGGER_MONITOR:
            Set(text, t.extra == 1 ? "No sound" : "Play sound");
            break;
        case TRIGGER_PLAYER:
            // The link's sign is the start state and extra is the player, stored from 0.
            if (command == EDIT_CMD_VALUE_LINK) {
                Set(text, StartWord(t.link >= 0));
            } else {
                snprintf(text, kLength, "Player %lld", (long long)t.extra + 1);
            }
            break;
        case TRIGGER_PLATFORM:
            // Here the roles are swapped: the link's sign is the direction, and the start state
            // sits in extra, where 0 means inactive.
            if (command == EDIT_CMD_VALUE_LINK) {
                Set(text, t.link >= 0 ? "Move right" : "Move left");
            } else {
                Set(text, StartWord(t.extra > 0));
            }
            break;
        case TRIGGER_RAIN:
            if (rowOne) {
                Set(text, t.extra > 0 ? "Background" : "Foreground");
            } else {
                Set(text, StartWord(t.link >= 0));
            }
            break;
        case TRIGGER_RELOCATE:
        case TRIGGER_TRANSFORM:
            // For these two types the player is in the link, again counted from 0.
            snprintf(text, kLength, "Player %lld", (long long)t.link + 1);
            break;
        case TRIGGER_SIGN:
            Set(text, t.link == 1 ? "Metal" : "Electric");
            break;
        case TRIGGER_TELEPORT:
            // The link is taken by the destination, so the start state is kept in extra.
            if (rowOne) {
                Set(text, StartWord(t.extra > 0));
            } else {
                TeleportLabel(text, t);
            }
            break;
        case TRIGGER_TEXBLOCK:
            if (special) {
                // Packed like the forbid trigger's extra: magnitude 2 is horizontal and the sign
                // is the start state, so -2 reads "Horizontal" and "Start inactive".
                Set(text, t.extra == 2 || t.extra == -2 ? "Horizontal" : "Vertical");
            } else {
                Set(text, StartWord(t.extra > 0));
            }
            break;
        case TRIGGER_TICKER:
            Set(text, t.extra > 0 ? "Start value" : "Target value");
            break;
        case TRIGGER_WATERFALL:
            // Link and extra already hold the liquid and the pouring side, so this choice is read
            // from number.
            Set(text, t.number > 0 ? "Background" : "Normal");
            break;
        default:
            break;
    }
}

// Fixed commands are settled in the switch; those that come in runs are sorted out by range after
// it. Trigger commands write nothing when no trigger is selected.
void Edit_ButtonValueText(char* text, const GuiItem& button) {
    int32_t command = button.param;
    const Trigger* t = Edit_SelectedTriggerRecord();
    switch (command) {
        case EDIT_CMD_VALUE_LINK:
            if (t) {
                LinkText(text, *t);
            }
            return;
        case EDIT_CMD_VALUE_OPTION:
            if (t) {
                OptionText(text, *t);
            }
            return;
        case EDIT_CMD_VALUE_NUMBER:
            if (t) {
                // The trigger's value is already text and is shown as stored.
                Set(text, t->value);
            }
            return;
        case EDIT_CMD_VALUE_SPECIAL:
            if (t) {
                SpecialText(text, *t);
            }
            return;
        case EDIT_CMD_MATERIAL:
            if (t) {
                int32_t material = Map_LayerMaterial(*t);
                // The layer's material is handled as one above the code, like a hologram's option,
                // with the same guard against lowering INT32_MIN.
                Edit_MaterialName(text, material == INT32_MIN ? material : material - 1);
            }
            return;
        case EDIT_CMD_FLOOR_STYLE:
            if (editSelLinedef >= 0 && editSelLinedef < MAP_MAX_LINEDEFS) {
                int32_t style = mapLinedefFloors[editSelLinedef];
                // A style number outside the loaded styles shows the name of style 0.
                Set(text, floorStyles[style >= 0 && style < numFloorStyles ? style : 0].name);
            }
            return;
        case EDIT_CMD_TAG_OR_FACE:
            // With no usable entity selected the button keeps the plain word; the index is checked
            // against both the count and the array.
            if (editEntitySelected && editSelEntity >= 0 && editSelEntity < numEntities && editSelEntity < ENTITY_MAX) {
                snprintf(text, kLength, "%d", G_FloatToInt(entities[editSelEntity].angle));
            } else {
                Set(text, "Angle");
            }
            return;
        case EDIT_CMD_MULTITAP_STEP:
            snprintf(text, kLength, "%d", editSelMultitap);
            return;
        case EDIT_CMD_ORDER_BACK:
        case EDIT_CMD_ORDER_FRONT:
            // Both order buttons show the polygon's own index.
            snprintf(text, kLength, "%d", editSelPolygon);
            return;
        case EDIT_CMD_FODDER_LIST:
            G_FodderName(text, mapFodderList);
            return;
        case EDIT_CMD_FODDER_SPEED:
            snprintf(text, kLength, "%d", mapFodderSpeed);
            return;
        case EDIT_CMD_THEME: {
            // The full theme name gets a buffer of its own size first, and only the copy for the
            // panel is shortened.
            char name[THEME_TEXT_LENGTH];
            G_ThemeName(name, themeCurrent);
            CutName(text, name, 11);
            return;
        }
        case EDIT_CMD_ASSIST:
            AssistText(text);
            return;
        default:
            break;
    }
    // The order of these tests matters. The later test against EDIT_CMD_LAYER_OFFSET has no upper
    // end, so placed first it would take the layer commands too and show "-1" for them.
    if (command >= EDIT_CMD_LAYER_OFFSET && command <= EDIT_CMD_LAYER_PARALLAX + EDIT_LAYER_ROWS - 1) {
        LayerText(text, command);
    } else if (command >= EDIT_CMD_FODDER_OPTION1 && command <= EDIT_CMD_FODDER_OPTION3) {
        char name[24];
        // Commands count up from the first option and the setting names from 1, so
        // EDIT_CMD_FODDER_OPTION1 reads "map_fodderopt1".
        snprintf(name, sizeof(name), "map_fodderopt%d", command - EDIT_CMD_FODDER_OPTION1 + 1);
        CutName(text, Cfg_GetString(name), 16);
    } else if (command >= EDIT_CMD_LAYER_OFFSET) {
        Set(text, "-1");
    } else {
        const MapPolygon* p = Edit_SelectedPolygonRecord();
        if (p) {
            // Anchors are shown from 1, so a cleared anchor of -1 reads 0. The sum is made in 64
            // bits because the stored anchor may be any number.
            snprintf(text, kLength, "%lld", (long long)p->anchor + 1);
        } else {
            Set(text, "-1");
        }
    }
}

PLIXO_GAME_END
