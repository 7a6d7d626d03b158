// The developer-mode level editor.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <initializer_list>

#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "world/map.h"

// Each game's own constants, records' fields and rules of the editor.
#if PLIXO_GAME == 1
#include "first/editor/editor.h"
#else
#include "editor/sequel/editor.h"
#endif

PLIXO_GAME_BEGIN

#define EDIT_MAX_TEXTURES 256

// The editor is on (developer mode).
extern uint8_t editActive;

// The editor's texture palette: texture slots in the order shown.
extern int32_t editTextures[EDIT_MAX_TEXTURES];
extern int32_t numEditTextures;

// ---------------------------------------------------------------------------
// The entity tools' per-game records and rules
// ---------------------------------------------------------------------------

// The entity palette: per category, definition indexes sorted by name; a
// category past its room warns once and takes no more.
#define EDIT_PALETTE_LISTS 4
extern int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
extern int32_t editPaletteCounts[EDIT_PALETTE_LISTS];
// The command of the entity panel's turn and aim buttons.
#define EDIT_CMD_ENTITY_TURN 410
// The polygon panel's offset and shade buttons.
#define EDIT_CMD_POLYGON_OFFSET 420
#define EDIT_CMD_POLYGON_SHADE 428
// Each game's own rows of the polygon panel (beside the shade) and of the
// linedef panel (its kind, while it is not being drawn).
void Edit_AddPolygonFlagButtons(const MapPolygon& p);
void Edit_AddLinedefKindButtons(int32_t linedef);

// The entity grid learns where an entity the editor placed or moved stands.
inline void Edit_EntityPlaced(int32_t index) { G_UpdateEntityCell(index); }
// An item, or an entity of no type yet placed as one; a gun that aims but
// does not move.
bool Edit_IsItemEntity(const Entity& e);
bool Edit_IsFreeAimer(const Entity& e);
// The label of the entity panel's turn button for a single entity:
// "*entaim" (an arrow pair), "*entface", or null for none.
const char* Edit_EntityTurnButton(const EntityDef& def, const Entity& record);

// ---------------------------------------------------------------------------
// Editor state
// ---------------------------------------------------------------------------

// Modes. 110 is no mode of its own: it opens the developer settings page.
#define EDIT_MODE_OBJECTS 100
#define EDIT_MODE_POLYGONS 101
#define EDIT_MODE_PROPERTIES 102
#define EDIT_MODE_FILES 103
#define EDIT_MODE_SAVEAS 104
#define EDIT_MODE_DEVMENU 110

// What the editor itself lets a level hold (the tables hold more, for what
// the map build generates).
#define EDIT_MAX_ENTITIES 256
#define EDIT_MAX_LINEDEFS MAP_FILE_LINEDEFS
#define EDIT_MAX_TRIGGERS MAP_FILE_TRIGGERS
#define EDIT_MAX_POLYGONS MAP_FILE_POLYGONS

#define EDIT_MAX_GROUP 256
#define EDIT_MAX_HOVER_TRIGGERS 4
#define EDIT_STATUS_LENGTH 128
#define EDIT_FIELD_LENGTH 64
// What a text field keeps of typed or stored text.
#define EDIT_FIELD_CHARS 63
#define EDIT_MAX_FILES 512
#define EDIT_FILE_NAME_LENGTH 128

// The map view lies above the panel strip: pointer y of 201 or more.
#define EDIT_PANEL_TOP 200
// The persistent buttons' column: a click left of it drops the selections.
#define EDIT_BASE_COLUMN_RIGHT 150
// Snapping grid, and the pick radii of a press and of the hover.
#define EDIT_GRID 16
#define EDIT_PICK_RADIUS 12.0f
#define EDIT_HOVER_RADIUS 24.0f

// Button kinds: size, drawing and behaviour (kinds 713 and above are texts
// that are never hovered or pressed); the browse and nudge kinds are each
// game's own.
enum EditButtonKind {
    EDIT_KIND_PLAIN = 0,
    EDIT_KIND_STEP_DOWN = 3,
    EDIT_KIND_STEP_UP = 4,
    EDIT_KIND_TEXT_FIELD = 7,
    EDIT_KIND_MODE = 8,
    EDIT_KIND_HEADER = 9,
    EDIT_KIND_PALETTE = 400,
    EDIT_KIND_MULTITAP_LIST = 415,
    EDIT_KIND_TEXTURE_LIST = 427,
    EDIT_KIND_TRIGGER_TYPE_LIST = 429,
    EDIT_KIND_VALUE_LABEL = 713,
    EDIT_KIND_LAYER_LABEL = 714,
    EDIT_KIND_TITLE = 715,
    EDIT_KIND_LABEL = 718,
};

