// Message boxes, the use prompt and the notification pop-up: their timing,
// what a post keeps or refuses, and where they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/effects/hud_test_support.h"
#include "tests/game/game_test_support.h"
#include "world/map.h"

namespace {

class HudMessageTest : public HudTest {
protected:
    static MessageBox Lines(std::initializer_list<const char*> lines) {
        MessageBox record = {};
        for (const char* line : lines) {
            Str_Copy(record.lines[record.lineCount++], line, HUD_MESSAGE_LENGTH);
        }
        return record;
    }
};

TEST_F(HudMessageTest, TheSameTextPostedAgainKeepsItsBoxAndADifferentOneRestarts) {
    const uint32_t t0 = gameClocks[CLOCK_REAL];
    EXPECT_TRUE(G_ShowMessage(0, "I need a key!"));
    EXPECT_EQ(hudMessageBoxes[0].startTime, t0 + 300);
    EXPECT_EQ(hudMessageBoxes[0].endTime, t0 + 2000);
    SetNow(t0 + 500);
    EXPECT_FALSE(G_ShowMessage(0, "I need a key!"));
    EXPECT_EQ(hudMessageBoxes[0].endTime, t0 + 2000);
    EXPECT_TRUE(G_ShowMessage(0, "We need a key!"));
    EXPECT_EQ(hudMessageBoxes[0].endTime, t0 + 2500);
    // Once the box has gone, the same text shows again.
    SetNow(t0 + 2500);
    EXPECT_TRUE(G_ShowMessage(0, "We need a key!"));
}

TEST_F(HudMessageTest, APlainThreeLineMessageShowsAtOnceFor6500Ms) {
    const uint32_t t0 = gameClocks[CLOCK_REAL];
    EXPECT_TRUE(G_PostMessageBox(Lines({"one", "two", "three"}), 300, 400, -1, 0, 1, 1));
    const MessageBox& box = hudMessageBoxes[1];
    EXPECT_EQ(box.startTime, t0);
    EXPECT_EQ(box.endTime, t0 + 6500);
    EXPECT_EQ(box.x, 300);
    EXPECT_EQ(box.y, 400);
    // The widest line and 32 units of margin.
    EXPECT_EQ(box.width, 5 * 8 + 32);
}

TEST_F(HudMessageTest, LinesAreCutTo127CharactersAndCountedOneTo32) {
    MessageBox record = {};
    memset(record.lines[0], 'x', HUD_MESSAGE_LENGTH);  // no end in its field
    record.lineCount = 40;
    EXPECT_TRUE(G_PostMessageBox(record, 0, 0, -1, 0, 0, 0));
    EXPECT_EQ(strlen(hudMessageBoxes[0].lines[0]), 127u);
    EXPECT_EQ(hudMessageBoxes[0].lineCount, 32);
    // No lines at all is one empty line.
    record = {};
    EXPECT_TRUE(G_PostMessageBox(record, 0, 0, -1, 0, 1, 0));
    EXPECT_EQ(hudMessageBoxes[1].lineCount, 1);
    EXPECT_EQ(hudMessageBoxes[1].endTime, gameClocks[CLOCK_REAL] + 2000);

    std::string longText(300, 'y');
    EXPECT_TRUE(G_ShowMessage(1, longText.c_str()));
    EXPECT_EQ(std::string(hudMessageBoxes[0].lines[0]), longText.substr(0, 127));
    EXPECT_EQ(hudMessageBoxes[0].player, 1);
}

TEST_F(HudMessageTest, ASpeakerIsADefinitionOrNone) {
    for (int32_t speaker : {-1, -7, numEntityDefs, 100000}) {
        G_ResetHudTimers();
        EXPECT_TRUE(G_PostMessageBox(Lines({"hello"}), 0, 0, speaker, 0, 1, 0));
        EXPECT_EQ(hudMessageBoxes[1].speaker, -1) << speaker;
    }
    G_ResetHudTimers();
    G_PostMessageBox(Lines({"hello"}), 0, 0, plainDef, 0, 1, 0);
    EXPECT_EQ(hudMessageBoxes[1].speaker, plainDef);
}

TEST_F(HudMessageTest, ALevelMessageIsPostedWithItsLinesAndAMissingOneIsRefused) {
    numMapMessages = 1;
    mapMessages[0].count = 2;
    Str_Copy(mapMessages[0].lines[0], "Radio here.", MAP_TEXT_LENGTH);
    Str_Copy(mapMessages[0].lines[1], "Over.", MAP_TEXT_LENGTH);
    EXPECT_TRUE(G_ShowLevelMessage(0, 640.0f, 200.0f, -1, 1, 0, 0));
    EXPECT_EQ(hudMessageBoxes[1].lineCount, 2);
    EXPECT_STREQ(hudMessageBoxes[1].lines[1], "Over.");
    EXPECT_EQ(hudMessageBoxes[1].x, 640);
    for (int32_t missing : {-1, 1, MAP_MAX_MESSAGES, 1 << 30}) {
        EXPECT_FALSE(G_ShowLevelMessage(missing, 0.0f, 0.0f, -1, 0, 0, 0)) << missing;
    }
}

TEST_F(HudMessageTest, ABubbleHangsItsTailOverThePlayer) {
    G_ShowMessage(0, "Hi");
    SetNow(gameClocks[CLOCK_REAL] + 1000);  // popped in, not yet fading
    Entity player = players[0];
    player.height = 30;
    EXPECT_TRUE(GL_DrawMessageBox(player));
    // The anchor: half the box left of the player, at its top; the camera
    // stands on the player.
    const int32_t width = 2 * 8 + 32;
    const int32_t X = (int32_t)(player.x - (float)(width / 2)) - cameraX + 400;
    const int32_t Y = (int32_t)G_EntityTop(player) - cameraY + 324;
    std::vector<DrawCall> panel = CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE);
    ASSERT_EQ(panel.size(), 2u);  // narrower than the picture: two halves
    EXPECT_EQ(panel[0].args[1], X - 14);
    EXPECT_EQ(panel[0].args[2], Y - 8);
    std::vector<DrawCall> tail = CallsWith("image", GUI_PIC_OVERLAY_QUOTE);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(tail[0].args[0], X + width / 2);
    EXPECT_EQ(tail[0].args[1], Y - 20);
    std::vector<DrawCall> text = DrawRecorder::Find("textScaled");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "Hi");
    EXPECT_EQ(text[0].args[0], -14 + (width - 16) / 2 + X);
    EXPECT_EQ(text[0].args[1], Y);
}

