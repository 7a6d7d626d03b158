// Trigger set-up of the map build: each trigger's starting state, its
// run-time object, the lines that doors, bricks, lifts, platforms, force
// walls and teleports need, and the values the run time reads.
#include <cmath>
#include <cstring>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/weapon.h"
#include "effects/effects.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Turns the level's trigger records into running ones, in one loop over mapTriggers followed by
// the link pass. For each trigger SetupByType chooses the state, appends an object, fits the box
// and adds lines or polygons; size, centre, carried entity and facing are then derived from the
// result. AddObject hands out line slots from the current end of the linedef table, so a caller
// must add its lines right after it, in the order SetOpen counts them. Many level values are
// rewritten in place, for example a negative link into a state and a positive link, so the loop is
// meant for freshly loaded records.
PLIXO_GAME_BEGIN

namespace {

// Starts inverted: off.
int32_t Sgn(const Trigger& t) {
    // Zero counts as not inverted: links 0 and 5 start on, -5 starts off. Callers that also drop
    // the sign must call this first.
    return t.link < 0 ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
}

int32_t Abs(int32_t value) {
    return value < 0 ? -value : value;
}

// Appends trigger t's object with its state and the slots of the lines it
// will own. A full linedef table leaves the object without lines; a full
// object table leaves the trigger without an object.
void AddObject(int32_t t, int32_t state, int32_t lines) {
    if (!Map_BuildRoom(numMapTriggerObjects, MAP_MAX_TRIGGER_OBJECTS, "Trigger objects full",
                       "Map_AddTriggerObject")) {
        return;
    }
    // Tests the slot of the last line, so that the lines fit as a whole or not at all: with 10
    // lines in the table and 4 wanted, it asks for room at index 13.
    if (lines > 0 && !Map_BuildRoom(numMapLinedefs + lines - 1, MAP_MAX_LINEDEFS, "Linedefs full", "Map_AddLinedef")) {
        lines = 0;
    }
    mapTriggers[t].object = Map_AddTriggerObject(mapTriggerObjects, &numMapTriggerObjects, MAP_MAX_TRIGGER_OBJECTS,
                                                 mapLinedefObjects, MAP_MAX_LINEDEFS, numMapLinedefs, t, state,
                                                 lines);
}

// The first of the object's lines, -1 when it owns none.
int32_t FirstLine(const Trigger& t) {
    return t.object >= 0 ? mapTriggerObjects[t.object].firstLinedef : -1;
}

// Marks lines by their place within the object, counted from its first line. Slots past the end of
// the table are skipped, so this must come after the lines have been added.
void SetOpen(int32_t first, int32_t from, int32_t count) {
    for (int32_t k = from; k < from + count; k++) {
        if (first >= 0 && first + k < numMapLinedefs) {
            mapLinedefs[first + k].open = 1;
        }
    }
}

// The halving is done in integers: a box from 10 to 75 has its centre at 10 + 65 / 2 = 42. The box
// must have its final size by now.
void SetCentre(Trigger* t) {
    t->centerX = (float)(t->xMin + (t->xMax - t->xMin) / 2);
    t->centerY = (float)(t->yMin + (t->yMax - t->yMin) / 2);
}

int32_t Texture(const char* name) {
    return GL_GetTexture(name, false, false, false);
}

// The rails reach 26 below the box and 12 above it: for y from 0 to 256 they start at -26 and are
// 294 high, ending at 268. A box of 64 or less has room for just the first one.
void AddRails(const Trigger& t, float firstX, float secondX) {
    int32_t track = Texture("(world-track-elevator)");
    float height = (float)(t.yMax - t.yMin + 38);
    Map_AddPolygon(firstX, (float)(t.yMin - 26), 16.0f, height, track, 0);
    if (t.xMax - t.xMin > 64) {
        Map_AddPolygon(secondX, (float)(t.yMin - 26), 16.0f, height, track, 0);
    }
}

// Whether one of the first three background layers is drawn in mode 2 or 5.
void LayerTest(Trigger* t) {
    Map_LightFalls(*t) = 0;
    for (int32_t i = 0; i < 3 && i < numMapLayers; i++) {
        if (mapLayers[i].mode == 2 || mapLayers[i].mode == 5) {
            Map_LightFalls(*t) = 1;
        }
    }
}

// A dynamic loop sample the level has not registered yet.
void RegisterLoopSample(int32_t loop) {
    if (loop < 0 || loop >= numSndLoops || loop >= SND_MAX_LOOPS) {
        return;
    }
    SoundLoop* l = &sndLoops[loop];
    // Triggers may share a loop; once the sample is found, the next trigger with that loop skips
    // the lookup.
    if (l->dynamic && l->sample < 0) {
        l->sample = Snd_GetSampleDynamic(l->sampleName, true);
    }
}

// A static sample of that name, without a warning for one that is not.
int32_t StaticSample(const char* name) {
    for (int32_t i = 0; i < numSndSamples && i < SND_MAX_SAMPLES; i++) {
        if (strcmp(sndSampleNames[i], name) == 0) {
            return i;
        }
    }
    return -1;
}

// Appends to the list that visibility blocks refer to by position. When the list is full the
// trigger stays in the level but is missing from it, so G_PointInRain cannot find it.
void AddLiquid(int32_t t) {
    if (Map_BuildRoom(numMapLiquidTriggers, MAP_MAX_LIQUID_TRIGGERS, "Liquid triggers full",
                      "Map_BuildMapDataTriggers")) {
        mapLiquidTriggers[numMapLiquidTriggers++] = t;
    }
}

// Whether the template of the definition breaks apart when shot.
int32_t BreaksApart(int32_t def) {
    return G_ValidDef(def) && entityTemplates[def].damageMode > TAKEDAMAGE_UNBREAKABLE ? 1 : 0;
}

void SetupBreakaway(int32_t i, Trigger* t) {
    t->linkClass = LNK_NONE;
    t->number = Texture(t->value);
    SetCentre(t);
    bool solid = t->link >= 2;
    // An object without lines must not claim the slots of the next one.
    AddObject(i, OBJECT_STATE_ON, solid ? 4 : 0);
    int32_t first = FirstLine(*t);
    if (!solid || first < 0) {
        return;
    }
    // A link of 2 uses the last floor style for both edges. Above 2, the styles are looked up
    // along the top and bottom edges of the box.
    int32_t top = G_LastFloorStyle();
    int32_t bottom = top;
    if (t->link > 2) {
        top = Map_FloorIndexAt((float)t->xMin, (float)t->xMax, (float)t->yMax, 0);
        bottom = Map_FloorIndexAt((float)t->xMin, (float)t->xMax, (float)t->yMin, 1);
    }
    float x0 = (float)t->xMin, x1 = (float)t->xMax, y0 = (float)t->yMin, y1 = (float)t->yMax;
    Map_AddLinedef(x0, y1, x1, y1, 0, top);
    // The side lines stop 2 short of the top edge, so they do not meet the line that forms the
    // top.
    Map_AddLinedef(x1, y0, x1, y1 - 2.0f, 1, 0);
    Map_AddLinedef(x1, y0, x0, y0, 1, bottom);
    Map_AddLinedef(x0, y1 - 2.0f, x0, y0, 0, 0);
}

void SetupBrick(int32_t i, Trigger* t) {
    int32_t state = t->link > 0 ? OBJECT_STATE_UP : OBJECT_STATE_DOWN;
    t->state = state;
    SetCentre(t);
    t->entity.hidden = 1;
    // Reads the link class that the next line clears, so the two must stay in this order.
    Map_BrickBreaks(*t) = t->linkClass == LNK_NONE ? 1 : 0;
    t->linkClass = LNK_NONE;
    if (t->type == TRIGGER_BRICK) {
        // Below 4 the value names a texture; from 4 on it is text holding a number, which is
        // parsed into the same field.
        if (t->extra < 4) {
            t->number = Texture(t->value);
        } else {
            Str_ToInt(t->value, &t->number);
        }
    } else {
        Map_Broken(*t) = t->entity.damageMode < TAKEDAMAGE_SURFACE ? 1 : 0;
    }
    int32_t top, bottom, side;
    // An extra of 0 or 1 takes the styles found along the top and bottom edges and 0 for the
    // sides. From 2 on, all four lines share the last floor style.
    if (t->extra < 2) {
        top = Map_FloorIndexAt((float)t->xMin, (float)t->xMax, (float)t->yMax, 0);
        bottom = Map_FloorIndexAt((float)t->xMin, (float)t->xMax, (float)t->yMin, 1);
        side = 0;
    } else {
        top = bottom = side = G_LastFloorStyle();
    }
    AddObject(i, state, 4);
    int32_t first = FirstLine(*t);
    if (first < 0) {
        return;
    }
    float x0 = (float)t->xMin, x1 = (float)t->xMax, y0 = (float)t->yMin, y1 = (float)t->yMax;
    Map_AddLinedef(x0, y1, x1, y1, 0, top);
    Map_AddLinedef(x1, y1, x1, y0, 1, side);
    Map_AddLinedef(x1, y0, x0, y0, 1, bottom);
    Map_AddLinedef(x0, y0, x0, y1, 0, side);
    // With an extra from 1 to 4 the four lines stay closed; outside that range they all start
    // open.
    if (t->extra <= 0 || t->extra >= 5) {
        SetOpen(first, 0, 4);
    }
}

// A link of 2 makes a door without lines. A link of 3 is a door that starts open and is stored as
// 1 from here on, so later code sees the same link as for a closed door of link 1.
void SetupDoor(int32_t i, Trigger* t) {
    int32_t state = OBJECT_STATE_CLOSED;
    int32_t lines = 3;
    if (t->link == 2) {
        lines = 0;
    } else if (t->link == 3) {
        t->link = 1;
        state = OBJECT_STATE_OPEN;
    }
    AddObject(i, state, lines);
    Edit_FitTriggerBounds(i);
    int32_t first = FirstLine(*t);
    if (first < 0) {
        return;
    }
    int32_t last = G_LastFloorStyle();
    float x0 = (float)t->xMin, y0 = (float)t->yMin, y1 = (float)t->yMax;
    Map_AddLinedef(x0, y1, x0, y0, 0, last);
    Map_AddLinedef(x0 + 16.0f, y1, x0 + 16.0f, y0, 1, last);
    if (t->link > 0) {
        Map_AddLinedef(x0, y0, x0 + 16.0f, y0, 1, last);
    } else {
        Map_AddLinedef(x0, y1, x0 + 16.0f, y1, 0, last);
    }
    // A door that starts open has all three lines open. A closed one opens just the line at index
    // 2, the end piece, and keeps its sides closed.
    SetOpen(first, state == OBJECT_STATE_OPEN ? 0 : 2, state == OBJECT_STATE_OPEN ? 3 : 1);
}

void SetupElevator(int32_t i, Trigger* t) {
    t->state = TRIGGER_STATE_ON;
    // Uses the sign of the link, which is dropped further down: a negative link starts the lift
    // up, with its line at the top edge, and a positive one starts it down, with its line at the
    // bottom edge.
    AddObject(i, t->link < 0 ? OBJECT_STATE_UP : OBJECT_STATE_DOWN, 1);
    // Probes 16 below the bottom edge and 32 in from the left; the flag tells whether a flat floor
    // was found there.
    t->flag = Map_FlatFloorAt((float)(t->xMin + 32), (float)(t->yMin - 16), G_LastFloorStyle()) >= 0 ? 1 : 0;
    Edit_FitTriggerBounds(i);
    if (FirstLine(*t) >= 0) {
        float y = (float)(t->link > 0 ? t->yMin : t->yMax);
        Map_AddLinedef((float)t->xMin, y, (float)t->xMax, y, 0, 0);
    }
    t->link = Abs(t->link);
    if (t->type == TRIGGER_ELECYCLE) {
        Map_OnBase(*t) = 1;
    } else if (t->link < 3 && !Map_OnBase(*t)) {
        AddRails(*t, (float)(t->xMin + 24), (float)(t->xMax - 40));
    }
}

void SetupFence(int32_t i, Trigger* t) {
    t->state = 0;
    AddObject(i, OBJECT_STATE_FENCE, 0);
    Edit_FitTriggerBounds(i);
    Map_FenceBehind(*t) = t->extra == 2 ? 1 : 0;
    // The values below describe a sloped rail, which a fence with a link of 0 or less does not
    // have.
    if (t->link <= 0) {
        return;
    }
    float x0 = (float)(t->xMin + MAP_FENCE_INSET);
    float x1 = (float)(t->xMax - MAP_FENCE_INSET);
    float low = (float)t->yMin;
    float high = (float)(t->yMax - 64);
    // A link of 1 rises from left to right, and a higher link falls. The upper end lies 64 below
    // the top of the box.
    float left = t->link == 1 ? low : high;
    float right = t->link == 1 ? high : low;
    // A box too narrow for the insets gets slope 0 instead of a division by zero. For a run of 200
    // and a rise of 100 the slope is 0.5, stored as 4, and the length is about 223.6 - 16 = 207.6.
    float slope = x1 > x0 ? (right - left) / (x1 - x0) : 0.0f;
    Map_FenceLeftY(*t) = G_FloatToInt(left);
    Map_FenceRightY(*t) = G_FloatToInt(right);
    Map_FenceSlope(*t) = slope * 8.0f;
    // The rail texture's pitch: the line's length less what the sloped
    // end posts take of it.
    Map_FenceLength(*t) = sqrtf((x1 - x0) * (x1 - x0) + (right - left) * (right - left)) - 32.0f * fabsf(slope);
}

void SetupForcewall(int32_t i, Trigger* t) {
    int32_t state = Sgn(*t);
    t->state = state;
    AddObject(i, state, 2);
    Edit_FitTriggerBounds(i);
    // The lines below are placed around the centre, so it has to follow the fit. The build loop
    // leaves out force walls when it sets the centres.
    SetCentre(t);
    int32_t first = FirstLine(*t);
    if (first < 0) {
        return;
    }
    if (t->xMax - t->xMin > t->yMax - t->yMin) {
        Map_AddLinedef((float)t->xMin, t->centerY + 16.0f, (float)t->xMax, t->centerY + 16.0f, 0, 0);
        Map_AddLinedef((float)t->xMin, t->centerY - 16.0f, (float)t->xMax, t->centerY - 16.0f, 1, 0);
    } else {
        Map_AddLinedef(t->centerX - 8.0f, (float)t->yMax, t->centerX - 8.0f, (float)t->yMin, 0, 0);
        Map_AddLinedef(t->centerX + 8.0f, (float)t->yMax, t->centerX + 8.0f, (float)t->yMin, 1, 0);
    }
    // The lines of a wall that starts off are open from the start.
    if (state == TRIGGER_STATE_OFF) {
        SetOpen(first, 0, 2);
    }
}

// What a closet hands out per take: never more than a player can hold, so
// a huge multiplier from the level cannot overflow.
int32_t ClosetCount(int64_t count, int32_t most) {
    // Saturating comes before the clamp because a plain cast to 32 bits could wrap a large product
    // into a small count. With a limit of 999, 2000 becomes 999 and a negative product becomes 0.
    return G_ClampInt(G_SaturateInt(count), 0, most);
}

void SetupGuncloset(int32_t i, Trigger* t) {
    t->state = TRIGGER_STATE_OFF;
    AddObject(i, OBJECT_STATE_OFF, 0);
    Edit_FitTriggerBounds(i);
    // One take for each of two players; a lone player's take spends both.
    Map_ClosetUses(*t) = 2;
    Map_ClosetTaker(*t) = -1;
    // The link is an exclusive bound and slot 0 is skipped: link 3 fills slots 1 and 2. The first
    // slot without a primary weapon ends the loop, even if later slots have one.
    for (int32_t k = 1; k < t->link && k < ENTITY_AMMO_SLOTS; k++) {
        if (weaponSlots[k].primary < 0) {
            break;
        }
        int32_t icon = G_HudIconDef(PSTAT_AMMO + k);
        if (G_ValidDef(icon)) {
            // The cast makes the multiplication itself 64 bits wide. An icon that carries 50
            // rounds with a number of 3 gives 150.
            t->entity.ammo[k] = ClosetCount((int64_t)entityTemplates[icon].ammo[k] * t->number, 999);
        }
    }
    // An extra of 2 or more adds grenades, two for each unit of the number: 10 gives 20, and 60
    // gives 99 instead of 120.
    if (t->extra > 1) {
        t->entity.grenades = ClosetCount(2 * (int64_t)t->number, 99);
    }
}

// An extra above 0 starts the platform closed and in its box; otherwise it starts open. The box
// must be fitted before the lines, because the width also sets how far an open platform has slid.
void SetupPlatform(int32_t i, Trigger* t) {
    int32_t state = t->extra > 0 ? OBJECT_STATE_CLOSED : OBJECT_STATE_OPEN;
    t->state = state;
    AddObject(i, state, 2);
    Edit_FitTriggerBounds(i);
    int32_t first = FirstLine(*t);
    if (first < 0) {
        return;
    }
    // An open platform has slid its own width in the link's direction.
    float d = state == OBJECT_STATE_OPEN ? (float)t->link * (float)(t->xMax - t->xMin) : 0.0f;
    int32_t last = G_LastFloorStyle();
    Map_AddLinedef((float)t->xMin + d, (float)t->yMax, (float)t->xMax + d, (float)t->yMax, 0, last);
    Map_AddLinedef((float)t->xMin + d, (float)t->yMin, (float)t->xMax + d, (float)t->yMin, 1, last);
    if (state == OBJECT_STATE_OPEN) {
        SetOpen(first, 0, 2);
    }
}

void SetupWindow(int32_t i, Trigger* t) {
    t->flag = t->extra != 0 ? 1 : 0;
    Map_Broken(*t) = 0;
    int32_t picture = -1;
    t->number = -1;
    // "NONE" and "NULL" both leave the picture and the texture at -1, but only "NONE" sets whether
    // the window is solid.
    if (strcmp(t->value, "NONE") == 0) {
        Map_WindowSolid(*t) = t->link == 3 ? 1 : 0;
    } else if (strcmp(t->value, "NULL") != 0) {
        // Up to three characters are read as a picture number, so "12" is picture 12. Anything
        // longer, digits included, is looked up as a texture name.
        if (strlen(t->value) < 4) {
            Str_ToInt(t->value, &picture);
        } else {
            t->number = Texture(t->value);
        }
    }
    Map_WindowPicture(*t) = picture;
    // Needs both results from above: a pane is bare only if neither a texture nor a picture was
    // found.
    Map_WindowBarePane(*t) = t->extra == 2 && t->number < 0 && picture < 0 ? 1 : 0;
    AddObject(i, OBJECT_STATE_ON, 0);
    LayerTest(t);
}

void SetupTeleport(int32_t i, Trigger* t) {
    t->state = TRIGGER_STATE_ON;
    AddObject(i, OBJECT_STATE_ON, 1);
    Edit_FitTriggerBounds(i);
    if (FirstLine(*t) >= 0) {
        Map_AddLinedef((float)t->xMin, (float)t->yMin, (float)(t->xMin + 64), (float)t->yMin, 0, 0);
    }
    if (t->link != 0) {
        return;
    }
    // A receiving pad shows the teleport machine, when the game has one.
    for (int32_t d = 0; d < numEntityDefs; d++) {
        if (strcmp(entityDefs[d].name, "teleport") == 0) {
            // The template replaces the whole entity, so the position has to be written after it.
            // An x of 32 is the middle of the 64 wide line added above.
            t->entity = entityTemplates[d];
            t->entity.x = (float)(t->xMin + 32);
            t->entity.y = (float)(t->yMin + 58);
            break;
        }
    }
}

// The entity a trigger carries, made ready for the level.
void SetupCarriedEntity(int32_t i, Trigger* t) {
    // The number is a definition index only for types whose table entry says so; in others it can
    // be a texture, a sample or a count. This runs after SetupByType, which may still change the
    // type and the number.
    if (!triggerTypes[t->type].entityValue || !G_ValidDef(t->number)) {
        return;
    }
    int32_t def = t->number;
    G_TriggerSetEntity(i, def, false);
    const EntityDef& d = entityDefs[def];
    if (t->entity.facing && d.flags[DF_AI_KEEPANGLE] && t->entity.keepAngle == 0) {
        t->entity.baseAngle = -180.0f;
    }
    G_MeasureEntity(def);
    Challenge_CountEntity(def);
    if (d.values[DV_AI_STANDIN] > 0 && d.flags[DF_AI_COPY_PLAYER_GUN]) {
        t->entity = G_ApplyWeaponResponse(t->entity, d.values[DV_AI_STANDIN] == 2);
    }
    // Comes last because the weapon response above may have replaced the whole entity.
    t->entity = G_UpdateEntityObjects(t->entity, true, false);
}

// The sign tests rely on set-up having kept the negative extra of a fan and the negative link of a
// platform. Other triggers can copy the facing of an entity linked to them, if their own
// definition asks for it.
void SetupFacing(int32_t i, Trigger* t) {
    if ((t->type == TRIGGER_FAN && t->extra < 0) || (t->type == TRIGGER_PLATFORM && t->link < 0)) {
        t->entity.facing = 1;
        return;
    }
    if (!G_ValidDef(t->entity.def) || !entityDefs[t->entity.def].flags[DF_AI_INHERIT_FACE]) {
        return;
    }
    for (int32_t e = 0; e < numEntities; e++) {
        // linkedObject is one more than the trigger's index: trigger 4 is matched by an entity
        // that holds 5. The first match in the table wins.
        if (entities[e].linkedObject == i + 1) {
            t->entity.facing = entities[e].facing;
            t->entity.facingFlag = entities[e].facingFlag;
            return;
        }
    }
}

// Cases keep a common order: the state is read from the sign of the link or extra before that sign
// is dropped, and the fit comes before lines, rails or a centre that depend on the box.
void SetupByType(int32_t i, Trigger* t) {
    switch (t->type) {
        case TRIGGER_ALWAYS:
            t->state = TRIGGER_STATE_ON;
            break;
        case TRIGGER_DISABLE:
        case TRIGGER_RESTORE:
        case TRIGGER_ROTAWAY:
        case TRIGGER_UNLOCK:
        case TRIGGER_USED:
            t->state = Sgn(*t);
            break;
        case TRIGGER_FIELD:
        case TRIGGER_GHOST:
        case TRIGGER_PLAYER:
        case TRIGGER_DELAY:
        case TRIGGER_PULSE:
            t->state = TRIGGER_STATE_ON;
            // Inverted triggers of these types start spent, not off: link -7 becomes 7 with the
            // spent state.
            if (t->link < 0) {
                t->link = -t->link;
                t->state = TRIGGER_STATE_SPENT;
            }
            if (t->type == TRIGGER_DELAY || t->type == TRIGGER_PULSE) {
                // The object's state takes the extra here, not one of the on and off values.
                AddObject(i, t->extra, 0);
            }
            break;
        case TRIGGER_AMBIENT:
        case TRIGGER_GAS:
        case TRIGGER_ODOR:
        case TRIGGER_WATERBG:
        case TRIGGER_RAIN:
            t->state = Sgn(*t);
            AddObject(i, t->state, 0);
            // Rain with another extra stays out of the liquid list, so G_PointInRain does not find
            // it.
            if (t->type == TRIGGER_RAIN && t->extra == 0) {
                AddLiquid(i);
            }
            break;
        case TRIGGER_BACKGROUND:
        case TRIGGER_HOLOGRAM:
        case TRIGGER_MONITOR:
            t->state = TRIGGER_STATE_ON;
            AddObject(i, OBJECT_STATE_ON, 0);
            Edit_FitTriggerBounds(i);
            break;
        case TRIGGER_BREAKAWAY:
            t->state = TRIGGER_STATE_ON;
            SetupBreakaway(i, t);
            break;
        case TRIGGER_BRICK:
        case TRIGGER_BRICK2:
            SetupBrick(i, t);
            break;
        case TRIGGER_BUTTON:
            t->state = TRIGGER_STATE_ON;
            AddObject(i, OBJECT_STATE_OPEN, 0);
            Edit_FitTriggerBounds(i);
            t->link = Abs(t->link);
            break;
        case TRIGGER_CLOCK:
        case TRIGGER_GUIDE:
        case TRIGGER_SCREEN:
            t->state = Sgn(*t);
            AddObject(i, t->state, 0);
            if (t->type == TRIGGER_SCREEN) {
                // LinkByType reads this mode later and picks pictures for a screen whose mode is
                // above 0.
                Map_ScreenMode(*t) = t->extra;
            } else {
                t->entity.facing = t->extra > 0 ? 1 : 0;
            }
            Map_BreaksApart(*t) = BreaksApart(t->number);
            break;
        case TRIGGER_COOP1:
        case TRIGGER_COOP2:
        case TRIGGER_TRIGGER:
            t->state = Sgn(*t);
            AddObject(i, t->state, 0);
            Map_OnBase(*t) = t->link < 0 ? 1 : 0;
            // The build loop has set the flag to 1; it stays so only when the link names no
            // target.
            if (G_TriggerLinkTarget(t->link) >= 0) {
                t->flag = 0;
            }
            Edit_FitTriggerBounds(i);
            if (t->type != TRIGGER_TRIGGER) {
                // No partner yet. LinkByType fills this in once all gates are set up; 0 would
                // already name the first trigger.
                Map_PartnerGate(*t) = -1;
                t->entity.facing = t->link > 0 ? 1 : 0;
            }
            break;
        case TRIGGER_COUNTER:
        case TRIGGER_FADE:
            t->state = 0;
            AddObject(i, OBJECT_STATE_FIXED, 0);
            Edit_FitTriggerBounds(i);
            break;
        case TRIGGER_DATABASE:
            t->state = TRIGGER_STATE_ON;
            // A link of 1 looks the name up among the challenges, any other among the unlockables.
            // An unknown name leaves the trigger spent.
            Map_Unlockable(*t) = t->link == 1 ? Challenge_Index(t->value) : Cfg_UnlockableIndex(t->value);
            if (Map_Unlockable(*t) < 0) {
                t->state = TRIGGER_STATE_SPENT;
            }
            break;
        case TRIGGER_DIALOGUE:
            Map_VoiceIcon(*t) = Snd_VoiceIcon(t->number);
            if (Map_VoiceIcon(*t) >= 0) {
                G_MeasureEntity(Map_VoiceIcon(*t));
            }
            break;
        case TRIGGER_DISPENSER:
            t->state = Sgn(*t);
            AddObject(i, t->state, 0);
            Map_DispenserLoaded(*t) = 0;
            // 3 and -3 both become 2, and 0 becomes -1. The state above had to be read from the
            // sign first.
            t->link = Abs(t->link) - 1;
            Edit_FitTriggerBounds(i);
            break;
        case TRIGGER_DOOR:
            SetupDoor(i, t);
            break;
        case TRIGGER_DOORSTATE:
            // The state holds the index of the link's target here, not on or off.
            t->state = G_TriggerLinkTarget(t->link);
            AddObject(i, OBJECT_STATE_DOORSTATE, 0);
            Edit_FitTriggerBounds(i);
            break;
        case TRIGGER_ELEBASE:
            AddObject(i, OBJECT_STATE_ELEBASE, 0);
            Map_OnBase(*t) = 0;
            AddRails(*t, (float)(t->xMin + 8), (float)(t->xMax - 24));
            break;
        case TRIGGER_ELECYCLE:
        case TRIGGER_ELEVATOR:
            SetupElevator(i, t);
            break;
        case TRIGGER_ENVDAMAGE:
            // The state holds a texture index for this type, so it must not be compared with the
            // on and off states.
            t->state = Texture(t->value);
            AddObject(i, OBJECT_STATE_ON, 0);
            t->number = 0;
            break;
        case TRIGGER_EXIT:
        case TRIGGER_PORTAL:
            // Unlike in Sgn, a link of 0 starts these off.
            t->state = t->link <= 0 ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            if (t->extra != 0) {
                AddObject(i, OBJECT_STATE_CLOSED, 0);
                Edit_FitTriggerBounds(i);
            }
            LayerTest(t);
            break;
        case TRIGGER_FAN:
            t->state = Sgn(*t);
            AddObject(i, t->state, 0);
            if (t->extra == 0) {
                t->extra = 3;
            }
            t->linkClass = LNK_NONE;
            t->link = Abs(t->link);
            break;
        case TRIGGER_FENCE:
            SetupFence(i, t);
            break;
        case TRIGGER_FOCUS: {
            t->number = G_ClampInt(t->number, 1000, 20000);
            // The number is clamped first because it sets the limit of the extra: a number of 400
            // becomes 1000, and the extra can then be at most 500.
            t->extra = G_ClampInt(t->extra, 0, t->number - 500);
            int32_t x = t->xMin + (t->xMax - t->xMin) / 2;
            Map_FocusX(*t) = t->link == 1 ? t->xMin : (t->link == 2 ? t->xMax : x);
            break;
        }
        case TRIGGER_FODDER:
            t->state = TRIGGER_STATE_ON;
            Map_MeasureFodderList(t->number);
            break;
        case TRIGGER_FORBID:
            // This type carries its sign in the extra, not in the link.
            t->state = t->extra < 0 ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            t->extra = Abs(t->extra);
            break;
        case TRIGGER_FORCEWALL:
            SetupForcewall(i, t);
            break;
        case TRIGGER_GUNCLOSET:
            SetupGuncloset(i, t);
            break;
        case TRIGGER_INFOCOMP:
            AddObject(i, OBJECT_STATE_INFOCOMP, 0);
            Edit_FitTriggerBounds(i);
            Map_NoText(*t) = strcmp(t->value, "NULL") == 0 ? 1 : 0;
            break;
        case TRIGGER_LAYER:
            AddObject(i, OBJECT_STATE_FIXED, 0);
            // A negative extra is recorded as number 1 before the sign goes: -2 becomes extra 2
            // with number 1, and the flag below is then set.
            if (t->extra < 0) {
                t->extra = -t->extra;
                t->number = 1;
            }
            t->flag = t->extra == 2 || t->extra == 4 ? 1 : 0;
            break;
        case TRIGGER_LOCK:
        case TRIGGER_TERMINAL:
            t->state = Sgn(*t);
            AddObject(i, t->type, 0);
            if (G_TriggerLinkTarget(t->link) < 0) {
                // A terminal that controls nothing is only a screen.
                if (t->type == TRIGGER_TERMINAL) {
                    // The object was made above and keeps the terminal type as its state. The
                    // steps after this, here and in the build loop, see the new type, so the box
                    // is not fitted to a terminal's size.
                    t->type = TRIGGER_TYPE24;
                    t->number = 0;
                }
            } else {
                t->flag = 0;
            }
            if (t->type != TRIGGER_TYPE24) {
                Edit_FitTriggerBounds(i);
            }
            break;
        case TRIGGER_MANHOLE:
        case TRIGGER_SQUAD:
            // A squad starts off whatever its link; a manhole starts on only with a link above 0.
            t->state = t->type == TRIGGER_SQUAD || t->link <= 0 ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
            t->link = Abs(t->link);
            Map_MeasureFodderList(t->number);
            // The clamp keeps the product within 32 bits: 20000000 * 100 is 2000000000, just under
            // the limit of 2147483647.
            t->extra = G_ClampInt(t->extra, -20000000, 20000000) * 100;
            break;
        case TRIGGER_PLATFORM:
            SetupPlatform(i, t);
            break;
        case TRIGGER_SFX:
            t->state = TRIGGER_STATE_ON;
            Map_SampleDynamic(*t) = 0;
            t->number = StaticSample(t->value);
            // Index 0 is handled like -1 here, so both go on to the dynamic lookup.
            if (t->number < 1) {
                t->number = Snd_GetSampleDynamic(t->value, false);
                Map_SampleDynamic(*t) = 1;
            }
            break;
        case TRIGGER_SHADOW:
            t->state = Sgn(*t);
            AddObject(i, OBJECT_STATE_FIXED, 0);
            Edit_FitTriggerBounds(i);
            t->link = Abs(t->link);
            break;
        case TRIGGER_SIGN:
            AddObject(i, OBJECT_STATE_FIXED, 0);
            GL_TextToGlyphs(t->value);
            // A sign with link 1 keeps the box from the level.
            if (t->link != 1) {
                Edit_FitTriggerBounds(i);
            }
            break;
        case TRIGGER_SOUND:
            t->state = Sgn(*t);
            AddObject(i, t->state, 0);
            RegisterLoopSample(t->number);
            break;
        case TRIGGER_TELEPORT:
            SetupTeleport(i, t);
            break;
        case TRIGGER_TEMPO:
            t->state = TRIGGER_STATE_ON;
            break;
        case TRIGGER_TEXBLOCK:
            t->number = Texture(t->value);
            // The object takes its state from the sign of the extra before the next line drops it.
            AddObject(i, t->extra < 0 ? OBJECT_STATE_OFF : OBJECT_STATE_ON, 0);
            t->extra = Abs(t->extra);
            break;
        case TRIGGER_TEXTAG:
            t->state = TRIGGER_STATE_ON;
            t->flag = 0;
            t->numTaggedPolygons = 0;
            break;
        case TRIGGER_THEME:
            t->state = TRIGGER_STATE_ON;
            Map_ThemeAmbienceSample(t->number);
            break;
        case TRIGGER_TICKER:
            AddObject(i, OBJECT_STATE_OFF, 0);
            Map_TickerReverse(*t) = t->link > 0 ? 1 : 0;
            Edit_FitTriggerBounds(i);
            t->number = G_ClampInt(t->number, 0, 99);
            // After the clamp to 0 to 99, an extra above 0 starts from the complement: 30 becomes
            // 69.
            Map_TickerCount(*t) = t->extra > 0 ? 99 - t->number : t->number;
            break;
        case TRIGGER_WATER:
            AddObject(i, OBJECT_STATE_ON, 0);
            AddLiquid(i);
            // The level and the home height both start at the top edge, one kept as a float and
            // the other as an integer.
            Map_WaterLevel(*t) = (float)t->yMax;
            Map_WaterHome(*t) = t->yMax;
            RegisterLoopSample(t->number);
            break;
        case TRIGGER_WATERFALL:
            t->state = 0;
            AddObject(i, OBJECT_STATE_ON, 0);
            // Looks for water 10 below the bottom edge, in the middle of the fall. The result is
            // an index into the trigger table.
            Map_WaterBelow(*t) =
                G_TriggerOfTypeAt((float)(t->xMin + (t->xMax - t->xMin) / 2), (float)(t->yMin - 10), TRIGGER_WATER, -1);
            Map_WaterfallOff(*t) = 0;
            break;
        case TRIGGER_WINDOW:
            SetupWindow(i, t);
            break;
        default:
            break;
    }
}

}  // namespace

void Map_BuildMapDataTriggers() {
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        Trigger* t = &mapTriggers[i];
        if (t->type >= TRIGGER_TYPE_COUNT) {
            continue;
        }
        // A default for every valid type, set before SetupByType because several cases clear or
        // recompute it.
        t->flag = 1;
        SetupByType(i, t);
        // Taken after SetupByType, which may have fitted the box to a new size.
        t->width = Abs(t->xMax - t->xMin);
        t->height = Abs(t->yMax - t->yMin);
        if (t->type != TRIGGER_FORCEWALL) {
            SetCentre(t);
        }
        SetupCarriedEntity(i, t);
        SetupFacing(i, t);
        if (t->type == TRIGGER_HOLOGRAM && t->link == 2) {
            Map_HologramHidesFront(*t) = 1;
        }
    }
    // Must wait for the end of the loop, since a link can point to a trigger later in the table.
    Map_LinkTriggers();
}

PLIXO_GAME_END