// Text field numbers: the level settings, then (each game's own numbers)
// the layer pictures, the selected trigger's text, the save-as name and the
// eight lines of a message trigger's message.
#define EDIT_FIELD_TITLE 0
#define EDIT_FIELD_FILE 1
#define EDIT_FIELD_NEXT 2
#define EDIT_FIELD_SEQUENCE 3
#define EDIT_FIELD_MUSIC 4
#define EDIT_FIELD_LAYER0 5

// Commands of the panels' buttons (their param; the GUI string keys of the
// buttons in brackets). A mode button carries its EDIT_MODE_*, a browse
// button, a layer's "DEL" and the file list's entries the text field
// (EDIT_FIELD_*) they fill, a palette entry its definition, and a layer's
// drawing-mode button the layer as 0 or less.
// The numbers both games give the same command; each game's header has
// its own.
enum EditCommand {
    EDIT_CMD_STATISTICS = 102,        // "*stat_stat", "*stat_prev"
    EDIT_CMD_LAYER_PAGE = 105,        // "*prop_morelayers", "*prop_backprop"
    EDIT_CMD_SAVE = 202,              // also the save-as prompt's button
    EDIT_CMD_LOAD = 203,
    EDIT_CMD_CLEAR = 204,             // "*prop_boot1"
    EDIT_CMD_PLAY = 205,
    EDIT_CMD_UNLINK_FIRST = 300,      // "*multiunlink": + the multitap's target slot
    EDIT_CMD_UNLINK_LAST = 350,
    EDIT_CMD_ENTITY_FLAG = 402,       // "*entact0" .. "*entact2"
    EDIT_CMD_BACK_TO_PANEL = 403,     // the palette's "*canc"
    EDIT_CMD_PALETTE_OPEN = 404,      // "*entgroup", "*trigentlist"
    EDIT_CMD_PALETTE_BACK = 405,      // the palette's "*back"
    EDIT_CMD_PALETTE_MORE = 406,      // the palette's "*more"
    EDIT_CMD_FILES_MORE = 407,
    EDIT_CMD_FILES_BACK = 408,
    EDIT_CMD_FILES_CANCEL = 409,
    EDIT_CMD_MULTITAP_ADD = 411,      // "*multiadd"
    EDIT_CMD_MULTITAP_DELETE = 412,   // "*multidel"
    EDIT_CMD_MULTITAP_LIST = 413,     // "*trigmulti"
    EDIT_CMD_MULTITAP_STEP = 414,     // "*multisel"
    EDIT_CMD_NEW_MESSAGE = 416,       // "*triginfo"
    EDIT_CMD_TEXTURES = 421,          // the texture list, or its cancel
    EDIT_CMD_TEXTURES_MORE = 422,
    EDIT_CMD_NUDGE_DOWN = 423,        // "*nudge"
    EDIT_CMD_NUDGE_LEFT = 424,
    EDIT_CMD_NUDGE_RIGHT = 425,
    EDIT_CMD_NUDGE_UP = 426,
    EDIT_CMD_TRIGGER_TYPES = 430,     // "*triglist", the trigger panel's header
    EDIT_CMD_LIST_CANCEL = 449,       // "*canc" of the type and multitap lists
    EDIT_CMD_TRIGGER_TYPE0 = 450,     // the type list's entries: + the type
    EDIT_CMD_INTERIOR = 666,          // "*prop_int", "*prop_ext"
    EDIT_CMD_FODDER_LIST = 667,       // "*prop_fod"
    EDIT_CMD_FODDER_SPEED = 668,      // "*prop_pause"
    EDIT_CMD_THEME = 669,             // "*prop_scheme"
    EDIT_CMD_FODDER_RAIN = 670,       // "*prop_fs0" .. "*prop_fs2"
};
// Rows of detailed layer buttons on the properties page.
#define EDIT_LAYER_ROWS 3
// The file list's entries carry their file's index in their id, past the
// first two buttons of the page.
#define EDIT_FIRST_FILE_ID 2

// What the selections of a trigger corner are: 0 (xmin, ymax),
// 1 (xmax, ymin), 2 (xmax, ymax), 3 (xmin, ymin).
#define EDIT_CORNERS 4

extern int32_t editMode;
// Whether the mode edits the map (objects or polygons), where the pointer
// selects and snaps.
inline bool Edit_MapMode() {
    return editMode == EDIT_MODE_OBJECTS || editMode == EDIT_MODE_POLYGONS;
}
// The triggers the level holds, within the table.
inline int32_t Edit_TriggerCount() {
    return G_ClampInt(numMapTriggers, 0, MAP_MAX_TRIGGERS);
}
// The mode the file list and the save-as prompt go back to.
extern int32_t editPrevMode;
extern char editStatus[EDIT_STATUS_LENGTH];

extern GuiItem editButtons[EDIT_MAX_BUTTONS];
extern int32_t numEditButtons;
// The persistent buttons; cutting the panel back keeps only these.
extern int32_t editBaseButtons;

