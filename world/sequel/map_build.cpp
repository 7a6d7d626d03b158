// The map build: from the tables of a read level to the run-time world, in
// the order the later steps need (entities, floor edges, triggers, walkers,
// collision, visibility, layers, the last trigger links).
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Turns the level's entity, trigger and layer tables into state the game can run, by filling
// shared global arrays in a fixed sequence. Map_BuildMapData drives it: the helpers above it
// change entities and triggers in place, and linedefs and polygons are appended through functions
// that ask Map_BuildRoom for space first. A full table costs the level the extra entry and a
// warning, not the build. Appending functions hand back the new index, or -1 when nothing was
// added. Measuring of definitions comes before the dynamic sprites, textures and samples are
// loaded.
PLIXO_GAME_BEGIN

namespace {

// A layer picture that is not there leaves its layer empty and the level
// plays on; it is reported. (One that is there but unreadable the loader
// reports itself.)
void WarnMissingLayers(int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        // The 16 extra bytes cover the seven characters of the folder prefix and the terminator.
        char path[MAP_TEXT_LENGTH + 16];
        snprintf(path, sizeof(path), "layers/%s", mapLayerNames[i]);
        if (mapLayerNames[i][0] && !mapLayerImages[i].loaded && !GL_PictureFileExists(path)) {
            Sys_Warning("Unable to load layer picture", path, "Map_BuildMapData", "");
        }
    }
}

#define BUILD_REPORTS 16

// The full tables reported during the current build.
const char* buildReported[BUILD_REPORTS];
int32_t numBuildReported = 0;

void AddEntityPolygons() {
    for (int32_t i = 0; i < numEntities; i++) {
        const Entity& e = entities[i];
        // Entities without a valid definition are passed over, as the definition index is used
        // unchecked right after.
        if (!G_ValidDef(e.def)) {
            continue;
        }
        const EntityDef& d = entityDefs[e.def];
        int32_t w, h;
        if (d.polygonTexture < 0 || d.polygonTexture == glFadeTexture ||
            !Map_TextureSize(d.polygonTexture, &w, &h)) {
            continue;
        }
        // Centres the picture on the entity, with polygonTextureIndex as a vertical offset; the
        // sizes of -1 make Map_AddPolygon take the picture's own. An entity at (100, 200) with a
        // 65 by 40 picture and offset 8 gets its corner at (68, 188), since the halves are whole
        // numbers.
        Map_AddPolygon(e.x - (float)(w / 2), e.y + (float)d.polygonTextureIndex - (float)(h / 2), -1.0f, -1.0f,
                       d.polygonTexture, 0);
    }
}

void SpawnGroups() {
    // Members placed here are not parents of further groups.
    int32_t count = numEntities;
    for (int32_t i = 0; i < count; i++) {
        if (entities[i].groupCount > 0) {
            G_SpawnChildren(i, true);
        }
    }
}

// A definition's collective: the first entity of the collective definition
// takes every entity of the definition as a member.
void JoinCollectives() {
    for (int32_t i = 0; i < numEntities; i++) {
        if (!G_ValidDef(entities[i].def)) {
            continue;
        }
        int32_t collective = entityDefs[entities[i].def].collectiveDef;
        if (!G_ValidDef(collective)) {
            continue;
        }
        int32_t p = 0;
        // Linear search, so the lowest index wins; p reaches numEntities when the collective
        // definition has no entity in the level.
        while (p < numEntities && entities[p].def != collective) {
            p++;
        }
        // No parent of its own kind, and no room past the group's slots.
        if (p >= numEntities || p == i || entities[p].groupCount >= ENTITY_MAX_GROUP) {
            continue;
        }
        Entity* parent = &entities[p];
        Entity* member = &entities[i];
        member->owner = p;
        member->parent = p;
        member->membership = MEMBER_COLLECTIVE;
        // The member's own first slot stores its position in the parent's list, so this must be
        // read before groupCount goes up. With two members already there, the newcomer stores 2,
        // fills slot 2 and leaves the count at 3.
        member->groupMembers[0].membership = parent->groupCount;
        GroupMember* slot = &parent->groupMembers[parent->groupCount];
        slot->x = 0;
        slot->y = 0;
        slot->membership = MEMBER_COLLECTIVE;
        parent->childCount++;
        parent->groupCount++;
    }
}

// An elevator whose box reaches into an elebase's stands on it.
void MarkElevatorBases() {
    for (int32_t b = 0; b < numMapTriggers; b++) {
        const Trigger& base = mapTriggers[b];
        if (base.type != TRIGGER_ELEBASE) {
            continue;
        }
        for (int32_t e = 0; e < numMapTriggers; e++) {
            Trigger* lift = &mapTriggers[e];
            // The lift must be strictly wider than the base on both sides; equal edges do not
            // count.
            if (lift->type != TRIGGER_ELEVATOR || !(lift->xMin < base.xMin && base.xMax < lift->xMax)) {
                continue;
            }
            // One end of the lift must lie within the base's height, edges included. For a base
            // from 100 to 120, a lift from 40 to 110 matches by its yMax, while one from 0 to 200
            // spans the base and does not.
            bool top = base.yMin <= lift->yMax && lift->yMax <= base.yMax;
            bool bottom = base.yMin <= lift->yMin && lift->yMin <= base.yMax;
            if (top || bottom) {
                Map_OnBase(*lift) = 1;
            }
        }
    }
}

