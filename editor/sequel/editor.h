// The sequel's own editor constants, entity and trigger fields and rules;
// editor/editor.h includes this header when PLIXO_GAME is 2.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

#include "frontend/gui.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

// The entity palette's room per category.
#define EDIT_PALETTE_SIZE 4096

// The polygon panel's shade labels.
#define EDIT_POLYGON_SHADE_ON "*polyshade1"
#define EDIT_POLYGON_SHADE_OFF "*polyshade0"

// The entity record's fields and the entity tools' rules.
inline int32_t Edit_DefThink(const EntityDef& d) { return d.thinkKind; }
inline int32_t Edit_DefIndex(const Entity& e) { return e.def; }
inline uint8_t& Edit_Facing(Entity& e) { return e.facing; }
inline uint8_t Edit_Facing(const Entity& e) { return e.facing; }
inline int32_t Edit_PlayerSlot(const EntityDef& d) { return d.playerSlot; }
inline bool Edit_TriggerCarriesEntity(const Trigger& t) {
    return t.type < TRIGGER_TYPE_COUNT && triggerTypes[t.type].entityValue;
}
// A guide given another entity starts over with its first option.
inline void Edit_TriggerEntityChanged(Trigger& t, bool keepOption) {
    if (t.type == TRIGGER_GUIDE && !keepOption) {
        t.extra = 0;
    }
}
// The fodder-option groups follow the palette.
void Edit_BuildOptionGroups();
// The link to a trigger an entity names, under its panel.
void Edit_AddEntityLinkRows(const Entity& record);

// The menu page of the developer settings, and the trigger type list's print.
#define EDIT_DEVELOPER_PAGE 108
#define EDIT_COMPACT_TYPE_LIST 1

// The panel's room and its text fields.
#define EDIT_MAX_BUTTONS 196
#define EDIT_TEXT_FIELDS 48

// Button kinds of this game's own.
enum EditGameButtonKind {
    EDIT_KIND_BROWSE = 17,
    EDIT_KIND_NUDGE = 18,
};

// Text field numbers past the level settings.
#define EDIT_FIELD_LAYERS 31
#define EDIT_FIELD_TRIGGER 37
#define EDIT_FIELD_SAVEAS 38
#define EDIT_FIELD_MESSAGE0 39

// Commands of this game's own (their param; the GUI string keys of the
// buttons in brackets).
enum EditGameCommand {
    EDIT_CMD_CEILING = 351,           // "*ceil", "*floor"
    EDIT_CMD_FLOOR_STYLE = 352,       // "*floorstyle"
    EDIT_CMD_TAG_OR_FACE = 410,       // "*polytag", "*entface", "*entaim"
    EDIT_CMD_ANGLE_OR_FIT = 417,      // "*polyangle", "*normalize"
    EDIT_CMD_ORDER_BACK = 418,        // "*polyorder", "*polyback"
    EDIT_CMD_ORDER_FRONT = 419,       // "*polyorder", "*polyfront"
    EDIT_CMD_OFFSET_OR_UNLINK = 420,  // "*polyoffs", "*entlink"
    EDIT_CMD_SHADE = 428,             // "*polyshade0", "*polyshade1"
    EDIT_CMD_VALUE_LINK = 431,        // the selected trigger's value rows ("*trigtarg")
    EDIT_CMD_VALUE_OPTION = 432,
    EDIT_CMD_VALUE_NUMBER = 433,
    EDIT_CMD_VALUE_SPECIAL = 434,
    EDIT_CMD_TRIM_MESSAGES = 435,     // "*trigtrim"
    EDIT_CMD_MATERIAL = 436,          // a layer trigger's material
    EDIT_CMD_LAYER_OFFSET = 500,      // "*prop_bg2": + the layer row 0..2
    EDIT_CMD_LAYER_DRIFT_X = 503,     // "*prop_bg3"
    EDIT_CMD_LAYER_DRIFT_Y = 506,     // "*prop_bg4"
    EDIT_CMD_LAYER_PARALLAX = 509,    // "*prop_bg1"
    EDIT_CMD_ASSIST = 671,            // "*prop_assist"
    EDIT_CMD_CENTRE = 672,            // "*prop_boot0"
    EDIT_CMD_FODDER_OPTION1 = 673,    // "*prop_tool1" .. "*prop_tool3"
    EDIT_CMD_FODDER_OPTION3 = 675,
};

// The keys: the arrows nudge; End only shows the exit; F1 to F3 leave the
// frame going; Shift+Page Down moves a polygon back; Tab centres on a
// polygon's first point; two start points, neither a default entity; P pastes a
// trigger only over the map view; the drug trip's shade from its third
// colour slot; saving and reloading go back to the first properties page.
#define EDIT_ARROWS_SCROLL 0
#define EDIT_END_SELECTS_EXIT 0
#define EDIT_MODE_KEY_ENDS_FRAME 0
#define EDIT_PAGE_DOWN_TO_FRONT 0
#define EDIT_TAB_TO_ANCHOR 0
#define EDIT_START_POINT_AS_DEFAULT 0
#define EDIT_PASTE_TRIGGER_ANYWHERE 0
#define EDIT_START_POINTS 2
#define EDIT_TRIP_SHADE_SLOT 2
#define EDIT_STORE_LEAVES_LAYER_PAGE 1
// C switches a linedef between floor and ceiling.
inline void Edit_StepLinedefKind(int32_t n) { mapLinedefKinds[n] = mapLinedefKinds[n] ? 0 : 1; }
// A default entity links to nothing.
inline Entity Edit_DefaultEntityOf(const Entity& e) {
    Entity copy = e;
    copy.link = 0;
    return copy;
}
// The drawing modes of a layer, the layers whose mode a button steps, the
// fodder rain's modes, the first fodder list ("none" is -1) and the first
// text field that a file list fills.
#define EDIT_LAYER_MODES 6
#define EDIT_MODE_LAYERS MAP_MAX_LAYERS
#define EDIT_FODDER_RAIN_MODES 4
#define EDIT_FODDER_LIST_NONE (-1)
#define EDIT_FIRST_FILE_FIELD EDIT_FIELD_FILE