TEST_F(HudMessageTest, AOneLineMessageWithAPortraitStandsInATwoLineBox) {
    Entity face = G_DefaultEntity();
    face.width = 20.0f;
    int32_t speaker = AddTestDefinition("face", AI_NONE, face);
    numMapMessages = 1;
    mapMessages[0].count = 1;
    Str_Copy(mapMessages[0].lines[0], "Radio here.", MAP_TEXT_LENGTH);
    G_ShowLevelMessage(0, 0.0f, 0.0f, speaker, 0, 0, 0);
    SetNow(gameClocks[CLOCK_REAL] + 1000);
    EXPECT_TRUE(GL_DrawMessageBox(players[0]));
    std::vector<DrawCall> box = CallsWith("nineSlice", GUI_PIC_OVERLAY_BASE);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].args[4], 40.0 - 22 + 44);
    // Wider by the portrait; no tail.
    EXPECT_EQ(box[0].args[3], 11 * 8 + 32 + 20.0);
    EXPECT_TRUE(CallsWith("image", GUI_PIC_OVERLAY_QUOTE).empty());
    // The line moves up half a line, to the middle beside the portrait.
    const int32_t Y = (int32_t)G_EntityTop(players[0]) - cameraY + 324;
    EXPECT_EQ(DrawRecorder::Find("textScaled")[0].args[1], Y + 11);
}