// Selected entity: an index of entities, ENTITY_PLAYER1 / ENTITY_PLAYER2
// for a start point, -1 none; editEntitySelected while the entity panel is
// up for it or a group.
extern int32_t editSelEntity;
extern uint8_t editEntitySelected;
extern int32_t editGroup[EDIT_MAX_GROUP];
extern int32_t numEditGroup;
// The next release keeps the group selection.
extern uint8_t editKeepGroup;
extern int32_t editSelLinedef;
extern int32_t editSelPolygon;
extern int32_t editSelTrigger;
extern int32_t editSelMultitap;
// A linedef, polygon or trigger is being drawn.
extern uint8_t editDrawing;
// The first corner of a box polygon is placed.
extern uint8_t editBoxPolygon;
// The snapped pointer when the selection panel was built: a drag's start.
extern int32_t editGrabPoint[2];
// Vertex, linedef end or trigger corner held by the pointer, -1 none.
extern int32_t editGrabbedPart;
// The pointer on the map: snapped to the grid, and exact.
extern int32_t editMouseMap[2];
extern float editPointerMap[2];
extern int32_t editHoverEntity;
extern int32_t editHoverLinedef;
extern int32_t editHoverTrigger;
extern int32_t editHoverPolygon;
extern int32_t editHoverTriggers[EDIT_MAX_HOVER_TRIGGERS];
extern uint8_t numEditHoverTriggers;
extern uint8_t editBoxSelecting;
extern int32_t editBoxStart[2];
extern int32_t editBoxEnd[2];
// This press picked a polygon without grabbing it.
extern uint8_t editNoDrag;
// The screen edge being scrolled: 0 none, 1 right, 2 top, 3 left, 4 bottom.
extern int32_t editEdgeScroll;
// The selection panel shows an entity preview beside its buttons.
extern int32_t editPanelPreview;
// Texture grabbed for filling polygons, -1 none.
extern int32_t editFillTexture;
extern uint8_t editLayerPage;
// The lower part of the properties panel: settings (1) or statistics (0).
extern uint8_t editShowProperties;
extern uint8_t editPolygonClipboardValid;
// The text field being typed into and its field number.
extern GuiItem editActiveField;
extern int32_t editActiveFieldId;
extern char editTextFields[EDIT_TEXT_FIELDS][EDIT_FIELD_LENGTH];
extern char editFiles[EDIT_MAX_FILES][EDIT_FILE_NAME_LENGTH];
extern int32_t numEditFiles;
extern int32_t editFileListStart;
// Default entity per palette category, the entity panel's record, and the
// copied polygon and trigger.
extern Entity editEntityDefaults[EDIT_PALETTE_LISTS];
extern Entity editEntityClipboard;
extern MapPolygon editPolygonClipboard;
extern Trigger editTriggerClipboard;

// ---------------------------------------------------------------------------
// State, modes and activation
// ---------------------------------------------------------------------------

// The persistent editor buttons, entity palette and default entities.
void Edit_Init();
// A clean object mode on entering developer mode.
void Edit_Activate();
// Drops every selection; the group too when asked.
void Edit_DeselectAll(bool clearGroup);
// Switches the mode (110 only opens the developer settings page).
void Edit_SetMode(int32_t mode);
// The save-as prompt: title, name field, cancel and save.
void Edit_SaveAsPanel();
// Cuts the panel back to the persistent buttons.
void Edit_CutPanel();
// The start point record of ENTITY_PLAYER1 / ENTITY_PLAYER2, or the entity
// of an index; null for anything else.
Entity* Edit_EntityRecord(int32_t index);
// The level holds edits that are not in its file yet: set by every edit,
// cleared by saving and by loading a level into the editor.
extern uint8_t editUnsaved;
// Steps that drop the level's unsaved edits: reading its file again,
// loading another level, clearing it, and each way of leaving the editor
// (closing the window, Control and X, and the menu's new game, loaded
// game, continue, extras and quit); and writing a level cut on load, which
// drops what its file held past the tables: over its file by saving it
// (Ctrl+S) or by playing it (F6), which saves it first, and under a name
// typed to save it as. Each is a way of its own: a warning given for one
// never lets another go ahead.
enum EditDiscardStep {
    EDIT_DISCARD_NONE = 0,
    EDIT_DISCARD_RELOAD,
    EDIT_DISCARD_LOAD,
    EDIT_DISCARD_CLEAR,
    EDIT_DISCARD_CLOSE,
    EDIT_DISCARD_QUIT_KEYS,
    EDIT_DISCARD_NEW_GAME,
    EDIT_DISCARD_LOAD_GAME,
    EDIT_DISCARD_CONTINUE,
    EDIT_DISCARD_EXTRAS,
    EDIT_DISCARD_QUIT,
    EDIT_DISCARD_CUT_LEVEL,
    EDIT_DISCARD_CUT_PLAY,
    EDIT_DISCARD_CUT_SAVEAS,
};
// The step whose discard the designer was last warned of; any edit after
// the warning, or a warning for another step, takes it back.
extern int32_t editDiscardWarned;
// Marks the level as holding edits its file has not.
void Edit_MarkUnsaved();
// Whether the step may go ahead: at once when nothing is unsaved (or the
// editor is off); otherwise it is refused once with a notice that says how
// to save, and the same step asked for again goes ahead.
bool Edit_MayDiscard(int32_t step);
// Whether the level may be written to the file of that name by the step
// (EDIT_DISCARD_CUT_LEVEL, EDIT_DISCARD_CUT_PLAY or
// EDIT_DISCARD_CUT_SAVEAS): at once unless the level being edited, or the
// one read from that file, was cut on load (Map_CutFrom); then refused
// once with a notice of what was cut, and going ahead when the same step
// is asked for again, as Edit_MayDiscard does.
bool Edit_MayWriteOver(const char* level, int32_t step);
// The status line says what the level's file held past the tables, when
// the level was cut on load.
void Edit_SayWhatWasCut();
// How far above their place in a game notices stand while the editor is
// on: clear of the panel and its base column of buttons, whose Settings
// and Load they would cover. 0 outside the editor.
int32_t Edit_NoticeLift();
// The menu's way into the editor while it holds unsaved edits goes back to
// them instead of reading the level's file again: true when it did.
bool Edit_ResumeUnsaved();
// Plays the level being edited, leaving the editor. Playing reloads the
// level from its file, so unsaved edits are saved first (when the
// developer settings ask for saving before play) or the play is refused
// with a notice; a level that could not be saved is not left.
void Edit_PlayLevel();
// After an edit of a level the map build has built: the writer saves the
// kept level lines, so they must follow the edit.
void Edit_KeepEdits();

