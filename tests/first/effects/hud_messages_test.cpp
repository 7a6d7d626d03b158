// The message boxes and the notification pop-up: a repeated message does
// not restart, the level box dims under the player's speech and fades when
// the player leaves it, tall boxes use the nine-slice panel, and the head
// notice fades in and out and gives way to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "editor/editor.h"
#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/first/effects/hud_fixture.h"
#include "world/map.h"

namespace {

class FirstHudMessages : public FirstHudTest {
protected:
    // Level message 0 of the given lines.
    static void SetMessage(std::vector<const char*> lines) {
        numMapMessages = 1;
        mapMessages[0].count = (int32_t)lines.size();
        for (size_t i = 0; i < lines.size(); i++) {
            Str_Copy(mapMessages[0].lines[i], lines[i], sizeof(mapMessages[0].lines[i]));
        }
    }
    // The alpha a drawn line of text was drawn with, -1 when not drawn.
    static double TextAlpha(const std::string& text) {
        for (const DrawCall& call : DrawRecorder::Find("textScaled")) {
            if (call.text == text) {
                return call.args[6];
            }
        }
        return -1.0;
    }
    static double Draw(const std::string& text) {
        DrawRecorder::Clear();
        GL_DrawMessageBox(players[0]);
        return TextAlpha(text);
    }
};

TEST_F(FirstHudMessages, ARepeatedMessageShowsOneBoxForTwoSeconds) {
    EXPECT_TRUE(G_ShowMessage("I need a key!"));
    for (uint32_t t = 10010; t < 12000; t += 10) {
        SetNow(t);
        EXPECT_FALSE(G_ShowMessage("I need a key!")) << t;
    }
    EXPECT_EQ(hudMessageBoxes[0].endTime, 12000u);
    EXPECT_EQ(hudMessageBoxes[0].showTime, 10300u);
    // Gone: the same text starts a new box.
    SetNow(12000);
    EXPECT_TRUE(G_ShowMessage("I need a key!"));
    EXPECT_EQ(hudMessageBoxes[0].endTime, 14000u);
    // Another text replaces a showing one.
    EXPECT_TRUE(G_ShowMessage("Secret area!"));
    EXPECT_STREQ(hudMessageBoxes[0].lines[0], "Secret area!");
}

TEST_F(FirstHudMessages, LevelMessagesAreCheckedAgainstTheTable) {
    SetMessage({"Welcome", "to the docks"});
    EXPECT_FALSE(G_ShowLevelMessage(1, 1000, 500, 1));
    EXPECT_FALSE(G_ShowLevelMessage(-1, 1000, 500, 1));
    EXPECT_FALSE(G_ShowLevelMessage(100000, 1000, 500, 1));
    EXPECT_EQ(hudMessageBoxes[1].endTime, 0u);
    EXPECT_TRUE(G_ShowLevelMessage(0, 1000, 520, 1));
    const MessageBox& box = hudMessageBoxes[1];
    EXPECT_EQ(box.lineCount, 2);
    EXPECT_EQ(box.x, 1000);
    EXPECT_EQ(box.y, 520);
    EXPECT_EQ(box.endTime, 13000u);  // (2 + 1) s
    EXPECT_EQ(box.width, 12 * 8 + 32);  // "to the docks" at size 0
    // A count beyond the record's lines is cut to them.
    mapMessages[0].count = 500;
    SetNow(20000);
    EXPECT_TRUE(G_ShowLevelMessage(0, 1000, 520, 0));
    EXPECT_EQ(hudMessageBoxes[0].lineCount, MAP_MESSAGE_LINES);
}

TEST_F(FirstHudMessages, TheLevelBoxDimsUnderTheSpeechBox) {
    SetMessage({"Read me", "and", "remember"});
    G_ShowLevelMessage(0, 1000, 560, 1);
    SetNow(10400);
    EXPECT_DOUBLE_EQ(Draw("Read me"), 1.0);
    G_ShowMessage("Hm.");
    SetNow(10700);
    EXPECT_NEAR(Draw("Read me"), 0.25, 1e-6);
    // Brightening over the speech box's last 250 ms.
    SetNow(12400 - 125);
    EXPECT_NEAR(Draw("Read me"), 0.5, 1e-6);
    SetNow(12400);
    EXPECT_NEAR(Draw("Read me"), 1.0, 1e-6);
}

TEST_F(FirstHudMessages, ALevelBoxFadesOnceThePlayerLeavesIt) {
    SetMessage({"Stay here"});
    G_ShowLevelMessage(0, 1000, 560, 1);
    players[0].x = 1201.0f;
    SetNow(10500);
    Draw("Stay here");
    EXPECT_EQ(hudMessageBoxes[1].endTime, 10750u);
    SetNow(10625);
    EXPECT_NEAR(Draw("Stay here"), 0.5, 1e-6);
    SetNow(10750);
    EXPECT_EQ(Draw("Stay here"), -1.0);
}

TEST_F(FirstHudMessages, TallBoxesUseTheNineSlicePanel) {
    SetMessage({"One line"});
    G_ShowLevelMessage(0, 1000, 560, 1);
    SetNow(10400);
    Draw("One line");
    EXPECT_TRUE(DrawRecorder::Find("nineSlice").empty());
    EXPECT_EQ(Panels().size(), 1u);
    EXPECT_EQ(CallsWith("image", GUI_PIC_OVERLAY_QUOTE).size(), 1u);

    SetMessage({"Two", "lines"});
    G_ShowLevelMessage(0, 1000, 560, 1);
    SetNow(10800);
    Draw("Two");
    std::vector<DrawCall> slices = DrawRecorder::Find("nineSlice");
    ASSERT_EQ(slices.size(), 1u);
    EXPECT_EQ(slices[0].args[4], 40.0 + 22.0);
    // Line 0 on top.
    std::vector<DrawCall> lines = DrawRecorder::Find("textScaled");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].args[1] - lines[1].args[1], 22.0);

    // Death or a camera focus outside a sequence closes both boxes.
    G_ShowMessage("Ouch");
    gameFocusEndTime = 20000;
    Draw("Ouch");
    EXPECT_EQ(hudMessageBoxes[0].endTime, 10800u);
    EXPECT_EQ(hudMessageBoxes[1].endTime, 10800u);
}