TEST_F(HudMessageTest, WalkingAwayFromALevelMessageClosesIt) {
    const uint32_t t0 = gameClocks[CLOCK_REAL];
    G_PostMessageBox(Lines({"Here"}), 1000, 500, -1, 0, 1, 0);
    Entity near = players[0];
    GL_DrawMessageBox(near);
    EXPECT_EQ(hudMessageBoxes[1].endTime, t0 + 2000);
    Entity away = players[0];
    away.x += 250.0f;
    GL_DrawMessageBox(away);
    EXPECT_EQ(hudMessageBoxes[1].endTime, t0 + 250);
}

TEST_F(HudMessageTest, InCoopAPlayersBubbleShowsInItsOwnViewOnly) {
    numPlayers = 2;
    gameFocusEndTime = 0;
    G_ShowMessage(1, "Two");
    SetNow(gameClocks[CLOCK_REAL] + 1000);
    glViewIndex = 0;  // one shared view: the other player's entity
    EXPECT_FALSE(GL_DrawMessageBox(players[0]));
    EXPECT_TRUE(GL_DrawMessageBox(players[1]));
}

class HudPromptTest : public HudTest {
protected:
    // The four corner marks drawn, as their sprite calls.
    static std::vector<DrawCall> Marks() { return CallsWith("sprite", GUI_PIC_OVERLAY_HELP); }
};

TEST_F(HudPromptTest, TheMarksStay300MsAfterTheLastAskAndFadeInTheLast100) {
    const uint32_t t0 = gameClocks[CLOCK_REAL];
    G_SetUsePrompt(0, 1000, 500, 1064, 580, 7);
    SetNow(t0 + 250);  // past the 200 ms grow-in
    G_DrawUsePrompt(0, 0);
    std::vector<DrawCall> marks = Marks();
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_NEAR(marks[0].args[6], 0.5, 1e-5);  // 50 of its last 100 ms left
    // The corners in screen units, the camera on (1000, 500), spread out
    // by 2 as they fade.
    EXPECT_EQ(marks[0].args[1], 398.0);
    EXPECT_EQ(marks[0].args[2], 382.0);
    EXPECT_EQ(marks[3].args[1], 466.0);
    EXPECT_EQ(marks[3].args[2], 298.0);
    EXPECT_EQ(marks[2].args[5], 180.0);
    DrawRecorder::Clear();
    SetNow(t0 + 300);
    G_DrawUsePrompt(0, 0);
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(playerStates[0].promptShown, -1);
}

TEST_F(HudPromptTest, ANewTargetGrowsInFromFourUnitsOut) {
    const uint32_t t0 = gameClocks[CLOCK_REAL];
    G_SetUsePrompt(0, 1000, 500, 1064, 580, 7);
    G_DrawUsePrompt(0, 0);
    std::vector<DrawCall> marks = Marks();
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].args[1], 396.0);
    EXPECT_NEAR(marks[0].args[6], 0.0, 1e-5);
    DrawRecorder::Clear();
    SetNow(t0 + 100);
    G_SetUsePrompt(0, 1000, 500, 1064, 580, 7);
    G_DrawUsePrompt(0, 0);
    EXPECT_NEAR(Marks()[0].args[6], 0.5, 1e-5);
    EXPECT_EQ(Marks()[0].args[1], 398.0);
}

TEST_F(HudPromptTest, AButtonsMarksSitOnItsPlate) {
    int32_t button = AddTrigger(TRIGGER_BUTTON, 1000, 480, 1064, 560);
    G_SetUsePromptTrigger(0, button);
    const PlayerState& ps = playerStates[0];
    EXPECT_EQ(ps.promptBox[0], 1010);
    EXPECT_EQ(ps.promptBox[1], 518);
    EXPECT_EQ(ps.promptBox[2], 1054);
    EXPECT_EQ(ps.promptBox[3], 564);
    EXPECT_EQ(ps.promptShown, button);
    // No such trigger: nothing changes.
    G_SetUsePromptTrigger(0, numMapTriggers + 3);
    EXPECT_EQ(ps.promptShown, button);
}