// Each game's own rules of the shared editor routines: starting the level
// being edited, the start point under the pointer (ENTITY_PLAYER1 /
// ENTITY_PLAYER2, or ENTITY_NONE), whether a polygon can be picked now;
// and (shared) storing what was typed into the selected trigger's field.
void Edit_StartLevelGame();
int32_t Edit_StartPointAt();
bool Edit_PolygonPickable(const MapPolygon& polygon);
void Edit_CommitTriggerText();
// Reads a level into the editor; false when it could not be read.
bool Edit_ReadLevel(const char* name);
// Reads a level into the editor as Ctrl+L and the level list do: the
// status line says whether it was read (and what was cut on load), and
// the level holds no unsaved edits.
bool Edit_OpenLevel(const char* level);

// ---------------------------------------------------------------------------
// Panel buttons and text fields
// ---------------------------------------------------------------------------

// Appends a button; its size (and for some kinds its place) follows from
// its kind. A label beginning with "*" is a GUI string key.
void Edit_AddButton(int32_t x, int32_t y, const char* label, int32_t kind, int32_t command);
// A grey line of the map view between two points of the screen.
void Edit_GreyLine(float x1, float y1, float x2, float y2, float grey, float width);
// A label: a button without a command.
inline void Edit_AddLabel(int32_t x, int32_t y, const char* text) {
    Edit_AddButton(x, y, text, EDIT_KIND_LABEL, 0);
}
// The step a click on a button of the kind makes: -1 a decrease arrow, 1
// an increase arrow, 0 anything else.
int32_t Edit_ClickStep(int32_t kind);
// The panel's last button (not a persistent one) is of the kind: it shows
// that list.
bool Edit_PanelEndsWith(int32_t kind);
// Tooltips of the last added button from a GUI string key.
void Edit_CopyButtonTips(const char* key);
// Draws a text field (kind 7) with its typed or stored text.
void Edit_DrawTextField(const GuiItem& item, bool lit);
// The typing of a text field, each frame while it lasts; Enter stores it.
void Edit_CommitTextField();

// ---------------------------------------------------------------------------
// Frame, pointer and commands
// ---------------------------------------------------------------------------

// Per-frame editor logic, in place of the game tick.
void Edit_Frame();
// Pointer update, and left press and release.
void Edit_UpdateMouse();
void Edit_MousePress();
void Edit_MouseRelease();
// The left button is held and the snapped pointer has left the place of
// the press: the selection follows it. A click that only selects moves
// nothing.
bool Edit_Dragging();
// Whether an entity index is in the group selection.
bool Edit_InGroupSelection(int32_t index);
// Carries out the command of a pressed panel button.
void Edit_ButtonCommand(GuiItem button);

