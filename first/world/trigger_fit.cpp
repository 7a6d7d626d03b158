// The size rules of the first game's trigger types: the map build fits
// every trigger's box to its type before it makes the trigger's machine,
// and the editor applies the same rules, with a few of its own.
#include "editor/editor.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"

// Edit_FitTriggerBounds resizes one trigger's box in place: FitFixed settles the types with a
// single size, and the second switch handles those whose size depends on link, extra, the present
// box or the editor. The left edge never moves. Standing shapes keep their bottom edge yMin and
// hanging ones their top edge yMax, so a placed machine stays on its floor or ceiling line. The
// width, height and centre fields of the trigger are not updated here.
PLIXO_GAME_BEGIN

namespace {

void SetWidth(Trigger* t, int32_t width) {
    // Added in 64 bits and then saturated, because a coordinate near the int32_t limit would
    // overflow in a plain sum.
    t->xMax = G_SaturateInt((int64_t)t->xMin + width);
}

void HeightFromBottom(Trigger* t, int32_t height) {
    t->yMax = G_SaturateInt((int64_t)t->yMin + height);
}

void HeightFromTop(Trigger* t, int32_t height) {
    // With yMax 512 and height 32 the bottom edge moves to 480.
    t->yMin = G_SaturateInt((int64_t)t->yMax - height);
}

void StandOnBottom(Trigger* t, int32_t width, int32_t height) {
    SetWidth(t, width);
    HeightFromBottom(t, height);
}

void HangFromTop(Trigger* t, int32_t width, int32_t height) {
    SetWidth(t, width);
    HeightFromTop(t, height);
}

int64_t Width(const Trigger& t) {
    // The distance between two int32_t edges can need 64 bits. It is negative when the edges are
    // swapped, and the minimums in FitCells and HoldWidth then take over.
    return (int64_t)t.xMax - (int64_t)t.xMin;
}

int64_t Height(const Trigger& t) {
    return (int64_t)t.yMax - (int64_t)t.yMin;
}

// Whole cells of 68 by 64 above the bottom left corner, at least one.
void FitCells(Trigger* t) {
    // Part cells are cut off: a box 200 wide and 100 high becomes two columns by one row, 136 by
    // 64.
    int64_t columns = Width(*t) / 68;
    int64_t rows = Height(*t) / 64;
    SetWidth(t, G_SaturateInt(68 * (columns < 1 ? 1 : columns)));
    HeightFromBottom(t, G_SaturateInt(64 * (rows < 1 ? 1 : rows)));
}

void HoldWidth(Trigger* t, int32_t least, int32_t most) {
    int64_t width = Width(*t);
    // The cast loses nothing, as the value already lies between least and most. For a platform, 20
    // becomes 32, 300 becomes 128 and 70 stays.
    SetWidth(t, (int32_t)(width < least ? least : width > most ? most : width));
}

// The editor sizes these by the picture their value names, hanging from
// the top. A name without a picture keeps the box.
void FitTexture(Trigger* t) {
    int32_t texture = GL_FindTexture(t->value);
    if (texture < 0 || texture >= numGlTextures) {
        return;
    }
    const ImageRecord& image = glTextures[texture];
    // An empty picture would collapse the box to nothing.
    if (image.width <= 0 || image.height <= 0) {
        return;
    }
    HangFromTop(t, (int32_t)image.width, (int32_t)image.height);
}

// The rules of the types with one fixed size.
bool FitFixed(Trigger* t) {
    // True means the box is finished and the caller stops, so a type listed here never reaches the
    // caller's own switch.
    switch (t->type) {
        case TRIGGER_CLOCK:
            HangFromTop(t, 48, 48);
            return true;
        case TRIGGER_SCREEN:
            HangFromTop(t, 256, 192);
            return true;
        case TRIGGER_DOOR:
            StandOnBottom(t, 16, 128);
            return true;
        case TRIGGER_DOORSTATE:
            StandOnBottom(t, 32, 32);
            return true;
        case TRIGGER_FISHTANK:
            StandOnBottom(t, 64, 128);
            return true;
        case TRIGGER_INFOCOMP:
        case TRIGGER_TELEPORT:
            StandOnBottom(t, 64, 112);
            return true;
        case TRIGGER_LOCK:
            StandOnBottom(t, 64, 96);
            return true;
        case TRIGGER_SIGN:
            HangFromTop(t, 128, 32);
            return true;
        case TRIGGER_TRIGGER:
            StandOnBottom(t, 64, 80);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Edit_FitTriggerBounds(int32_t index) {
    if (index < 0 || index >= numMapTriggers || index >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger* t = &mapTriggers[index];
    if (FitFixed(t)) {
        return;
    }
    switch (t->type) {
        case TRIGGER_BRICK:
            // Outside the editor the box stays as the level stores it.
            if (editActive && t->extra <= 3) {
                FitTexture(t);
            }
            break;
        case TRIGGER_BREAKAWAY:
        case TRIGGER_ENVDAMAGE:
        case TRIGGER_TEXBLOCK:
            if (editActive) {
                FitTexture(t);
            }
            break;
        case TRIGGER_COUNTER:
        case TRIGGER_UNLINKED_TERMINAL:
            FitCells(t);
            break;
        case TRIGGER_MONITOR:
            // These two links take the same size as TRIGGER_SCREEN.
            if (t->link == 2 || t->link == 3) {
                HangFromTop(t, 256, 192);
            } else {
                FitCells(t);
            }
            break;
        case TRIGGER_ELEVATOR:
            // Only widens: 48 becomes 64, while 100 stays.
            if (Width(*t) < 64) {
                SetWidth(t, 64);
            }
            break;
        case TRIGGER_EXIT:
            // An exit with link 0 is a zone that works by touch, so it keeps the box it was drawn
            // with. The others wait for the use key and get a fixed size.
            if (t->link != 0) {
                StandOnBottom(t, 128, 128);
            }
            break;
        case TRIGGER_FORCEWALL:
            // The longer side is kept as the wall's length: 200 by 100 becomes 200 by 32, and a
            // square of 100 becomes 32 by 100.
            if (Width(*t) > Height(*t)) {
                HeightFromTop(t, 32);
            } else {
                SetWidth(t, 32);
            }
            break;
        case TRIGGER_HOLOGRAM:
            if (t->link == 0 || editActive) {
                StandOnBottom(t, 64, 128);
            }
            break;
        case TRIGGER_PLATFORM:
            HoldWidth(t, 32, 128);
            HeightFromBottom(t, 16);
            break;
        case TRIGGER_SOUND:
            // The editor's fit toggles whether the sound starts on.
            if (editActive) {
                // Unlike the size rules, this gives a new result at each call: 1 becomes -1, and
                // anything else becomes 1.
                t->link = t->link == 1 ? -1 : 1;
            }
            break;
        case TRIGGER_TERMINAL:
            if (t->link == 0 && editActive) {
                StandOnBottom(t, 80, 64);
            } else {
                StandOnBottom(t, 64, 112);
            }
            break;
        case TRIGGER_TICKER:
            if (t->extra > 0) {
                HangFromTop(t, 48, 48);
            } else {
                StandOnBottom(t, 65, 64);
            }
            break;
        case TRIGGER_WINDOW:
            HoldWidth(t, 128, 1024);
            HeightFromBottom(t, 128);
            break;
        default:
            break;
    }
}

PLIXO_GAME_END