TEST_F(HudPromptTest, AnElevatorsMarksRideItsPlatformAndOneWithoutAnObjectStays) {
    int32_t lift = AddTrigger(TRIGGER_ELEVATOR, 1000, 400, 1064, 700);
    G_SetUsePromptTrigger(0, lift);
    mapTriggers[lift].object = -1;
    G_DrawUsePrompt(0, 0);
    EXPECT_EQ(playerStates[0].promptBox[1], 400);
    EXPECT_EQ(playerStates[0].promptBox[3], 700);

    int32_t object = AddTriggerObject(lift);
    numMapLinedefs = 1;
    Map_MakeLinedef(&mapLinedefs[0], 1000, 520, 1064, 520, false);
    mapTriggerObjects[object].firstLinedef = 0;
    mapTriggers[lift].object = object;
    G_DrawUsePrompt(0, 0);
    EXPECT_EQ(playerStates[0].promptBox[1], 500);
    EXPECT_EQ(playerStates[0].promptBox[3], 524);
}

TEST_F(HudPromptTest, DuringACameraFocusThePromptNeitherUpdatesNorShows) {
    playerStates[0].promptShown = -1;
    gameFocusEndTime = gameClocks[CLOCK_REAL] + 1000;
    G_SetUsePrompt(0, 1000, 500, 1064, 580, 7);
    EXPECT_EQ(playerStates[0].promptShown, -1);
    playerStates[0].promptFade[0] = gameClocks[CLOCK_REAL] + 300;
    G_DrawUsePrompt(0, 0);
    EXPECT_TRUE(Marks().empty());
}

// Notices run once the program has started: lines queued during its start
// wait for the end of it.
class HudNotificationTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        sysBooting = 0;
    }
};

TEST_F(HudNotificationTest, ALineIsNotDrawnInItsStartFrameAndIsPoppedOnlyPastItsEnd) {
    GUI_Notice("first", 0);
    GUI_Notice("second", 2);
    const uint32_t start = sysRealClock;
    GL_DrawNotification();
    EXPECT_TRUE(DrawRecorder::Calls().empty());

    SetNow(start + 1);
    GL_DrawNotification();
    std::vector<DrawCall> box = CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE);
    ASSERT_EQ(box.size(), 3u);
    EXPECT_EQ(box[2].args[1], 30.0 + 74 - 32);  // not yet widened
    EXPECT_EQ(Texts(), std::vector<std::string>{"first"});

    // Fully open: 15 units past the text and the 74 of the icon.
    DrawRecorder::Clear();
    SetNow(start + 1000);
    GL_DrawNotification();
    EXPECT_EQ(CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE)[2].args[1], 30.0 + 5 * 8 + 89 - 32);

    SetNow(start + 2500);  // its end: still the first line
    GL_DrawNotification();
    EXPECT_STREQ(guiNotices[0], "first");
    DrawRecorder::Clear();
    SetNow(start + 2501);
    GL_DrawNotification();
    EXPECT_STREQ(guiNotices[0], "second");
    EXPECT_TRUE(DrawRecorder::Calls().empty());
    SetNow(start + 2502);
    GL_DrawNotification();
    EXPECT_EQ(Texts(), std::vector<std::string>{"second"});
}