// Steps of the frame both games take. The view centred on a map point (it
// lands at screen (400, 400)); the next index of a table stepped with
// wrap-around; a trigger corner following the pointer, which keeps the box
// at least a grid cell wide and high and holds the snapped pointer back
// with it; the left button's drag of the selected object or its grabbed
// handle (false when nothing is selected); the same for a polygon; whether
// the multitap panel is up; the selected multitap's last target taken off
// (the multitap deleted once it has none); the view on the selection.
void Edit_CentreView(float x, float y);
int32_t Edit_WrapIndex(int32_t index, int32_t step, int32_t count);
void Edit_DragTriggerCorner(Trigger& t, int32_t corner);
bool Edit_DragObjects();
void Edit_DragPolygon();
bool Edit_MultitapPanelShown();
void Edit_RemoveLastMultitapTarget();
void Edit_CentreOnSelection();

// ---------------------------------------------------------------------------
// The shared frame's and drawing's per-game rules
// ---------------------------------------------------------------------------

// A key read once that, pressed, marks the frame as one that changes the
// level (the level is then unsaved).
bool Edit_EditKey(int32_t key);
// Each game's own keys in the shared frame: the wheel's step through the
// selection's table (+1, -1, 0); the selected polygon's further keys (true
// when they take the digit keys this frame); object mode's further keys,
// and those over the map view.
int32_t Edit_WheelStep();
bool Edit_PolygonGameKeys(MapPolygon& polygon);
void Edit_ObjectGameKeys();
void Edit_MapViewGameKeys();
// What each game draws over its panel's buttons (the first game's fan
// wheel in the preview box).
void Edit_DrawGamePanelExtras();

// Drawing: an entity marker's colour by its palette category (red for a
// definition that is none or "undefined"); whether the selected trigger
// shows the texture its value names, and that texture (looked up again
// only when the name changes, so a name that is no texture is reported
// once).
void Edit_MarkerColour(const Entity& e, float* colour);
bool Edit_TriggerTextureShown(const Trigger& t);
int32_t Edit_TriggerTexture(const char* name);
// A trigger box's colour by the group of its type (EDIT_COLOUR_*): objects
// green, exits yellow, sounds cyan, water blue, forbidden zones orange,
// switching types red until they are linked (then magenta, as any other).
enum EditTriggerColour {
    EDIT_COLOUR_OTHER = 0,
    EDIT_COLOUR_OBJECT,
    EDIT_COLOUR_EXIT,
    EDIT_COLOUR_SOUND,
    EDIT_COLOUR_WATER,
    EDIT_COLOUR_FORBID,
    EDIT_COLOUR_SWITCH,
};
#define EDIT_GROUP_TYPES 24
struct EditTypeGroup {
    int32_t group;
    int32_t types[EDIT_GROUP_TYPES];  // ended by the first 0
};
// The group of a type in a game's table, EDIT_COLOUR_OTHER when in none.
int32_t Edit_FindTypeGroup(const EditTypeGroup* groups, int32_t count, int32_t type);
int32_t Edit_TriggerColourGroup(int32_t type);
void Edit_TriggerColour(const Trigger& t, float* colour);
// Each game's marks of the selected trigger: the texture its value names,
// and what it adds over its box.
void Edit_DrawTriggerTexture(const Trigger& t);
void Edit_DrawSelectedTriggerMarks(const Trigger& t, bool highlight);
// Each game's own drawing in the shared editor screen: one polygon of
// polygon mode, what the grid adds (the sequel's parallax guide), the
// hovered texture list entry's preview, and the brightness of the selected
// trigger's two corners and size (moved 0.9, resting 0.3).
void Edit_DrawMapPolygon(int32_t polygon);
void Edit_DrawGameGrid(int32_t gridX);
void Edit_DrawHoveredTexture();
void Edit_TriggerTextLevels(bool drawn, bool moving, int32_t corner, float* levels);
// The tooltip of the hovered panel button, as the game's menu draws it.
void Edit_DrawTooltip();
// The last fodder list the properties page steps to.
int32_t Edit_LastFodderList();
// Appends a target of that class (LNK_*) to a multitap; a full one's last
// target gives way.
void Edit_AppendMultitapTarget(Multitap& tap, int32_t target, int32_t kind);
// Each game's message trigger stores what was typed into a line of the
// message it names; false for any other trigger.
bool Edit_StoreMessageLine(Trigger& t);
// What was typed for the selected trigger stored as its value text ("NULL"
// for nothing); the number of a delay, focus or pulse read from it too.
void Edit_StoreTriggerText(Trigger& t);
// Each game's own button commands; false when the command is none of them.
bool Edit_GameCommand(const GuiItem& button, int32_t step);

