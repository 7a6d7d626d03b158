// Message boxes: a speech bubble over the player (slot 0) and a level
// message at a point of the world (slot 1), each with a tail or the
// speaker's portrait.
#include <cstring>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

// Each slot of hudMessageBoxes holds one box, shared between posting and drawing. G_ShowMessage
// and G_ShowLevelMessage fill a fresh record with text lines and hand it to G_PostMessageBox,
// which measures it, sets its times on the real clock and overwrites the slot. GL_DrawMessageBox
// is given an entity, reads the slots and places slot 0 at that entity and slot 1 at the box's own
// point. A box has no closed flag: it shows until endTime passes, and drawing may bring that time
// forward.
PLIXO_GAME_BEGIN

MessageBox hudMessageBoxes[HUD_MESSAGE_SLOTS];

namespace {

// A speaker from a file or a voiceover is a definition or none.
int32_t ValidSpeaker(int32_t speaker) {
    return G_ValidDef(speaker) ? speaker : -1;
}

bool Showing(const MessageBox& box, uint32_t now) {
    return now < box.endTime;
}

}  // namespace

// Returns false and leaves the slot untouched when G_SameMessageBox matches the record while the
// slot's box is still showing, so asking again does not restart its timers. Otherwise the record
// replaces the old box at once; nothing is queued.
bool G_PostMessageBox(MessageBox record, int32_t x, int32_t y, int32_t speaker, uint8_t player, uint8_t slot,
                      uint8_t plain) {
    slot = slot ? 1 : 0;
    uint32_t now = gameClocks[CLOCK_REAL];
    // Lines end within their field and there are 1 to 32 of them.
    record.lineCount = G_ClampInt(record.lineCount, 1, HUD_MESSAGE_LINES);
    for (int32_t i = 0; i < record.lineCount; i++) {
        record.lines[i][HUD_MESSAGE_LENGTH - 1] = 0;
    }
    if (Showing(hudMessageBoxes[slot], now) && G_SameMessageBox(record, slot)) {
        return false;
    }
    record.x = slot == 0 ? 800 : x;
    record.y = slot == 0 ? 0 : y;
    record.player = player ? 1 : 0;
    record.speaker = ValidSpeaker(speaker);
    record.width = 0;
    for (int32_t i = 0; i < record.lineCount; i++) {
        // The 32 leaves 16 on either side of the widest line: a text 200 wide gives a box 232
        // wide.
        int32_t w = GL_TextWidth(record.lines[i], 0) + 32;
        if (w > record.width) {
            record.width = w;
        }
    }
    record.plain = plain ? 1 : 0;
    uint32_t lines = (uint32_t)record.lineCount;
    // A plain box starts settled, as its startTime is not ahead of now, and one line stays 4500
    // ms. Any other box pops in during the 300 ms before startTime, and one line stays 2000 ms in
    // all.
    if (record.plain) {
        record.startTime = now;
        record.endTime = now + 3500 + 1000 * lines;
    } else {
        record.startTime = now + 300;
        record.endTime = now + 1000 + 1000 * lines;
    }
    hudMessageBoxes[slot] = record;
    return true;
}

bool G_ShowMessage(int32_t player, const char* text) {
    if (!text) {
        return false;
    }
    MessageBox record = {};
    Str_Copy(record.lines[0], text, HUD_MESSAGE_LENGTH);
    GL_TextToGlyphs(record.lines[0]);
    record.lineCount = 1;
    return G_PostMessageBox(record, 0, 0, -1, player == 1 ? 1 : 0, 0, 0);
}

bool G_ShowLevelMessage(int32_t message, float x, float y, int32_t speaker, uint8_t slot, uint8_t player,
                        uint8_t plain) {
    if (message < 0 || message >= numMapMessages || message >= MAP_MAX_MESSAGES) {
        return false;
    }
    const MapMessage& source = mapMessages[message];
    MessageBox record = {};
    // A message without lines still shows as one blank line: G_PostMessageBox raises the count to
    // 1 and the record starts zeroed.
    record.lineCount = G_ClampInt(source.count, 0, MAP_MESSAGE_LINES);
    for (int32_t i = 0; i < record.lineCount; i++) {
        Str_Copy(record.lines[i], source.lines[i], HUD_MESSAGE_LENGTH);
    }
    return G_PostMessageBox(record, (int32_t)x, (int32_t)y, speaker, player, slot, plain);
}