// Decides who gets the floor step. A hidden walker still gets it, unless its definition is
// invisible or invalid or its attack is AI_BLOW.
bool Walks(const Entity& e) {
    if (e.moveType != MOVE_WALK) {
        return false;
    }
    if (!e.hidden) {
        return true;
    }
    return G_ValidDef(e.def) && !entityDefs[e.def].flags[DF_INVISIBLE] && e.attackKind != AI_BLOW;
}

// After its floor step: the copied gun, the hidden state of a hiding
// member, the flying height of an area's flyer, and constant members on
// their parents.
void FinishEntity(int32_t i) {
    // Works on a copy that is stored back near the end. The definition index must be valid, which
    // SettleWalkers checks before calling.
    Entity e = entities[i];
    const EntityDef& d = entityDefs[e.def];
    if (d.values[DV_AI_STANDIN] > 0 && d.flags[DF_AI_COPY_PLAYER_GUN]) {
        int32_t slot = e.weaponSlot;
        e = G_ApplyWeaponResponse(e, d.values[DV_AI_STANDIN] == 2);
        // Measures the gun only when the response really changed the slot and the new one lies
        // inside the table.
        if (e.weaponSlot != slot && e.weaponSlot >= 0 && e.weaponSlot < WEAPON_MAX_SLOTS) {
            G_MeasureEntity(weaponSlots[e.weaponSlot].primary);
        }
    }
    if (G_ValidEntity(e.parent) && (d.values[DV_AI_HIDE_TIME] > 0 || d.values[DV_AI_HIDE] > 0)) {
        e.hidden = entities[e.parent].hidden;
    }
    // Links count from 1 and 0 means none, so link 3 reads trigger 2.
    int32_t area = e.link - 1;
    if (e.link > 0 && e.moveType == MOVE_FLY && !d.flags[DF_AI_RAILS] && area < numMapTriggers &&
        mapTriggers[area].type == TRIGGER_AREA) {
        e.spawnYi = G_FloatToInt(mapTriggers[area].centerY);
    }
    // Must come before G_AttachToParent, which gets only the index and would otherwise work on the
    // record without these changes.
    entities[i] = e;
    if (d.thinkKind == AI_CONSTANT) {
        G_AttachToParent(i);
    }
}

void SettleWalkers() {
    if (players[0].moveType == MOVE_WALK) {
        players[0] = Map_DropToFloor(players[0], true);
    }
    // The second player is settled only in a two-player game with no sequence running.
    if (numPlayers == 2 && !seqActive && players[1].moveType == MOVE_WALK) {
        players[1] = Map_DropToFloor(players[1], true);
    }
    for (int32_t i = 0; i < numEntities; i++) {
        if (!G_ValidDef(entities[i].def)) {
            continue;
        }
        if (Walks(entities[i])) {
            entities[i] = Map_DropToFloor(entities[i], true);
        }
        FinishEntity(i);
    }
}

void MeasureLevelResources() {
    // mapAssist counts from 1, with 0 for no assist.
    if (mapAssist > 0 && mapAssist - 1 < numEntityAssists) {
        G_MeasureEntity(entityAssists[mapAssist - 1].def);
    }
    if (playerGadget.def > 0) {
        G_MeasureEntity(playerGadget.def);
    }
    Map_MeasureFodderList(mapFodderList);
    Map_ThemeAmbienceSample(themeCurrent);
    for (int32_t option : mapFodderOptions) {
        if (option >= 0) {
            G_MeasureEntity(option);
        }
    }
}

}  // namespace

void Map_ResetBuildReports() {
    numBuildReported = 0;
}

// True while one more entry fits, so a count equal to the capacity is already full. A message is
// compared by its text and warned about once per build as long as the list has room to remember
// it.
bool Map_BuildRoom(int32_t count, int32_t capacity, const char* message, const char* reporter) {
    if (count < capacity) {
        return true;
    }
    for (int32_t k = 0; k < numBuildReported; k++) {
        if (strcmp(buildReported[k], message) == 0) {
            return false;
        }
    }
    if (numBuildReported < BUILD_REPORTS) {
        // Keeps the pointer, not the text, so callers must pass strings that outlive the build,
        // such as literals.
        buildReported[numBuildReported++] = message;
    }
    Sys_WarningInt(message, capacity, reporter, "");
    return false;
}

// The linedef, kind and floor arrays run in parallel under one index. Any kind other than 1 is
// stored as 0, and a negative style takes the last floor style.
int32_t Map_AddLinedef(float x1, float y1, float x2, float y2, int32_t kind, int32_t style) {
    if (!Map_BuildRoom(numMapLinedefs, MAP_MAX_LINEDEFS, "Linedefs full", "Map_AddLinedef")) {
        return -1;
    }
    int32_t n = numMapLinedefs++;
    Map_MakeLinedef(&mapLinedefs[n], x1, y1, x2, y2, true);
    mapLinedefKinds[n] = kind == 1 ? 1 : 0;
    mapLinedefFloors[n] = style < 0 ? G_LastFloorStyle() : style;
    return n;
}