// Steps of the buttons' commands both games take. A polygon (mode 101),
// linedef or trigger selected and not being drawn; the listed file a file
// list's entry names (null for "(none)" or an id naming no listed file);
// back to the properties page; a browse button's file list; typing into a
// text field; a chosen file stored in its setting; a chosen level loaded;
// the field the shown file list fills; a new message for the selected
// trigger (none past the table's room); the texture list's cancel or
// paging.
bool Edit_PolygonChosen();
bool Edit_LinedefChosen();
bool Edit_TriggerChosen();
const char* Edit_ChosenFile(const GuiItem& button);
void Edit_GoToProperties();
void Edit_Browse(int32_t field);
void Edit_StartTyping(const GuiItem& button);
void Edit_ChooseFile(const GuiItem& button);
void Edit_LoadChosenLevel(const GuiItem& button);
int32_t Edit_FileListField();
void Edit_NewMessage();
void Edit_TextureCommand(const GuiItem& button);

// Picking under the pointer; with grab the part under the pointer becomes
// editGrabbedPart. Each returns an index or -1.
int32_t Edit_PickEntity(bool press);
int32_t Edit_PickLinedef(bool grab);
int32_t Edit_PickTrigger(bool grab);
int32_t Edit_PickPolygon(bool grab);
// The end of a linedef (0, 1), the corner of a trigger (0..3) or the
// vertex of a polygon under the pointer, -1 none.
int32_t Edit_LinedefEndAt(const Linedef& line);
int32_t Edit_TriggerCornerAt(int32_t trigger);
int32_t Edit_PolygonVertexAt(const MapPolygon& polygon);

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

// Draws the whole editor screen; a capture (the menu's backdrop) leaves out
// the tooltip and the pointer.
void Edit_Draw(bool noOverlay);
// The grid, the parallax guide and the cursor cross of the map view.
void Edit_DrawGrid();
// Whether the map view shows any of the box of the level between the two
// points, grown by margin on each side; and any of a polygon's box. What
// it does not show the editor draws not at all.
bool Edit_InMapView(float x1, float y1, float x2, float y2, float margin);
bool Edit_PolygonInMapView(const MapPolygon& polygon);
// The polygons of polygon mode the view shows, in table order, until the
// world's bound is reached.
void Edit_DrawMapPolygons();
// One trigger box, coloured by type and link; highlighted full bright and
// thinner.
void Edit_DrawTrigger(int32_t trigger, bool highlight);
// Polygon edges: style 0 and 1 white and 2 wide, 2 (being drawn: the last
// edge to the pointer) white and 3 (hovered) grey, both 1 wide.
void Edit_DrawPolygonOutline(const MapPolygon& polygon, uint8_t style);
// The edit arrow at both ends of a linedef, pointing off its walked side.
void Edit_DrawLinedefMarkers(int32_t linedef);
// The magnifier: the block around the pointer copied from the drawn frame,
// then shown twice its size beside it.
void Edit_GrabMagnifier();
void Edit_DrawMagnifier();
// A definition's display text in a one-line panel ending at rightX.
void Edit_DrawTypeLabel(int32_t rightX, int32_t definition);
// The picture of a texture list entry in the preview box.
void Edit_DrawTexturePreview(const GuiItem& entry);
// The panel's texts and previews of polygon mode and of object mode.
void Edit_DrawPolygonPanel();
void Edit_DrawObjectPanel();
// The selected trigger or polygon, the one being drawn included; null for
// none.
Trigger* Edit_SelectedTriggerRecord();
MapPolygon* Edit_SelectedPolygonRecord();
// The pointer is over the map view and no menu is open.
bool Edit_PointerInMapView();
// A rectangle outline in an opaque colour with the given line width (the
// world view's developer boxes use it too).
void Edit_DrawRectOutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b,
                          int32_t width);
// The marker of an entity record at (x, y): a square by palette category,
// hollow while switched off; a selected one adds its facing arrow and its
// extent, and outside the editor its health and angle.
void Edit_DrawEntityMarker(const Entity& e, float x, float y, bool selected);

// Writes the value text of a value button into text (GUI_STRING_LENGTH);
// unchanged where no rule applies. The menu's option values show it.
void Edit_ButtonValueText(char* text, const GuiItem& item);

// ---------------------------------------------------------------------------
// Object tools, properties and files
// ---------------------------------------------------------------------------

// Facing and aim angle of an entity placed facing left or right; a fixed
// gun turns by 45 degrees (1 with Shift), backward when negative.
Entity Edit_SetupEntityFacing(Entity e, bool facingLeft, bool negative);
// A fixed gun's angle one step on: 45 degrees, 1 while Shift is held;
// past straight up it wraps round to the left-hand side and back, so that
// 45-degree steps cycle through the eight angles -225..90.
float Edit_StepTurretAngle(float angle, bool negative);