// Drawing.
inline void Edit_DrawPanelBox(int32_t x, int32_t y, int32_t w, int32_t h, bool fill) { GUI_DrawBox(x, y, w, h, fill); }
inline void Edit_DrawPanelButton(const GuiItem& item) { GUI_DrawItem(item, false); }
#define EDIT_STATUS_REGION 0.0f, 0.0f, 1.0f, 1.0f
// The band stretches its whole picture across the screen, the light rim of
// each end to some 30 units: the status stands on the glass between them.
#define EDIT_STATUS_INSET 32
#define EDIT_TEXTS_IN_WHITE_COLOUR 0
#define EDIT_HOVER_TRIGGER_LEVEL 1.0f
#define EDIT_HOVER_BASELINE 9
#define EDIT_VERTEX_MOVED_LEVEL 0.9f
#define EDIT_VERTEX_RESTING_LEVEL 0.3f
// The magnifier's 76 pixel block twice as large, moved to the left while
// the pointer is over its place.
#define EDIT_MAGNIFIER_BLOCK 76
#define EDIT_MAGNIFIER_BOXED 0
#define EDIT_MAGNIFIER_X 648
#define EDIT_MAGNIFIER_Y 200
#define EDIT_MAGNIFIER_AREA_X 648
#define EDIT_MAGNIFIER_AREA_TOP 352
// The triggers whose value names an entity: their preview, and the hover
// label's value text.
inline bool Edit_TriggerShowsEntity(int32_t type) {
    return type >= 0 && type < TRIGGER_TYPE_COUNT && triggerTypes[type].entityValue;
}
inline bool Edit_HoverShowsValue(int32_t type) { return Edit_TriggerShowsEntity(type); }
inline bool Edit_PreviewHidden(const EntityDef& d) { return d.dynamicSprites != 0; }
// The number a delay, focus or pulse reads from its typed text.
inline int32_t& Edit_TypedNumber(Trigger& t) { return t.type == TRIGGER_FOCUS ? t.number : t.extra; }

// The definition values the palette and the placement read, each kept in
// the field of the script word that sets it: the palette category 1..3
// (AI_LIST_ALIAS; others count as none), the fodder-option group 1..2
// (AI_FODDER_OPTION), left out of the palette (NOLIST), the facing locked
// (FX_NOFACE) and the lock lifted all the same (AI_RANGE).
inline int32_t Edit_PaletteCategory(const EntityDef& d) { return d.values[DV_AI_LIST_ALIAS]; }
inline int32_t Edit_OptionGroup(const EntityDef& d) { return d.values[DV_AI_FODDER_OPTION]; }
inline uint8_t Edit_PaletteHidden(const EntityDef& d) { return d.noList; }
inline uint8_t Edit_FaceLock(const EntityDef& d) { return d.flags[DF_FX_NOFACE]; }
inline int32_t Edit_FaceLockOverride(const EntityDef& d) { return d.values[DV_AI_RANGE]; }
// An entity placed with no type yet (the empty definition) keeps the
// palette category it was placed from, 1..3, in its launcher field: such an
// entity is never launched, and the save drops it.
inline int32_t& Edit_UntypedCategory(Entity& e) { return e.launcherDef; }
inline int32_t Edit_UntypedCategory(const Entity& e) { return e.launcherDef; }

// The trigger type list's layout.
#define EDIT_TYPE_LIST_TOP 138
#define EDIT_TYPE_LIST_STEP 16
#define EDIT_TYPE_LIST_COLUMN 77
#define EDIT_TYPE_LIST_BOTTOM 10

// A row's next value: mode 1 toggles, 2 negates, 3 steps within
// minimum..maximum (a negative value of a positive range steps in
// magnitude; noZero skips 0); an empty range changes nothing.
int32_t Edit_StepValue(int32_t value, int32_t step, int32_t minimum, int32_t maximum, int32_t mode,
                       int32_t noZero);
// The members of a fodder list as labels of the trigger panel.
void Edit_FodderListPanel(int32_t list);

// The trigger type whose link names a level message.
#define EDIT_MESSAGE_TRIGGER TRIGGER_DIALOGUE
// A pasted polygon goes just behind the selected one.
#define EDIT_PASTE_BEHIND_SELECTION 1
// A new polygon shows the base texture; a linedef keeps a kind and a floor
// style.
inline int32_t Edit_NewPolygonTexture() { return glBaseTexture; }
inline void Edit_ClearLinedefStyle(int32_t n) {
    mapLinedefKinds[n] = 0;
    mapLinedefFloors[n] = 0;
}
inline void Edit_CopyLinedefStyle(int32_t to, int32_t from) {
    mapLinedefKinds[to] = mapLinedefKinds[from];
    mapLinedefFloors[to] = mapLinedefFloors[from];
}
inline void Edit_ClearTriggerValues(Trigger& t) { G_ClearTrigger(&t); }
inline void Edit_ApplyTriggerDefaults(Trigger& t) { G_CopyTriggerDefaults(&t, t, t.type); }
// After trigger removed was deleted: the entities' links follow it.
void Edit_RenumberEntityTriggerLinks(int32_t removed);

PLIXO_GAME_END
