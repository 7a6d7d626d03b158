// The game frame: one full-screen view or two split-screen views, each
// drawn pass by pass from the visibility block under its camera, then the
// HUD. The order of the passes decides what covers what.
#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Entities and players are handed to their drawers as copies; what comes
// back is written over the record, since drawing keeps loop sounds and
// transform state in it.
void DrawEntityAt(int32_t index) {
    if (!G_EntityOnScreen(entities[index])) {
        return;
    }
    drawLayer.mark("G_DrawWorldEntity", index, 0);
    entities[index] = G_DrawWorldEntity(entities[index], true);
}

bool RendersFirst(const Entity& e) {
    return G_ValidDef(e.def) && entityDefs[e.def].flags[DF_FX_RENDERFIRST];
}

void DrawTriggerObjects(const uint16_t* list, int32_t count, int32_t pass, bool skipHidden) {
    for (int32_t k = 0; k < count; k++) {
        int32_t object = list[k];
        if (object >= numMapTriggerObjects) {
            continue;
        }
        if (skipHidden) {
            // A hologram that shows in both lists hides its front half.
            int32_t t = mapTriggerObjects[object].trigger;
            if (t >= 0 && t < numMapTriggers && mapTriggers[t].type == TRIGGER_HOLOGRAM &&
                mapTriggers[t].link == 2 && Map_HologramHidesFront(mapTriggers[t])) {
                continue;
            }
        }
        drawLayer.mark("G_DrawTriggerObject", object, pass);
        G_DrawTriggerObject(object, pass);
    }
}

void DrawPolygons(const uint16_t* list, int32_t count, const MapPolygon* table, int32_t size) {
    for (int32_t k = 0; k < count && !Draw_WorldFull(); k++) {
        if (list[k] >= size) {
            continue;
        }
        MapPolygon polygon = table[list[k]];
        drawLayer.polygon(&polygon, false);
    }
}

// The liquid list holds positions in mapLiquidTriggers; the trigger there,
// or -1 for an entry outside either table.
int32_t LiquidTrigger(int32_t entry) {
    if (entry >= numMapLiquidTriggers) {
        return -1;
    }
    int32_t t = mapLiquidTriggers[entry];
    return t >= 0 && t < numMapTriggers ? t : -1;
}

void DrawLiquids() {
    for (int32_t k = 0; k < mapVisCurrent.numLiquids; k++) {
        int32_t t = LiquidTrigger(mapVisCurrent.liquids[k]);
        if (t < 0) {
            continue;
        }
        if (mapTriggers[t].type == TRIGGER_RAIN) {
            drawLayer.mark("G_DrawRain", t, 0);
            G_DrawRain(t, gameWeatherScroll[0], gameWeatherScroll[1], true);
        } else {
            drawLayer.mark("G_DrawLiquid", t, 0);
            G_DrawLiquid(t, 0.4f, 1.0f);
        }
    }
}

// Water deeper than 16 units refracts what lies behind it and hums along
// its surface.
void DrawWater() {
    if (mapVisCurrent.numLiquids == 0) {
        return;
    }
    for (int32_t k = 0; k < mapVisCurrent.numLiquids; k++) {
        int32_t t = LiquidTrigger(mapVisCurrent.liquids[k]);
        if (t < 0) {
            continue;
        }
        const Trigger& water = mapTriggers[t];
        if (water.type != TRIGGER_WATER || (int64_t)water.yMax - water.yMin <= 16) {
            continue;
        }
        if (Map_LiquidKind(water) >= 0) {
            drawLayer.mark("G_DrawWaterRefraction", t, 0);
            G_DrawWaterRefraction(t);
        }
        if (water.number >= 0 && water.number < numSndLoops) {
            const SoundLoop& loop = sndLoops[water.number];
            Snd_RequestLoop(t, 0, loop.sample, loop.dynamic, 0.5f, (float)water.xMin, (float)water.yMax,
                            water.xMax, water.yMax, 1, 1.0f);
        }
    }
    drawLayer.mark("G_EndWaterRefraction", 0, 0);
    G_EndWaterRefraction();
}