bool GL_DrawMessageBox(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    uint32_t now = gameClocks[CLOCK_REAL];
    int32_t standIn = d.values[DV_AI_STANDIN];
    int32_t slots = seqActive && standIn > 1 ? 1 : HUD_MESSAGE_SLOTS;
    bool drawn = false;
    for (int32_t s = 0; s < slots; s++) {
        MessageBox& box = hudMessageBoxes[s];
        // In a sequence the bubble belongs to the stand-in of its player.
        if (seqActive && s == 0 && standIn > 0 && box.player + 1 != standIn) {
            return drawn;
        }
        // With two players, outside a sequence and in view 0, a box is drawn only for the entity
        // whose playerSlot it names. In the other cases no match is needed.
        if (!Showing(box, now) ||
            !(seqActive || numPlayers == 1 || glViewIndex > 0 || d.playerSlot == box.player)) {
            continue;
        }
        int32_t speaker = box.speaker;
        if (speaker < 0 && !seqActive && numPlayers == 2 && box.player != d.playerSlot) {
            speaker = ValidSpeaker(d.iconDef);
        }
        const Entity* portrait = speaker >= 0 ? &entityTemplates[speaker] : nullptr;
        int32_t width = box.width + (portrait ? (int32_t)portrait->width : 0);
        float a = G_TimeFadeOut(box.endTime, now, 0, 250);
        float pop = now < box.startTime ? 0.5f * G_TimeFadeOut(box.startTime, now, 0, 300) : 0.0f;

        float ax, ay;
        if (s == 0) {
            ax = e.x - (float)(width / 2);
            ay = G_EntityTop(e);
        } else {
            ax = (float)(box.x - width / 2 + 16);
            ay = (float)box.y;
            const MessageBox& bubble = hudMessageBoxes[0];
            if (Showing(bubble, now)) {
                // The level message stays dim while the bubble shows and brightens as it leaves:
                // with 100 ms of the bubble left the factor is 0.6, and with 200 ms left it is
                // held at 0.25.
                a *= G_ClampFloat(1.0f - (float)(bubble.endTime - now) / 250.0f, 0.25f, 1.0f);
            }
            // The box closes once the player walks away from it or jumps
            // above it.
            if (!seqActive && gameFocusEndTime <= now) {
                bool risingAbove = e.y >= ay && e.velocityY > 0.0f;
                if ((risingAbove || G_Distance(e.x, e.y, (float)box.x, (float)box.y) > 200.0f) &&
                    box.endTime > now + 250) {
                    // Leaves just the 250 ms the fade takes. The test above lets endTime move only
                    // earlier, so later frames do not restart the fade.
                    box.endTime = now + 250;
                }
            }
        }
        int32_t X = (int32_t)ax - cameraX + 400 + fxShakeOffset[0];
        int32_t Y = (int32_t)ay - cameraY + 324 + fxShakeOffset[1] + (glViewIndex == 1 ? 300 : 0);

        // Extra width on each side during the pop: a width of 266 at a pop of 0.5 gives 100,
        // shrinking to 0 at startTime.
        int32_t grow = (int32_t)((float)(width - 66) * pop);
        int32_t half = portrait ? (int32_t)(portrait->width * 0.5f) : 0;
        // Rows are 22 apart with the last one at Y: three lines stand at Y + 44, Y + 22 and Y.
        int32_t top = Y + 22 * box.lineCount - 22;
        int32_t n = G_ClampInt(box.lineCount, portrait ? 2 : 1, HUD_MESSAGE_LINES);
        // A one-line text stands in the middle beside a portrait.
        if (box.lineCount < n) {
            top += 11;
        }
        if (!box.plain) {
            if (n == 1) {
                GL_DrawPanel(X - grow - 14, Y - 8, width + 2 * grow, a, false);
            } else {
                const ImageRecord& base = guiPictures[GUI_PIC_OVERLAY_BASE];
                if (base.loaded) {
                    drawLayer.nineSlice(&base, X - grow - 14, Y - 8, width + 2 * grow,
                                        (int32_t)base.fileHeight - 22 + 22 * n, a);
                }
            }
        }
        const float white[3] = {1.0f, 1.0f, 1.0f};
        int32_t count = G_ClampInt(box.lineCount, 0, HUD_MESSAGE_LINES);
        for (int32_t i = 0; i < count; i++) {
            // Centres the line in the space right of the portrait. Half the portrait's width is
            // enough, because width already includes all of it.
            int32_t lx = half - 14 + (width - GL_TextWidth(box.lines[i], 0)) / 2 + X;
            drawLayer.textScaled(lx, top - 22 * i, white, 0.6f, a, 1.0f + pop, 0, box.lines[i]);
        }
        if (portrait) {
            Entity face = *portrait;
            G_DrawEntityPart(face, face, (float)(X - 7 - grow / 2 + half),
                             (float)(top + (box.lineCount < n ? 11 : 0)), a, 1.0f, 0, false);
        } else if (!box.plain) {
            drawLayer.image(X + width / 2 - fxShakeOffset[0] / 2, Y - 20, &guiPictures[GUI_PIC_OVERLAY_QUOTE], a,
                            false);
        }
        drawn = true;
    }
    return drawn;
}

PLIXO_GAME_END