// The fodder-option groups 1 and 2: entry 0 is -1 ("NONE"), the members
// follow; the counts include entry 0.
#define EDIT_OPTION_GROUPS 2
#define EDIT_GROUP_SIZE 256
extern int32_t editGroupLists[EDIT_OPTION_GROUPS][EDIT_GROUP_SIZE];
extern int32_t editGroupCounts[EDIT_OPTION_GROUPS];
// The palette page's first entry and the previous page's.
extern int32_t editPaletteStart;
extern int32_t editPalettePrevStart;
// The last facing and switched-off state given to a whole group.
extern uint8_t editGroupFacing;
extern uint8_t editGroupInactive;
// The palette category an add key (E, I, D) opened because its default
// has no type yet, -1 none: the palette's choice is placed where the key
// was pressed. Dropped with the selections.
extern int32_t editAddCategory;

// Entities and start points.
void Edit_BuildEntityPalette();
// A definition's template at a point, set up facing as asked.
Entity Edit_EntityFromType(int32_t def, float x, float y, bool facingLeft);
// Position of a definition name in option group 0 or 1; 0 ("NONE") when
// not found.
int32_t Edit_FindInEntityGroup(const char* name, int32_t group);
int32_t Edit_EntityCategory(const Entity& e);
void Edit_EntityPanel(Entity record, int32_t index);
void Edit_ClearEntitySelection(bool clearGroup);
void Edit_MoveEntities();
void Edit_AddEntity(int32_t category);
void Edit_DeleteEntity();
// Deletes entity i (G_DeleteEntity); the place the level file gave it
// goes with the entities after it.
void Edit_RemoveEntity(int32_t i);
void Edit_ToggleEntityFlag();
void Edit_FlipEntities(bool negative);
void Edit_SetEntityType(int32_t def, bool keepOption);
void Edit_CycleEntityType(int32_t direction, bool forEntity);
void Edit_EntityPalettePanel(int32_t category, int32_t command);
void Edit_StepFodderOption(int32_t option, int32_t group, int32_t step);

// Linedefs.
void Edit_AddLinedef();
void Edit_DeleteLinedef();
void Edit_DeselectLinedef();
void Edit_MoveLinedef();
void Edit_LinedefPanel(int32_t linedef);

// Multitaps.
void Edit_MultitapPanel();
void Edit_MultitapListPanel();
void Edit_AddMultitap();
void Edit_DeleteMultitap();
void Edit_UnlinkMultitapTarget(int32_t multitap, int32_t slot, bool rebuild);
// After the record of that class (LNK_TRIGGER, LNK_MTAP) at removed was
// deleted: the triggers linked to it lose their link, links to later ones
// follow them down one place, keeping their sign (the start state).
void Edit_RenumberTriggerLinks(int32_t linkClass, int32_t removed);
void Edit_LinkTriggerToMultitap(GuiItem button);
void Edit_LinkTriggerToSelectedMultitap();
// Before a save: entities of no known definition, multitaps without
// targets and unused messages go.
void Edit_CleanUp();

// Polygons and textures.
void Edit_PolygonPanel(int32_t polygon);
void Edit_DeselectPolygon();
void Edit_ClosePolygon();
void Edit_DeletePolygon();
void Edit_RemovePolygonVertex();
void Edit_MirrorPolygon(int32_t axis);
void Edit_StepPolygonTexture(int32_t step);
void Edit_PolygonPaste();
void Edit_AddPolygonVertex();
void Edit_AddBoxPolygon();
void Edit_MovePolygon();
// Adds a whole amount to the x (axis 0) or y (axis 1) of every vertex.
void Edit_ShiftPolygon(int32_t axis, int32_t amount);
void Edit_MovePolygonOrder(bool toBack, bool allTheWay);
void Edit_TexturePanel(int32_t command);
void Edit_SwitchTexture(GuiItem button);

// Triggers and their values and messages.
void Edit_TriggerPanel(int32_t trigger);
void Edit_DeselectTrigger();
void Edit_AddTrigger();
void Edit_DeleteTrigger();
void Edit_MoveTrigger();
void Edit_TriggerPaste();
void Edit_DefineLink();
void Edit_FollowLink();
void Edit_SelectLinkSource();
int32_t Edit_FindExitTrigger();
void Edit_TriggerTypePanel();
void Edit_SetTriggerType(GuiItem button);
void Edit_SetTriggerRect(int32_t trigger, int32_t xMin, int32_t yMax, int32_t xMax, int32_t yMin);
// The trigger under the unsnapped pointer (edges included) as index + 1, 0
// none: by pick class 0 to 3, the highest index first; or the first of two
// types other than the selected trigger.
int32_t Edit_TopTriggerAt();
int32_t Edit_TriggerOfTypeAt(int32_t typeA, int32_t typeB);
// Four nudge arrows around (x, y).
void Edit_AddNudgeButtons(int32_t x, int32_t y);
// The start both games' trigger panels share: the panel cut, the trigger
// alone selected, the grab point at the pointer.
void Edit_BeginTriggerPanel(int32_t trigger);