TEST_F(FirstHudMessages, TheNoticeFadesInAndOutAndTheNextStartsWhenItEnds) {
    sysBooting = 0;
    GUI_Notice("first", 0);
    GUI_Notice("second", 2);
    auto alpha = [&](uint32_t t) {
        DrawRecorder::Clear();
        sysRealClock = t;
        GL_DrawNotification();
        std::vector<DrawCall> texts = DrawRecorder::Find("text");
        return texts.empty() ? -1.0 : texts[0].args[6];
    };
    EXPECT_EQ(alpha(10000), -1.0);
    EXPECT_NEAR(alpha(10050), 0.5, 1e-6);
    EXPECT_NEAR(alpha(11000), 1.0, 1e-6);
    EXPECT_NEAR(alpha(12500 - 125), 0.5, 1e-6);
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0].x, 30);
    EXPECT_EQ(Panels()[0].width, 5 * 8 + 20);
    EXPECT_EQ(alpha(12500), -1.0);
    EXPECT_EQ(numGuiNotices, 2);
    // Over: popped, and the next starts from this frame's clock.
    EXPECT_EQ(alpha(12600), -1.0);
    EXPECT_EQ(numGuiNotices, 1);
    EXPECT_STREQ(guiNotices[0], "second");
    EXPECT_EQ(guiNoticeTimes[0].start, 12600u);
    EXPECT_EQ(guiNoticeTimes[0].end, 15100u);
    EXPECT_NEAR(alpha(13000), 1.0, 1e-6);
}

// In the editor a notice stood over the panel's base column of buttons,
// covering Settings and Load: it stands above the column, box and words.
// In a game it stands where it did.
TEST_F(FirstHudMessages, InTheEditorANoticeStandsAboveThePanelsBaseColumn) {
    sysBooting = 0;
    int32_t columnTop = EditorBaseColumnTop();
    ASSERT_GT(columnTop, 100);
    auto foot = [](bool editing) {
        editActive = editing ? 1 : 0;
        GUI_Notice("Level cut on load: F6 again writes it over its file and plays it", 2);
        sysRealClock += 1;
        GL_DrawNotification();
        DrawRecorder::Clear();
        sysRealClock += 1000;
        GL_DrawNotification();
        double lowest = 1e9;
        for (const Panel& panel : Panels()) {
            lowest = std::min(lowest, (double)panel.y);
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
// was, and a notice lifted above the panel covered "Level Editor": it
// stands clear of every entry, box and words, and on the screen.
TEST_F(FirstHudMessages, OverTheMenuInTheEditorANoticeCoversNoEntry) {
    AssembleRunFolder();
    ASSERT_TRUE(Script_Load("script/gui/menu.txt", SCRIPT_DATA));
    sysBooting = 0;
    sysDeveloper = 1;
    editActive = 1;
    guiActive = 1;
    GUI_OpenMenu(GUI_PAGE_MAIN, 0, 0);
    bool editorEntry = false;
    for (int32_t i = 0; i < numGuiItems; i++) {
        editorEntry = editorEntry || guiItems[i].param == GUI_ACTION_DEVELOPER;
    }
    ASSERT_TRUE(editorEntry);
    for (const char* text : {"Unsaved changes: save them (Ctrl+S), or do that again to drop them", "Short"}) {
        SCOPED_TRACE(text);
        GUI_Notice(text, 2);
        sysRealClock += 1;
        GL_DrawNotification();
        DrawRecorder::Clear();
        sysRealClock += 1000;
        GL_DrawNotification();
        ASSERT_EQ(Panels().size(), 1u);
        const Panel box = Panels()[0];
        int32_t boxTop = box.y + (int32_t)guiPictures[GUI_PIC_OVERLAY_BASE].fileHeight;
        EXPECT_GE(box.y, 0);
        EXPECT_LE(boxTop, 600);
        std::vector<DrawCall> words = DrawRecorder::Find("text");
        ASSERT_EQ(words.size(), 1u);
        EXPECT_GT(words[0].args[0], box.x);
        EXPECT_GT(words[0].args[1], box.y);
        EXPECT_LT(words[0].args[1], boxTop);
        for (int32_t i = 0; i < numGuiItems; i++) {
            const GuiItem& item = guiItems[i];
            bool apart = item.x + item.w <= box.x || item.x >= box.x + box.width || item.y + item.h <= box.y ||
                         item.y >= boxTop;
            EXPECT_TRUE(apart) << item.label << " at " << item.x << "," << item.y << " " << item.w << "x" << item.h
                               << "; notice at " << box.x << "," << box.y << " " << box.width << "x"
                               << boxTop - box.y;
        }
        numGuiNotices = 0;
    }
    guiActive = 0;
    editActive = 0;
    sysDeveloper = 0;
}

}  // namespace