// Developer outlines: linedefs red while they block (or their style lets
// shots through), green for a solid style; forbid boxes magenta while on.
void DrawBoxes() {
    for (int32_t k = 0; k < mapVisCurrent.numLinedefs; k++) {
        int32_t l = mapVisCurrent.linedefs[k];
        if (l >= numMapLinedefs) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        int32_t style = mapLinedefFloors[l];
        bool styled = style >= 0 && style < numFloorStyles;
        bool passThrough = styled && floorStyles[style].passThrough;
        float red = (!line.open || passThrough) ? 1.0f : 0.0f;
        float green = (styled && !passThrough) ? 1.0f : 0.0f;
        drawLayer.line((int32_t)line.x1, (int32_t)line.y1, (int32_t)line.x2, (int32_t)line.y2, red, green,
                       1.0f, 3.0f);
    }
    for (int32_t k = 0; k < mapVisCurrent.numTriggers; k++) {
        int32_t t = mapVisCurrent.triggers[k];
        if (t >= numMapTriggers || mapTriggers[t].type != TRIGGER_FORBID) {
            continue;
        }
        const Trigger& forbid = mapTriggers[t];
        float blue = forbid.state == TRIGGER_STATE_ON ? 1.0f : 0.0f;
        drawLayer.mark("Edit_DrawRectOutline", t, 2);
        Edit_DrawRectOutline(forbid.xMin, forbid.yMax, forbid.xMax, forbid.yMin, 1.0f, 0.0f, blue, 2);
        if (forbid.extra > 1) {
            drawLayer.mark("Edit_DrawRectOutline", t, 1);
            Edit_DrawRectOutline(forbid.xMin + 10, forbid.yMax - 10, forbid.xMax - 10, forbid.yMin + 10, 1.0f,
                                 0.0f, blue, 1);
        }
    }
}

void DrawEffects(const char* name, void (*draw)()) {
    drawLayer.mark(name, 0, 0);
    draw();
}

void DrawParticles(int32_t layer) {
    drawLayer.mark("FX_DrawParticles", layer, 0);
    FX_DrawParticles(layer);
}

// The player slot of the view's player, -1 when its definition is not one.
int32_t PlayerSlot(const Entity& e) {
    return G_ValidDef(e.def) ? entityDefs[e.def].playerSlot : -1;
}

}  // namespace

void G_DrawFrame(bool skipPointers) {
    Draw_StartWorldFrame();
    G_UpdateWorldAnimation();
    if (!seqActive) {
        G_UpdateThemeColors();
        G_UpdateDrugTrip();
    }
    // While an assist pan or a focus trigger holds the camera, both players
    // share one view.
    bool split = !seqActive && numPlayers >= 2 && !G_FocusRuns();
    // Each view works on a copy of its player, taken as the view starts.
    Entity viewEntity;
    if (split) {
        DrawEffects("FX_Update", FX_Update);
        viewEntity = players[0];
        G_DrawView(viewEntity, 1);
        viewEntity = players[1];
        G_DrawView(viewEntity, 2);
    } else {
        viewEntity = players[0];
        G_DrawView(viewEntity, 0);
        if (!seqActive && numPlayers >= 2) {
            drawLayer.mark("GL_DrawMessageBox", 1, 0);
            viewEntity = players[1];
            GL_DrawMessageBox(viewEntity);
        }
    }
    if (glViewIndex > 0) {
        drawLayer.setOrtho(-1);
    }
    if (!seqActive) {
        drawLayer.mark("G_DrawHud", skipPointers, 0);
        G_DrawHud(skipPointers);
    }
    gameMonitorVisible = 0;
}