// Trigger values. Rows 0, 1 and 2 are link, extra and number; their
// buttons carry 431 + row, the type's own control 434, a layer's material
// 436. A click steps by +1 (kind 4), -1 (kind 3) or 0.
#define EDIT_VALUE_TEXT_LENGTH 128
void Edit_AddTriggerValueRow(int32_t y, int32_t row, int32_t trigger);
void Edit_AddTargetButton(int32_t y, int32_t command);
void Edit_TargetStepButtons(int32_t y, int32_t x2, int32_t command);
void Edit_TextureTargetButtons();
// Kind -1 puts the type's defaults back (box kept).
void Edit_TriggerValueButton(int32_t trigger, GuiItem button, int32_t kind);
void Edit_TriggerSpecialValue(int32_t trigger, int32_t type, const GuiItem& button);
void Edit_StepTriggerSmallValue(int32_t trigger, int32_t kind);
// The option word of the selected trigger for a button command, and the
// value text of an editor value button (the GUI's arrow pairs show it);
// both leave text (EDIT_VALUE_TEXT_LENGTH) as it was where nothing applies.
void Edit_OptionLabel(char* text, int32_t command);
void Edit_ButtonValueText(char* text, const GuiItem& button);
void Edit_MaterialName(char* text, int32_t code);

// The trigger, multitap and properties panels' per-game parts: the
// statistics block of the properties page.
void Edit_StatisticsPanel();
// The entity a trigger carries: the palette button and its name; true
// with its template in editEntityClipboard when it names a definition.
bool Edit_AddCarriedEntity(const Trigger& t);
// "LNK: ..." at (250, 40): what the trigger links to.
void Edit_AddLinkLine(const Trigger& t);
inline bool Edit_TypeIn(int32_t type, std::initializer_list<int32_t> types) {
    for (int32_t t : types) {
        if (t == type) {
            return true;
        }
    }
    return false;
}

// Map messages.
void Edit_CountMessageLines(int32_t message);
void Edit_TrimMessages();
void Edit_DeleteMessage(int32_t message);
bool Edit_MessageInUse(int32_t message);

// Map-wide operations.
void Edit_NudgeSelection(int32_t step, bool vertical);
void Edit_DeleteBeyondCoord(int32_t side, bool alt, const float* point);
void Edit_CentreMapData();

// Level properties, saving, loading and the file list.
void Edit_PropertiesPanel();
// The text fields of the level settings and layer pictures, from the level.
void Edit_LoadPropertyFields();
// Layer rows from y0 down: layers 0-2 in detail, or 3..last - 1 compact;
// then the page button with the label.
void Edit_LayersPanel(int32_t y0, int32_t last, const char* label, bool detailed);
bool Edit_FileListed(const char* name);
// False when nothing was written (a refused name, a failed write, a cut
// level asked for once). Edit_SaveMapToPlay is F6's save before the level
// is played, which warns of a cut level for itself.
bool Edit_SaveMap(bool useTypedName);
bool Edit_SaveMapToPlay();
// False when refused: unsaved edits, and the first time it is asked for.
bool Edit_ClearMap();
// Lists the folder's files of the extension by name without it; with
// wholeNames (layer pictures, which the level names with theirs) whole.
void Edit_ListFiles(const char* folder, const char* extension, bool plainPath, bool append,
                    bool wholeNames = false);
void Edit_FileSelectPanel(int32_t field, bool fresh, int32_t step);

// ---------------------------------------------------------------------------
// The data-editing tools' shared steps and their per-game rules
// ---------------------------------------------------------------------------

// The linedef being drawn, or a counted one.
bool Edit_LinedefEditable(int32_t linedef);
// Drops every selection but the multitap's, and any drawing.
void Edit_DeselectAllButMultitap();
// Object mode's nudge of the selection (a start point, a group, an entity,
// a trigger, a linedef not being drawn), and the selected polygon's.
void Edit_NudgeObjects(int32_t by, bool vertical);
void Edit_NudgePolygon(int32_t by, bool vertical);
// Deletes every entity, linedef and trigger wholly beyond c (after: above,
// else below), or every polygon with no vertex beyond it the other way.
void Edit_DeleteObjectsBeyond(float c, bool after, bool vertical);
void Edit_DeletePolygonsBeyond(float c, bool after, bool vertical);
// Moves every entity, linedef and polygon by minus (dx, dy), the triggers
// by its whole part; the start points are each game's own.
void Edit_ShiftMapData(float dx, float dy);
// The unsnapped pointer lies in the trigger's box, edges included.
bool Edit_PointerInTrigger(const Trigger& t);
// The first entity within the pick radius of the snapped pointer that skip
// (when given) does not refuse, -1 none.
int32_t Edit_EntityNearPointer(bool (*skip)(int32_t));
bool Edit_MultitapHasTarget(const Multitap& tap, int32_t kind, int32_t target);
// The panel on show is a multitap's (it ends with the add button).
bool Edit_MultitapAddShown();

PLIXO_GAME_END