// In the editor a notice stood over the panel's base column of buttons,
// covering Settings and Load, and over the menu's hint bar below them
// when the menu was open: it stands above the column, box and words. In
// a game it stands where it did.
TEST_F(HudNotificationTest, InTheEditorANoticeStandsAboveThePanelsBaseColumn) {
    int32_t columnTop = EditorBaseColumnTop();
    ASSERT_GT(columnTop, 100);
    auto foot = [](bool editing) {
        editActive = editing ? 1 : 0;
        GUI_Notice("Unsaved changes: save them (Ctrl+S), or do that again to drop them", 2);
        SetNow(sysRealClock + 1);
        GL_DrawNotification();
        DrawRecorder::Clear();
        SetNow(sysRealClock + 1000);
        GL_DrawNotification();
        double lowest = 1e9;
        for (const DrawCall& box : CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE)) {
            lowest = std::min(lowest, box.args[2]);
        }
        for (const DrawCall& words : DrawRecorder::Find("text")) {
            lowest = std::min(lowest, words.args[1]);
        }
        numGuiNotices = 0;
        return lowest;
    };
    EXPECT_GT(foot(true), columnTop);
    EXPECT_EQ(foot(false), 40.0);
    editActive = 0;
}

// With the menu open over the editor its entries stand where the panel
// was, and a notice lifted above the panel covered some of them: it
// stands at the foot, beside the hint bar, clear of the bar and of every
// entry, box and words, and on the screen. One too long for the room
// there stays where the editor has it, clear of the bar still.
TEST_F(HudNotificationTest, OverTheMenuInTheEditorANoticeStandsBesideTheHintBarClearOfTheEntries) {
    sysDeveloper = 1;
    editActive = 1;
    guiActive = 1;
    GUI_OpenMenu(GUI_PAGE_MAIN, false, true, true);
    ASSERT_GT(numGuiItems, 8);
    int32_t hintLeft = 0, hintRight = 0;
    ASSERT_TRUE(GUI_HintBarSpan(&hintLeft, &hintRight));
    struct Box {
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    };
    auto drawn = [](const char* text) {
        GUI_Notice(text, 1);
        SetNow(sysRealClock + 1);
        GL_DrawNotification();
        DrawRecorder::Clear();
        SetNow(sysRealClock + 1000);
        GL_DrawNotification();
        Box b;
        for (const DrawCall& box : CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE)) {
            b.left = std::min(b.left, box.args[1]);
            b.right = std::max(b.right, box.args[1] + box.args[3]);
            b.bottom = std::min(b.bottom, box.args[2]);
            b.top = std::max(b.top, box.args[2] + box.args[4]);
        }
        std::vector<DrawCall> words = DrawRecorder::Find("text");
        EXPECT_EQ(words.size(), 1u);
        for (const DrawCall& word : words) {
            EXPECT_GT(word.args[0], b.left);
            EXPECT_LT(word.args[1], b.top);
        }
        numGuiNotices = 0;
        return b;
    };
    Box b = drawn("Unsaved changes: save them (Ctrl+S), or do that again to drop them");
    EXPECT_GE(b.left, hintRight);
    EXPECT_LE(b.right, 800.0);
    EXPECT_EQ(b.bottom, 40.0);
    for (int32_t i = 0; i < numGuiItems; i++) {
        // A link's width comes with its words when drawn: its x, the
        // column's middle, stands for it.
        const GuiItem& item = guiItems[i];
        if (item.h <= 0) {
            continue;
        }
        bool apart = item.x + item.w <= b.left || item.x >= b.right || item.y + item.h <= b.bottom || item.y >= b.top;
        EXPECT_TRUE(apart) << item.label << " at " << item.x << "," << item.y;
    }
    std::string longer(120, 'W');
    b = drawn(longer.c_str());
    EXPECT_GT(b.bottom, (double)EditorBaseColumnTop());
    guiActive = 0;
    editActive = 0;
    sysDeveloper = 0;
}

TEST_F(HudNotificationTest, AnEmptyQueueDrawsNothingHoweverLongAgoItsLastLineEnded) {
    GUI_Notice("only", 1);
    SetNow(sysRealClock + 3000);
    GL_DrawNotification();
    EXPECT_EQ(numGuiNotices, 0);
    for (uint32_t later : {1u, 100000u}) {
        DrawRecorder::Clear();
        SetNow(sysRealClock + later);
        GL_DrawNotification();
        EXPECT_TRUE(DrawRecorder::Calls().empty());
    }
}

}  // namespace