int32_t Map_AppendPolygon(const MapPolygon& polygon, bool front) {
    if (front) {
        if (!Map_BuildRoom(numMapFrontPolygons, MAP_MAX_FRONT_POLYGONS, "Front polygons full",
                           "Map_AppendPolygon")) {
            return -1;
        }
        mapFrontPolygons[numMapFrontPolygons] = polygon;
        // Clears the mark on the stored copy; the caller's polygon stays as it was.
        mapFrontPolygons[numMapFrontPolygons].tagged = 0;
        return numMapFrontPolygons++;
    }
    if (!Map_BuildRoom(numMapPolygons, MAP_MAX_POLYGONS, "Texture polygons full", "Map_AppendPolygon")) {
        return -1;
    }
    mapPolygons[numMapPolygons] = polygon;
    mapPolygons[numMapPolygons].tagged = 0;
    return numMapPolygons++;
}

int32_t Map_AddPolygon(float x, float y, float w, float h, int32_t texture, int32_t anchor) {
    // Each negative size is replaced on its own: width -1 and height 32 with a 64 by 48 picture
    // give 64 by 32. With both sizes given, the picture is not looked up here.
    if (w < 0.0f || h < 0.0f) {
        int32_t width, height;
        // A missing picture has no size to take.
        if (!Map_TextureSize(texture, &width, &height)) {
            return -1;
        }
        w = w < 0.0f ? (float)width : w;
        h = h < 0.0f ? (float)height : h;
    }
    MapPolygon p;
    memset(&p, 0, sizeof(p));
    // Corners run around the rectangle from (x, y), along x first.
    const float corners[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    memcpy(p.points, corners, sizeof(corners));
    p.numPoints = 4;
    p.shade = 1;
    p.anchor = anchor;
    p.texture = texture;
    return Map_AppendPolygon(p, false);
}

void Map_MeasureFodderList(int32_t list) {
    if (list < 0 || list >= numFodderLists || list >= FODDER_MAX_LISTS) {
        return;
    }
    // The stored count is clamped so that a bad value cannot run past the member array.
    int32_t count = G_ClampInt(fodderLists[list].count, 0, FODDER_MAX_MEMBERS);
    for (int32_t n = 0; n < count; n++) {
        int32_t def = G_ResolveFodderMember(list, n, fodderLists[list].members[n]);
        if (G_ValidDef(def)) {
            G_MeasureEntity(def);
        }
    }
}

void Map_ThemeAmbienceSample(int32_t theme) {
    if (theme < 0 || theme >= numThemes || theme >= THEME_MAX) {
        return;
    }
    Theme* t = &themes[theme];
    // A name of one character counts as no sound, just like an empty one.
    if (t->shiftDynamic && strlen(t->shiftSoundName) > 1) {
        t->shiftSample = Snd_GetSampleDynamic(t->shiftSoundName, false);
    }
}

void Map_BuildMapData(int32_t spriteStart, int32_t noReload) {
    Sys_Printf("\t\t- Building map data");
    Map_ResetBuildReports();
    // What is there now is the level's; the writer never saves what follows.
    Map_MarkLevelRecords();

    // Comes first because the two side walls below stand at mapLeft and mapRight.
    Map_MeasureExtent();
    if (!seqActive) {
        // Both walls run the same way, from 99999 to -99999, and differ in kind: 1 on the left, 0
        // on the right. Sequences go without them.
        Map_AddLinedef(mapLeft, 99999.0f, mapLeft, -99999.0f, 1, 0);
        Map_AddLinedef(mapRight, 99999.0f, mapRight, -99999.0f, 0, 0);
    }
    // Runs before SpawnGroups, so members placed there get no polygon from this pass.
    AddEntityPolygons();
    SpawnGroups();
    Map_SetupEntities();
    Map_BuildFloorEdges();
    JoinCollectives();
    MarkElevatorBases();
    Map_BuildMapDataTriggers();
    SettleWalkers();
    MeasureLevelResources();

    // Takes the linedef count as it stands, so linedefs this build should collide with must be
    // added above.
    Map_BuildCollisionVectors(mapLinedefs, mapLinedefNormals, mapLinedefEnds, numMapLinedefs);
    Map_BuildVisData();
    G_LoadDynamicData();
    GL_LoadDynamicSprites(spriteStart);
    GL_LoadUsedTextures();
    // A noReload of 2 or more skips both the layer pictures and the samples; the configuration
    // value 2 skips just the samples.
    if (noReload < 2) {
        WarnMissingLayers(Map_LoadImageLayers());
    }
    GL_UpdatePolygonTexCoords();
    Map_FinishTriggers();
    if (noReload < 2 && Cfg_GetInt("noreload") != 2) {
        Snd_LoadDynamicSamples();
    }
}

PLIXO_GAME_END
