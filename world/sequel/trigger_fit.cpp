// The size rules of trigger types: the map build fits each trigger's box
// to its type; the editor applies the same rules, and more, while it runs.
#include <cmath>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// A grid of 68 by 64 cells above the bottom-left corner, at least one cell.
void FitCells(Trigger* t) {
    int32_t columns = (t->xMax - t->xMin) / 68;
    int32_t rows = (t->yMax - t->yMin) / 64;
    t->xMax = t->xMin + 68 * (columns < 1 ? 1 : columns);
    t->yMax = t->yMin + 64 * (rows < 1 ? 1 : rows);
}

void FitAboveBottom(Trigger* t, int32_t width, int32_t height) {
    t->xMax = t->xMin + width;
    t->yMax = t->yMin + height;
}

void FitBelowTop(Trigger* t, int32_t width, int32_t height) {
    t->xMax = t->xMin + width;
    t->yMin = t->yMax - height;
}

// The type's default size, for fixed-size types or in the editor.
void FitDefault(Trigger* t) {
    const TriggerType& type = triggerTypes[t->type];
    if (!editActive && !type.fixedSize) {
        return;
    }
    if (type.defaults.width > 0) {
        t->xMax = t->xMin + type.defaults.width;
    }
    if (type.defaults.height > 0) {
        t->yMax = t->yMin + type.defaults.height;
    } else if (type.defaults.height < 0) {
        t->yMin = t->yMax + type.defaults.height;
    }
}

// The editor sizes these by the texture their value names, hanging from
// the top-left corner. A texture of no size (not loaded) keeps the box: a
// collapsed one would be dropped on the next load.
void FitTexture(Trigger* t) {
    int32_t texture = GL_GetTexture(t->value, false, false, false);
    if (texture < 0 || texture >= numGlTextures) {
        return;
    }
    int32_t width = (int32_t)glTextures[texture].width;
    int32_t height = (int32_t)glTextures[texture].height;
    if (width <= 0 || height <= 0) {
        return;
    }
    FitBelowTop(t, width, height);
}

// The editor sizes these by the entity they carry: twice its width, raised
// to a power of two, and its body's height, above the bottom-left corner.
void FitEntity(Trigger* t) {
    int32_t def = t->number;
    if (!G_ValidDef(def)) {
        return;
    }
    const Entity& e = entityTemplates[def];
    float width = G_ClampFloat(e.width, 0.0f, 65536.0f);
    float height = G_ClampFloat(e.height, 0.0f, 65536.0f);
    int32_t w = G_NextPowerOfTwo(2 * (int32_t)width, 32);
    float k = height == width ? 1.0f : 2.0f;
    FitAboveBottom(t, w, (int32_t)(k * width + height));
}

}  // namespace

void Edit_FitTriggerBounds(int32_t trigger) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    if (t->type >= TRIGGER_TYPE_COUNT) {
        return;
    }
    int32_t width = t->xMax - t->xMin;
    int32_t height = t->yMax - t->yMin;
    switch (t->type) {
        case TRIGGER_BREAKAWAY:
        case TRIGGER_BRICK:
        case TRIGGER_ENVDAMAGE:
        case TRIGGER_TEXBLOCK:
            // A brick of a layer kind (4 and 5) is no texture.
            if (editActive && (t->type != TRIGGER_BRICK || t->extra <= 3)) {
                FitTexture(t);
            }
            break;
        case TRIGGER_BRICK2:
        case TRIGGER_FAN:
        case TRIGGER_GUIDE:
            if (editActive) {
                FitEntity(t);
            }
            break;
        case TRIGGER_COUNTER:
        case TRIGGER_TICKER:
            FitCells(t);
            break;
        case TRIGGER_MONITOR:
            if (t->link == 2 || t->link == 3) {
                FitBelowTop(t, 256, 192);
            } else {
                FitCells(t);
            }
            break;
        case TRIGGER_SCREEN:
            FitBelowTop(t, 256, 192);
            break;
        case TRIGGER_ELECYCLE:
        case TRIGGER_ELEVATOR:
            if (fabsf((float)t->xMax - (float)t->xMin) < 64.0f) {
                t->xMax = t->xMin + 64;
            }
            break;
        case TRIGGER_EXIT:
            if (t->extra != 0) {
                FitAboveBottom(t, 128, 128);
            }
            break;
        case TRIGGER_FORCEWALL:
            if (width > height) {
                t->yMin = t->yMax - 32;
            } else {
                t->xMax = t->xMin + 32;
            }
            break;
        case TRIGGER_HOLOGRAM:
            if (t->link == 0 || editActive) {
                FitAboveBottom(t, 64, 128);
            }
            break;
        case TRIGGER_PLATFORM:
            FitAboveBottom(t, G_ClampInt(width, 32, 128), 16);
            break;
        case TRIGGER_SHADOW:
            if (t->link >= -1 && t->link <= 1) {
                const Trigger& defaults = triggerTypes[t->type].defaults;
                FitAboveBottom(t, width > defaults.width ? width : defaults.width,
                               height > defaults.height ? height : defaults.height);
            }
            break;
        case TRIGGER_TERMINAL:
            if (editActive && t->link == 0) {
                FitAboveBottom(t, 80, 64);
            } else {
                FitAboveBottom(t, 64, 112);
            }
            break;
        default:
            FitDefault(t);
            break;
    }
}

PLIXO_GAME_END
