// The use prompt: four corner marks around what the use key would act on.
#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

// Works as a request that lapses: callers ask with G_SetUsePrompt, directly or through
// G_SetUsePromptTrigger, and G_DrawUsePrompt draws whatever request is still alive. The box, the
// target id and two real-clock times live in the player's PlayerState. The id doubles as a trigger
// index when drawing, which is how the marks of a moving platform find its current height. Nothing
// clears a prompt explicitly; it fades once the asking stops.
PLIXO_GAME_BEGIN

namespace {

// The PlayerState fields the prompt keeps its times in.
uint32_t& ShowTime(PlayerState& ps) {
    return ps.promptFade[0];
}

uint32_t& ChangeTime(PlayerState& ps) {
    return ps.promptFade[1];
}

bool Mover(int32_t type) {
    return type == TRIGGER_ELEVATOR || type == TRIGGER_ELECYCLE;
}

}  // namespace

void G_SetUsePrompt(int32_t player, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t id) {
    uint32_t now = gameClocks[CLOCK_REAL];
    if (player < 0 || player >= ENTITY_MAX_PLAYERS || gameFocusEndTime > now) {
        return;
    }
    PlayerState& ps = playerStates[player];
    // Asked for every frame: the marks stay 300 ms after the last ask, and
    // a new target grows in over 200 ms.
    if (ChangeTime(ps) <= now || id < 0) {
        ps.promptBox[0] = x1;
        ps.promptBox[1] = y1;
        ps.promptBox[2] = x2;
        ps.promptBox[3] = y2;
        ShowTime(ps) = now + 300;
    }
    if (id != ps.promptShown) {
        ps.promptShown = id;
        ChangeTime(ps) = now + 200;
    }
}

// Narrows the trigger's bounds by type and passes its index as the id. For a button with yMin 100
// and yMax 164 the marks span 138 to 168.
void G_SetUsePromptTrigger(int32_t player, int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    int32_t left = t.xMin, bottom = t.yMin, right = t.xMax, top = t.yMax;
    switch (t.type) {
        case TRIGGER_BUTTON:
        case TRIGGER_LOCK:
            left += 10;
            right -= 10;
            bottom = t.yMin + 38;
            top = t.yMax + 4;
            break;
        case TRIGGER_COOP1:
        case TRIGGER_COOP2:
        case TRIGGER_TRIGGER:
            left += 4;
            right -= 4;
            bottom = t.yMin + 30;
            break;
        case TRIGGER_DISPENSER:
        case TRIGGER_INFOCOMP:
        case TRIGGER_TERMINAL:
            // The marks are 76 high here whatever yMax is.
            bottom = t.yMin + 40;
            top = t.yMin + 116;
            break;
        default:
            break;
    }
    G_SetUsePrompt(player, left, bottom, right, top, trigger);
}

void G_DrawUsePrompt(uint8_t player, int32_t view) {
    if (sysPromo > 0 || player >= ENTITY_MAX_PLAYERS ||
        !(players[0].health > 0 || (numPlayers == 2 && players[1].health > 0))) {
        return;
    }
    PlayerState& ps = playerStates[player];
    uint32_t now = gameClocks[CLOCK_REAL];
    float a = G_HudFade(G_ScreenFade(player));
    if (a <= 0.0f || (ShowTime(ps) <= now && ChangeTime(ps) <= now)) {
        // Forgetting the target makes the next ask for the same one count as new, so it grows in
        // again.
        ps.promptShown = -1;
        return;
    }
    float f = G_TimeFadeOut(ShowTime(ps), now, 0, 100);
    // Growing in takes precedence over the fade-out. Halfway through, f is 0.5, so the marks are
    // half as bright and stand 2 units outside the box.
    if (ChangeTime(ps) > now) {
        f = 1.0f - G_TimeFadeOut(ChangeTime(ps), now, 0, 200);
    }
    float alpha = f * a;
    float spread = (1.0f - f) * 4.0f;
    // A platform's marks ride along with it; one without its object stays
    // where it was asked for.
    int32_t target = ps.promptShown;
    if (G_ValidTrigger(target) && Mover(mapTriggers[target].type)) {
        int32_t object = mapTriggers[target].object;
        if (object >= 0 && object < numMapTriggerObjects) {
            int32_t line = mapTriggerObjects[object].firstLinedef;
            if (line >= 0 && line < numMapLinedefs) {
                int32_t ly = (int32_t)mapLinedefs[line].y1;
                // Only the heights follow the platform; the left and right edges stay as asked
                // for.
                ps.promptBox[1] = ly - 20;
                ps.promptBox[3] = ly + 4;
            }
        }
    }
    int32_t lift = view == 1 ? 300 : 0;
    float x1 = (float)(ps.promptBox[0] - cameraX + 400) - spread;
    float x2 = (float)(ps.promptBox[2] - cameraX + 400) + spread;
    float y1 = (float)(ps.promptBox[1] - cameraY + 300 + lift) - spread;
    float y2 = (float)(ps.promptBox[3] - cameraY + 300 + lift) + spread;
    const ImageRecord* mark = &guiPictures[GUI_PIC_OVERLAY_HELP];
    drawLayer.sprite(mark, x1, y2, 0, 0, 0.0f, alpha, 1.0f, false, true, false);
    drawLayer.sprite(mark, x2, y2, 0, 0, 0.0f, alpha, 1.0f, true, true, false);
    // One picture serves all four corners: the lower two are turned by 180 degrees and take the
    // opposite first flag from the mark above them.
    drawLayer.sprite(mark, x1, y1, 0, 0, 180.0f, alpha, 1.0f, true, true, false);
    drawLayer.sprite(mark, x2, y1, 0, 0, 180.0f, alpha, 1.0f, false, true, false);
}

PLIXO_GAME_END