void G_DrawView(const Entity& viewEntity, int32_t view) {
    if (view == 2) {
        drawLayer.rect(0, 0, 800, 300, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    Draw_OpenWorld(view == 2 ? 2 : 1, view > 0 ? 2 : 1);
    // A sequence sets up its own projection, camera, layers and transform.
    if (!seqActive) {
        drawLayer.setOrtho(view);
        G_PlaceViewCamera(viewEntity, view);
        G_KeepShownView(view);
        G_DrawMapLayers(0, 0, true);
        drawLayer.pushTranslate((float)(400 - cameraX), (float)((view == 1 ? 600 : 300) - cameraY));
    }
    const VisBlock& vis = mapVisCurrent;
    DrawTriggerObjects(vis.backObjects, vis.numBackObjects, 0, false);
    DrawPolygons(vis.polygons, vis.numPolygons, mapPolygons, numMapPolygons);
    DrawTriggerObjects(vis.frontObjects, vis.numFrontObjects, 0, true);
    for (int32_t k = 0; k < vis.numFloorEdges; k++) {
        if (vis.floorEdges[k] < numMapLinedefs) {
            drawLayer.mark("G_DrawGrass", vis.floorEdges[k], 0);
            G_DrawGrass(vis.floorEdges[k]);
        }
    }
    DrawPolygons(vis.frontPolygons, vis.numFrontPolygons, mapFrontPolygons, numMapFrontPolygons);
    DrawTriggerObjects(vis.frontObjects, vis.numFrontObjects, 1, false);
    DrawParticles(0);

    // The actors: whatever the scenery took of the bound, they draw.
    Draw_BeginActors();
    int32_t behind = G_ClampInt(numEntityBehind, 0, ENTITY_MAX);
    for (int32_t k = 0; k < behind; k++) {
        int32_t index = entityBehindList[k];
        if (index >= 0 && index < numEntities) {
            DrawEntityAt(index);
        }
    }
    G_DrawPlayers(1);
    // The lower view draws the same list.
    if (view != 1) {
        numEntityBehind = 0;
    }
    for (int32_t i = 0; i < numEntities; i++) {
        if (!G_EntityDrawnBehind(entities[i]) && !RendersFirst(entities[i])) {
            DrawEntityAt(i);
        }
    }
    G_DrawPlayers(0);
    Draw_EndActors();
    DrawParticles(2);

    DrawLiquids();
    // The shots' beams and tracers are actors too.
    Draw_BeginActors();
    DrawEffects("FX_DrawBeams", FX_DrawBeams);
    Draw_EndActors();
    DrawParticles(1);
    DrawEffects("FX_DrawExplosions", FX_DrawExplosions);
    DrawEffects("FX_DrawLights", FX_DrawLights);
    DrawWater();
    if (sysShowBoxes) {
        DrawBoxes();
    }
    if (seqActive) {
        Draw_CloseWorld();
        return;
    }

    G_DrawOverlays();
    drawLayer.mark("FX_ScreenDistortion", view, 0);
    FX_ScreenDistortion(viewEntity, view, true, true, gameClocks[CLOCK_REAL]);
    G_CaptureMonitor();
    Draw_CloseWorld();
    int32_t slot = PlayerSlot(viewEntity);
    if (slot >= 0) {
        drawLayer.mark("G_DrawUsePrompt", slot, view);
        G_DrawUsePrompt((uint8_t)slot, view);
    }
    drawLayer.mark("GL_DrawMessageBox", slot, 0);
    GL_DrawMessageBox(viewEntity);
}

void G_DrawPlayers(int32_t pass) {
    if (seqActive || sysPromo >= 2) {
        return;
    }
    // The view's own player is drawn last, over the other.
    bool two = numPlayers >= 2;
    if (two && glViewIndex <= 1) {
        drawLayer.mark("G_DrawPlayer", 1, pass);
        G_DrawPlayer(players[1], pass);
    }
    drawLayer.mark("G_DrawPlayer", 0, pass);
    G_DrawPlayer(players[0], pass);
    if (two && glViewIndex == 2) {
        drawLayer.mark("G_DrawPlayer", 1, pass);
        G_DrawPlayer(players[1], pass);
    }
}

PLIXO_GAME_END
