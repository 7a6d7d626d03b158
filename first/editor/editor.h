// The first game's own editor constants, entity and trigger fields and
// rules; editor/editor.h includes this header when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "frontend/gui.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

// The entity palette's room per category.
#define EDIT_PALETTE_SIZE 256

// The polygon panel's shade labels.
#define EDIT_POLYGON_SHADE_ON "*polyshade2"
#define EDIT_POLYGON_SHADE_OFF "*polyshade"

// The entity record's fields and the entity tools' rules.
inline int32_t Edit_DefThink(const EntityDef& d) { return d.stats[STAT_THINK]; }
inline int32_t Edit_DefIndex(const Entity& e) { return e.defIndex; }
inline uint8_t& Edit_Facing(Entity& e) { return e.facingLeft; }
inline uint8_t Edit_Facing(const Entity& e) { return e.facingLeft; }
// One start point.
inline int32_t Edit_PlayerSlot(const EntityDef&) { return 0; }
inline bool Edit_TriggerCarriesEntity(const Trigger& t) {
    return t.type == TRIGGER_FISHTANK || t.type == TRIGGER_GUIDE || t.type == TRIGGER_HOLOGRAM ||
           t.type == TRIGGER_MONITOR || t.type == TRIGGER_SPAWNER;
}
inline void Edit_TriggerEntityChanged(Trigger&, bool) {}
inline void Edit_BuildOptionGroups() {}
inline void Edit_AddEntityLinkRows(const Entity&) {}
// An entity placed with no type yet keeps the palette category it was
// placed from, 1..3, in its owner-definition field: an entity of the
// empty definition is never spawned from, and the save drops it.
inline int32_t& Edit_UntypedCategory(Entity& e) { return e.ownerDef; }
inline int32_t Edit_UntypedCategory(const Entity& e) { return e.ownerDef; }

// The menu page of the developer settings, and the trigger type list's print.
#define EDIT_DEVELOPER_PAGE 110
#define EDIT_COMPACT_TYPE_LIST 0

// The panel's room and its text fields.
#define EDIT_MAX_BUTTONS 96
#define EDIT_TEXT_FIELDS 31

// Button kinds of this game's own.
enum EditGameButtonKind {
    EDIT_KIND_BROWSE = 11,
    EDIT_KIND_NUDGE = 12,
};

// Text field numbers past the level settings.
#define EDIT_FIELD_LAYERS 15
#define EDIT_FIELD_TRIGGER 20
#define EDIT_FIELD_SAVEAS 21
#define EDIT_FIELD_MESSAGE0 22

// Commands of this game's own (their param; the GUI string keys of the
// buttons in brackets).
enum EditGameCommand {
    EDIT_CMD_FLOOR_CEILING = 351,     // "*floorceil"
    EDIT_CMD_PALETTE_ENTRY = 400,     // the kind of a palette entry
    EDIT_CMD_FACE = 410,              // "*entface", "*entaim"
    EDIT_CMD_FIT_TRIGGER = 417,       // "*normalize"
    EDIT_CMD_ORDER_FRONT = 418,       // "*polyfront", "*polyorder" up
    EDIT_CMD_ORDER_BACK = 419,        // "*polyback", "*polyorder" down
    EDIT_CMD_OFFSET_OR_OPTION = 420,  // "*polyoffs"; a trigger's option
    EDIT_CMD_SHADE_OR_VALUE = 428,    // "*polyshade", "*trigdef"
    EDIT_CMD_TARGET = 431,            // "*trigtarg"
    EDIT_CMD_TRIM_MESSAGES = 432,     // "*trigtrim"
    EDIT_CMD_SMALL_VALUE = 433,
    EDIT_CMD_LAYER_VALUE0 = 500,      // "*prop_bg1" .. "*prop_bg4" of layers 0..2
    EDIT_CMD_LAYER_VALUE_LAST = 511,
    EDIT_CMD_CENTRE = 671,            // "*prop_boot0"
};

// Arrows scroll the view, Alt+arrows nudge; End selects the exit it finds;
// F1 to F3 end the frame; Shift+Page Down moves a polygon to the front;
// Tab centres on a polygon's anchor; the start point may be the default
// entity of its category; P pastes a trigger with the pointer anywhere;
// one start point; the drug trip's shade from its second colour slot (the
// theme keeps two); saving and reloading stay on the layer page.
#define EDIT_ARROWS_SCROLL 1
#define EDIT_END_SELECTS_EXIT 1
#define EDIT_MODE_KEY_ENDS_FRAME 1
#define EDIT_PAGE_DOWN_TO_FRONT 1
#define EDIT_TAB_TO_ANCHOR 1
#define EDIT_START_POINT_AS_DEFAULT 1
#define EDIT_PASTE_TRIGGER_ANYWHERE 1
#define EDIT_START_POINTS 1
#define EDIT_TRIP_SHADE_SLOT 1
#define EDIT_STORE_LEAVES_LAYER_PAGE 0
// C steps a linedef's kind round floor, ceiling and their two others.
inline void Edit_StepLinedefKind(int32_t n) {
    int32_t& kind = mapLinedefKinds[n];
    kind = kind >= LINEDEF_MCEIL || kind < 0 ? LINEDEF_FLOOR : kind + 1;
}
inline Entity Edit_DefaultEntityOf(const Entity& e) { return e; }
// The drawing modes of a layer, the layers whose mode a button steps, the
// fodder rain's modes, the first fodder list ("none" is 0) and the first
// text field that a file list fills (the level's own name is typed).
#define EDIT_LAYER_MODES 4
#define EDIT_MODE_LAYERS EDIT_LAYER_ROWS
#define EDIT_FODDER_RAIN_MODES 3
#define EDIT_FODDER_LIST_NONE 0
#define EDIT_FIRST_FILE_FIELD EDIT_FIELD_NEXT

