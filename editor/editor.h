// The developer-mode level editor.
#pragma once

#include <cstdint>

#include "frontend/gui.h"
#include "game/entity.h"
#include "world/map.h"

#define EDIT_MAX_TEXTURES 256

// The editor is on (developer mode).
extern uint8_t editActive;

// The editor's texture palette: texture slots in the order shown.
extern int32_t editTextures[EDIT_MAX_TEXTURES];
extern int32_t numEditTextures;

// The entity palette: per category, definition indexes sorted by name.
#define EDIT_PALETTE_LISTS 4
#define EDIT_PALETTE_SIZE 4096
extern int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
extern int32_t editPaletteCounts[EDIT_PALETTE_LISTS];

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
// The menu page the developer settings live on.
#define EDIT_DEVELOPER_PAGE 108

// What the editor itself lets a level hold (the tables hold more, for what
// the map build generates).
#define EDIT_MAX_ENTITIES 256
#define EDIT_MAX_LINEDEFS MAP_FILE_LINEDEFS
#define EDIT_MAX_TRIGGERS MAP_FILE_TRIGGERS
#define EDIT_MAX_POLYGONS MAP_FILE_POLYGONS

#define EDIT_MAX_BUTTONS 196
#define EDIT_MAX_GROUP 256
#define EDIT_MAX_HOVER_TRIGGERS 4
#define EDIT_STATUS_LENGTH 128
#define EDIT_TEXT_FIELDS 48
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
// that are never hovered or pressed).
enum EditButtonKind {
    EDIT_KIND_PLAIN = 0,
    EDIT_KIND_STEP_DOWN = 3,
    EDIT_KIND_STEP_UP = 4,
    EDIT_KIND_TEXT_FIELD = 7,
    EDIT_KIND_MODE = 8,
    EDIT_KIND_HEADER = 9,
    EDIT_KIND_BROWSE = 17,
    EDIT_KIND_NUDGE = 18,
    EDIT_KIND_PALETTE = 400,
    EDIT_KIND_MULTITAP_LIST = 415,
    EDIT_KIND_TEXTURE_LIST = 427,
    EDIT_KIND_TRIGGER_TYPE_LIST = 429,
    EDIT_KIND_VALUE_LABEL = 713,
    EDIT_KIND_LAYER_LABEL = 714,
    EDIT_KIND_TITLE = 715,
    EDIT_KIND_LABEL = 718,
};

// Text field numbers: the level settings, layer pictures 0-30, the selected
// trigger's text, the save-as name and the eight lines of a dialogue
// trigger's message.
#define EDIT_FIELD_TITLE 0
#define EDIT_FIELD_FILE 1
#define EDIT_FIELD_NEXT 2
#define EDIT_FIELD_SEQUENCE 3
#define EDIT_FIELD_MUSIC 4
#define EDIT_FIELD_LAYER0 5
#define EDIT_FIELD_LAYERS 31
#define EDIT_FIELD_TRIGGER 37
#define EDIT_FIELD_SAVEAS 38
#define EDIT_FIELD_MESSAGE0 39

// Commands of the persistent buttons and of the save-as prompt.
#define EDIT_CMD_SAVE 202
#define EDIT_CMD_LOAD 203
#define EDIT_CMD_PLAY 205

// What the selections of a trigger corner are: 0 (xmin, ymax),
// 1 (xmax, ymin), 2 (xmax, ymax), 3 (xmin, ymin).
#define EDIT_CORNERS 4

extern int32_t editMode;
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
// Plays the level being edited, leaving the editor.
void Edit_PlayLevel();
// After an edit of a level the map build has built: the writer saves the
// kept level lines, so they must follow the edit.
void Edit_KeepEdits();

// ---------------------------------------------------------------------------
// Panel buttons and text fields
// ---------------------------------------------------------------------------

// Appends a button; its size (and for some kinds its place) follows from
// its kind. A label beginning with "*" is a GUI string key.
void Edit_AddButton(int32_t x, int32_t y, const char* label, int32_t kind, int32_t command);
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
// Whether an entity index is in the group selection.
bool Edit_InGroupSelection(int32_t index);
// Carries out the command of a pressed panel button.
void Edit_ButtonCommand(GuiItem button);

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

// Draws the whole editor screen; a capture leaves out the pointer.
void Edit_Draw(bool capture);
// A rectangle outline in an opaque colour with the given line width (the
// world view's developer boxes use it too).
void Edit_DrawRectOutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b,
                          int32_t width);
// The editor's marker box of an entity by category, with its link number.
void Edit_DrawEntityMarker(const Entity& e, float x, float y, bool flag);

// ---------------------------------------------------------------------------
// Object tools, properties and files
// ---------------------------------------------------------------------------

// Facing and aim angle of an entity placed facing left or right.
Entity Edit_SetupEntityFacing(Entity e, bool facingLeft, int32_t step);

// Entities and start points.
void Edit_BuildEntityPalette();
int32_t Edit_EntityCategory(const Entity& e);
void Edit_EntityPanel(Entity record, int32_t index);
void Edit_ClearEntitySelection(bool clearGroup);
void Edit_MoveEntities();
void Edit_AddEntity(int32_t category);
void Edit_DeleteEntity();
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
void Edit_LinkTriggerToMultitap(GuiItem button);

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
void Edit_TriggerValueButton(int32_t trigger, GuiItem button, int32_t kind);
void Edit_StepTriggerSmallValue(int32_t trigger, int32_t kind);
void Edit_CountMessageLines(int32_t message);
void Edit_TrimMessages();

// Map-wide operations.
void Edit_NudgeSelection(int32_t step, bool vertical);
void Edit_DeleteBeyondCoord(int32_t side, bool alt, const float* point);
void Edit_CentreMapData();

// Level properties, saving, loading and the file list.
void Edit_PropertiesPanel();
void Edit_SaveMap(bool useTypedName);
void Edit_ClearMap();
void Edit_ListFiles(const char* folder, const char* extension, bool plainPath, bool append);
void Edit_FileSelectPanel(int32_t field, bool fresh, int32_t step);