// Drawing.
inline void Edit_DrawPanelBox(int32_t x, int32_t y, int32_t w, int32_t h, bool fill) {
    GUI_DrawBox(x, y, w, h, fill, false);
}
inline void Edit_DrawPanelButton(const GuiItem& item) { GUI_DrawItem(item); }
// The status band is glass from end to end: the status starts near its
// left edge.
#define EDIT_STATUS_INSET 4
// The status band's region of its picture; texts in the GUI's white;
// hovered triggers' names dimmed, the lowest line 10 above the pointer;
// a moved vertex's line dimmed (the others bright); the magnifier's 56
// pixel block twice as large in a box of its own, gone while the pointer
// is over that box.
#define EDIT_STATUS_REGION 0.5f, 0.2f, 0.2f, 0.5f
#define EDIT_TEXTS_IN_WHITE_COLOUR 1
#define EDIT_HOVER_TRIGGER_LEVEL 0.5f
#define EDIT_HOVER_BASELINE 10
#define EDIT_VERTEX_MOVED_LEVEL 0.3f
#define EDIT_VERTEX_RESTING_LEVEL 0.9f
#define EDIT_MAGNIFIER_BLOCK 56
#define EDIT_MAGNIFIER_BOXED 1
#define EDIT_MAGNIFIER_X 669
#define EDIT_MAGNIFIER_Y 219
#define EDIT_MAGNIFIER_AREA_X 650
#define EDIT_MAGNIFIER_AREA_TOP 350
// The triggers whose value names an entity: their preview, and the hover
// label's value text (a sign's too).
inline bool Edit_TriggerShowsEntity(int32_t type) {
    return type == TRIGGER_FISHTANK || type == TRIGGER_GUIDE || type == TRIGGER_HOLOGRAM || type == TRIGGER_SPAWNER;
}
inline bool Edit_HoverShowsValue(int32_t type) { return Edit_TriggerShowsEntity(type) || type == TRIGGER_SIGN; }
inline bool Edit_PreviewHidden(const EntityDef& d) { return d.hidePreview != 0; }
// The number a delay, focus or pulse reads from its typed text.
inline int32_t& Edit_TypedNumber(Trigger& t) { return t.extra; }

// The first game's: the palette category (AI_LIST_ALIAS), left out of the
// palette (NOLIST), the facing locked (FX_NOFACE), the lock lifted all the
// same (AI_RANGE), whether it may turn at all (its sprite count: a
// definition without sprites turns only when it thinks) and no picture in
// the panel.
inline int32_t Edit_PaletteCategory(const EntityDef& d) { return d.stats[STAT_AI_LIST_ALIAS]; }
inline uint8_t Edit_PaletteHidden(const EntityDef& d) { return d.flags[DEF_NOLIST]; }
inline uint8_t Edit_FaceLock(const EntityDef& d) { return d.flags[DEF_FX_NOFACE]; }
inline int32_t Edit_FaceLockOverride(const EntityDef& d) { return d.stats[STAT_AI_RANGE]; }
inline int32_t Edit_FacingAllowed(const EntityDef& d) { return d.spriteCount; }
inline uint8_t Edit_HidePreview(const EntityDef& d) { return d.hidePreview; }

// The trigger type list's layout.
#define EDIT_TYPE_LIST_TOP 132
#define EDIT_TYPE_LIST_STEP 19
#define EDIT_TYPE_LIST_COLUMN 100
#define EDIT_TYPE_LIST_BOTTOM 18

// A value one step (step x direction) on for a trigger of the type: mode
// 1 toggles between 0 and 1, a negative mode negates, else the value
// steps within lowest..highest, a fan's or forbid's negative value within
// the mirrored range; without zeroAllowed a result nearer 0 than a step
// becomes the step. An empty range keeps the value.
int32_t Edit_StepValue(int32_t type, int32_t value, int32_t step, int32_t direction, int32_t lowest,
                       int32_t highest, int32_t mode, bool zeroAllowed);
// The members of a fodder list (0..15) as labels: wide on the trigger
// panel, narrow (with descriptions) on the properties page.
void Edit_FodderListPanel(int32_t list, bool wide);
// The selected fan's wheel in the preview box.
void Edit_DrawFanWheel();

// The trigger type whose link names a level message.
#define EDIT_MESSAGE_TRIGGER TRIGGER_INFOCOMP
// The first game pastes a polygon at the front.
#define EDIT_PASTE_BEHIND_SELECTION 0
// A new polygon shows the editor's default texture.
inline int32_t Edit_NewPolygonTexture() { return glTextureBase; }
// The first game keeps a kind per linedef and no floor style.
inline void Edit_ClearLinedefStyle(int32_t n) { mapLinedefKinds[n] = 0; }
inline void Edit_CopyLinedefStyle(int32_t to, int32_t from) { mapLinedefKinds[to] = mapLinedefKinds[from]; }
inline void Edit_ClearTriggerValues(Trigger& t) { t = G_ClearTrigger(t); }
inline void Edit_ApplyTriggerDefaults(Trigger& t) { t = G_CopyTriggerDefaults(t, t.type); }
// Whether the trigger may be the target of a link made with L.
bool Edit_IsLinkTarget(int32_t trigger);
// The first game's entities name no trigger.
inline void Edit_RenumberEntityTriggerLinks(int32_t) {}

PLIXO_GAME_END
