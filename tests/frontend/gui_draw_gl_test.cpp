// The menu screen drawn for real on the demo data and probed in the
// window: the backdrop, a lit and a dim item, a slider's fill, the first
// entry's tooltip clear of the rest of its page, the co-op join panel's
// words clear of its pictures, a finished chapter's badge wherever it is
// shown, and the main, text, achievement, co-op and save pages kept as
// pictures; the title's buttons kept out of the menu over it, and a click
// wherever a lit entry or the game over's TRY AGAIN shows acting at once.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "tests/frontend/band_click_check.h"
#include "tests/frontend/menu_over_sequence_check.h"
#include "tests/frontend/tooltip_frame_check.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/gl_fixture.h"
#include "world/save.h"
#include "world/theme.h"

namespace {

class MenuDrawGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        Challenge_Init();
        GUI_Init();
        ASSERT_TRUE(LoadBuiltDemoLevel());
        sysBooting = 0;
        sysRealClock = 40000;
        inputMouseShowUntil = 0;
        guiActive = 1;
    }

    // The brightest channel of any pixel in the rectangle.
    static int Brightest(int x, int y, int w, int h) {
        std::vector<uint8_t> pixels((size_t)w * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int best = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            best = std::max({best, (int)pixels[i], (int)pixels[i + 1], (int)pixels[i + 2]});
        }
        return best;
    }

    // Fills the screen with one colour and takes it as the captured game.
    static void CaptureColour(float r, float g, float b) {
        GL_SetOrtho(0);
        GL_DrawRect(0, 0, 800, 600, r, g, b, 1.0f);
        GL_SetTextureTarget(2);
        glBindTexture(glBufferTarget, glScreenCopy);
        glCopyTexSubImage2D(glBufferTarget, 0, 0, 0, vidViewportX, vidViewportY, 800, 600);
        GL_SetTextureTarget(1);
        glScreenCopyValid = 1;
    }

    // A page begun by hand, as its builder begins it.
    static void Begin(int32_t page, const char* title) {
        GUI_ClearImages();
        numGuiItems = 0;
        guiPage = page;
        GUI_BeginPage(title);
    }

    // Hovers the item as the pointer does, its hover begun a second ago.
    static void Hover(int32_t index) {
        inputPointerX = guiItems[index].x + guiItems[index].w / 2;
        inputPointerY = guiItems[index].y + 1;
        GUI_UpdateHover();
        guiTooltipShowTime = sysRealClock - 1000 + 800;
    }

    // A picture the demo may not have yet, written plainly when missing.
    static void EnsurePicture(const char* name, int w, int h, TestColour colour) {
        if (!GL_PictureExists(name)) {
            WriteFlatPicture(std::string(SYS_DATA_FOLDER "art/") + name + ".tga", w, h, 32, colour);
        }
    }
};

TEST_F(MenuDrawGl, TheBackdropIsTheCapturedGameAtHalfGrey) {
    GUI_OpenMenu(GUI_PAGE_MAIN, true, false, false);
    GUI_Draw();
    // Nothing captured yet: black around the band.
    EXPECT_TRUE(PixelNear(ReadPixel(700, 40), 0, 0, 0, 2));
    CaptureColour(1.0f, 0.6f, 0.2f);
    GUI_Draw();
    for (const auto& probe : {std::make_pair(700, 40), std::make_pair(400, 560), std::make_pair(5, 595)}) {
        EXPECT_TRUE(PixelNear(ReadPixel(probe.first, probe.second), 128, 77, 26, 3))
            << probe.first << ", " << probe.second;
    }
    // The band covers it from 90 to 510 with the box's dark middle.
    TestPixel band = ReadPixel(400, 300);
    EXPECT_LT(band.r, 90);
    EXPECT_TRUE(PixelNear(ReadPixel(400, 85), 128, 77, 26, 3));
}

TEST_F(MenuDrawGl, AHoveredItemIsLitAndADisabledOneDim) {
    CaptureColour(0.0f, 0.0f, 0.0f);
    Begin(GUI_PAGE_SETUP, "_setup");
    GUI_AddItem("Play on", GUI_KIND_BUTTON, 114);
    GUI_AddItem("Locked row", 718, 0);
    GUI_AddItem("Plain row", GUI_KIND_BUTTON, 115);
    GUI_AddItem("_back", GUI_KIND_BUTTON, 100);
    Hover(1);
    ASSERT_EQ(guiHoverItem.id, 2);
    GUI_Draw();
    SaveArtifact("menu_lit_and_dim");
    const GuiItem& lit = guiItems[1];
    const GuiItem& locked = guiItems[2];
    const GuiItem& plain = guiItems[3];
    int litText = Brightest(lit.x, lit.y, lit.w, 16);
    int lockedText = Brightest(locked.x, locked.y, locked.w, 16);
    int plainText = Brightest(plain.x, plain.y, plain.w, 16);
    EXPECT_GT(litText, 230);
    EXPECT_GT(plainText, 100);
    EXPECT_LT(plainText, 150);
    EXPECT_LT(lockedText, 85);
    EXPECT_GT(lockedText, 50);
    // The lit item's band glows in the GUI colour beside its text; the
    // plain one has none.
    EXPECT_GT(Brightest(lit.x + lit.w + 2, lit.y - 1, 6, 24), 120);
    EXPECT_LT(Brightest(plain.x + plain.w + 2, plain.y - 1, 6, 16), 50);
}

TEST_F(MenuDrawGl, ASlidersFillFollowsItsValue) {
    CaptureColour(0.0f, 0.0f, 0.0f);
    Begin(GUI_PAGE_SETUP, "_setup");
    GUI_AddItem("Sound volume", GUI_KIND_SLIDER, 1);
    const GuiItem& slider = guiItems[1];
    ASSERT_EQ(slider.x, 415);
    ASSERT_EQ(slider.w, 100);
    // Filled to 25 units, then to 78 (clear of the outline's rounded ends).
    guiSettings[1] = 64;
    GUI_Draw();
    TestPixel filled = ReadPixel(432, slider.y + 8);
    TestPixel track = ReadPixel(475, slider.y + 8);
    EXPECT_GT(filled.g, track.g + 30);
    guiSettings[1] = 200;
    GUI_Draw();
    SaveArtifact("menu_slider");
    TestPixel moved = ReadPixel(475, slider.y + 8);
    EXPECT_TRUE(PixelNear(moved, filled.r, filled.g, filled.b, 4));
    EXPECT_TRUE(PixelNear(ReadPixel(498, slider.y + 8), track.r, track.g, track.b, 4));
}

TEST_F(MenuDrawGl, TheMainMenuOverTheDemoStreet) {
    // The game's picture behind the menu: the player in the demo street.
    int32_t player = G_EntityIndex("player");
    ASSERT_GE(player, 0);
    players[0] = entityTemplates[player];
    players[0].x = 600.0f;
    players[0].y = 0.0f;
    numPlayers = 1;
    themeDarkness = 0;
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 20000;
    guiActive = 0;
    GL_CaptureScreen();
    guiActive = 1;
    challenges[20].unlocked = 1;
    challenges[25].unlocked = 1;
    challengeRecent[0] = 25;
    challengeRecent[1] = 20;
    GUI_OpenMenu(GUI_PAGE_MAIN, true, false, false);
    Hover(2);
    inputMouseShowUntil = sysRealClock + 1000;
    GUI_Draw();
    SaveArtifact("menu_main");
    // The two recent achievements under their heading.
    EXPECT_GT(Brightest(591, 434, 150, 14), 50);
    EXPECT_GT(Brightest(583 + 64, 390 - 9, 120, 12), 50);
    EXPECT_GT(Brightest(583 + 64, 336 - 9, 120, 12), 50);
    EXPECT_LT(Brightest(583 + 64, 282 - 9, 120, 12), 50);
}

// The first entry of the main, skill and save pages: its tooltip covers
// neither its own entry and those after it nor the logo and title
// pictures above.
TEST_F(MenuDrawGl, TheFirstEntrysTooltipStandsClearOfTheRestOfItsPage) {
    CaptureColour(0.1f, 0.1f, 0.15f);
    sysChallengesOn = 1;
    const struct {
        int32_t page;
        const char* name;
    } pages[] = {{GUI_PAGE_MAIN, "menu_main_tooltip"}, {GUI_PAGE_SKILL, "menu_skill_tooltip"},
                 {GUI_PAGE_SAVE, "menu_save_tooltip"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        guiPage = GUI_PAGE_MAIN;
        GUI_OpenMenu(p.page, false, true, false);
        int32_t first = FirstEntryWithTooltip();
        ASSERT_GE(first, 0);
        Hover(first);
        std::vector<uint8_t> plain;
        FrameBox tip = TooltipClearOfEntries(GUI_Draw, p.name, &plain);
        for (int32_t picture : {GUI_PIC_MENU_LOGO, GUI_PIC_MENU_TITLE}) {
            uint8_t had = guiPictures[picture].hasTexture;
            guiPictures[picture].hasTexture = 0;
            GUI_Draw();
            guiPictures[picture].hasTexture = had;
            EXPECT_FALSE(BoxesMeet(tip, ChangedBox(plain, ReadFrame()))) << "picture " << picture;
        }
    }
}

// Every page of the menu, with two achievements unlocked so that the main
// screen's column of recent ones shows: each entry's tooltip stands level
// with its entry and covers no words of the page, no achievement of the
// column and no level picture.
TEST_F(MenuDrawGl, EveryTooltipStandsBesideItsOwnEntry) {
    CaptureColour(0.1f, 0.1f, 0.15f);
    sysChallengesOn = 1;
    challenges[20].unlocked = 1;
    challenges[25].unlocked = 1;
    challengeRecent[0] = 25;
    challengeRecent[1] = 20;
    int32_t looked = 0;
    for (int32_t page = GUI_PAGE_MAIN; page <= GUI_PAGE_SKILL_COOP; page++) {
        guiPage = GUI_PAGE_MAIN;
        GUI_OpenMenu(page, true, true, false);
        guiHovering = 0;
        const std::string name = "menu_tooltips_" + std::to_string(page);
        std::vector<FrameBox> boxes = DrawnBoxes(GUI_Draw, guiItems, numGuiItems);
        std::vector<KeptClearBox> kept;
        // The column of recent achievements, or the page's level picture.
        GUI_Draw();
        const std::vector<uint8_t> all = ReadFrame();
        int32_t recent[CHALLENGE_RECENT];
        std::copy(std::begin(challengeRecent), std::end(challengeRecent), recent);
        std::fill(std::begin(challengeRecent), std::end(challengeRecent), -1);
        uint8_t loaded[GUI_MAX_IMAGES];
        for (int32_t k = 0; k < GUI_MAX_IMAGES; k++) {
            loaded[k] = guiImages[k].image.loaded;
            guiImages[k].image.loaded = 0;
        }
        GUI_Draw();
        kept.push_back({"the page's pictures or the recent achievements", ChangedBox(all, ReadFrame())});
        std::copy(std::begin(recent), std::end(recent), challengeRecent);
        for (int32_t k = 0; k < GUI_MAX_IMAGES; k++) {
            guiImages[k].image.loaded = loaded[k];
        }
        looked += ExpectTooltipsBesideTheirItems(
            GUI_Draw,
            [](int32_t i) {
                Hover(i);
                return guiHovering && guiHoverItem.id == guiItems[i].id;
            },
            guiItems, numGuiItems, boxes, kept, name);
    }
    EXPECT_GT(looked, 40);
}

TEST_F(MenuDrawGl, AScrolledTextPageShowsItsMarkersBothWays) {
    std::string text = "<i gui/menu_logo 300 36\n";
    for (int32_t i = 0; i < 40; i++) {
        char line[64];
        snprintf(line, sizeof(line), i % 8 == 0 ? "[Chapter %d]\n" : "Line %d of the story\n", i);
        text += line;
    }
    text += "<c>\nLeft 0\nLeft 1\n";
    WriteTextFile(SYS_DATA_FOLDER "script/gui/help_test.txt", text);
    CaptureColour(0.0f, 0.0f, 0.0f);
    Begin(GUI_PAGE_HELP_GAME, "_hlpgame");
    GUI_BufferText("script/gui/help_test.txt");
    GUI_AddItem(" ", GUI_KIND_TEXT_BOX, 0);
    GUI_AddItem(" ", GUI_KIND_SCROLL_BAR, GUI_SET_TEXT_SCROLL);
    GUI_AddItem("_hlpbk", GUI_KIND_BUTTON, GUI_PAGE_HELP);
    guiItems[3].x = 280;
    ASSERT_EQ(guiItems[1].y, 412);
    ASSERT_EQ(guiItems[2].x, 744);

    // The markers turn about the box's top and bottom edges, 45 and 263
    // units into the box.
    const int kAbove[2] = {300 + 45 - 16, 412 + 18};
    const int kBelow[2] = {300 + 27, 412 - 268 - 16};
    guiTextScroll = 0;
    GUI_Draw();
    // At the top: markers below only.
    EXPECT_GT(Brightest(kBelow[0], kBelow[1], 16, 16), 60);
    EXPECT_LT(Brightest(kAbove[0], kAbove[1], 16, 16), 30);

    guiTextScroll = 10;
    GUI_Draw();
    SaveArtifact("menu_text_scrolled");
    EXPECT_GT(Brightest(kAbove[0], kAbove[1], 16, 16), 60);
    EXPECT_GT(Brightest(kBelow[0], kBelow[1], 16, 16), 60);
    // Line 16 is a heading, bright at the top of the box.
    EXPECT_GT(Brightest(300, 412 - 108, 100, 14), 200);
}

TEST_F(MenuDrawGl, TheAchievementsPage) {
    EnsurePicture("gui/menu_lock", 32, 32, {150, 150, 160, 255});
    CaptureColour(0.1f, 0.1f, 0.15f);
    challenges[0].unlocked = challenges[1].unlocked = 1;
    challenges[18].unlocked = challenges[21].unlocked = 1;
    Begin(GUI_PAGE_ACHIEVEMENTS, "_ach");
    GUI_LoadImage("gui/menu_lock");
    guiItems[0].x = 280;
    guiTextPage = 1;
    guiTextLines[0] = 95;
    guiTextLines[1] = 0;
    guiTextScroll = 0;
    GUI_AddItem("Achievements unlocked: 4/48", GUI_KIND_ACHIEVEMENT_BOX, 0);
    GUI_AddItem(" ", GUI_KIND_SCROLL_BAR, GUI_SET_TEXT_SCROLL);
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    guiItems[3].x = 280;
    GUI_Draw();
    SaveArtifact("menu_achievements");
    // The levels entry, an open entry and a locked one, 54 units apart.
    int levelsTitle = Brightest(344, 374, 150, 14);
    int openTitle = Brightest(344, 320, 150, 14);
    int lockedTitle = Brightest(344, 266, 150, 14);
    EXPECT_GT(openTitle, 150);
    EXPECT_GT(levelsTitle, 150);
    EXPECT_LT(lockedTitle, 90);
    EXPECT_GT(lockedTitle, 40);
}

TEST_F(MenuDrawGl, TheCoopJoinPanel) {
    const char* pictures[] = {"gui/image_mp_p1",    "gui/image_mp_p2",    "gui/image_mp_mouse", "gui/image_mp_xbox1",
                              "gui/image_mp_xbox2", "gui/image_mp_esc",   "gui/image_mp_a",     "gui/image_mp_mb"};
    for (const char* picture : pictures) {
        EnsurePicture(picture, 32, 32, {200, 200, 220, 255});
    }
    CaptureColour(0.1f, 0.1f, 0.15f);
    Begin(GUI_PAGE_COOP_PLAYERS, "_coop");
    for (const char* picture : pictures) {
        GUI_LoadImage(picture);
    }
    ASSERT_EQ(numGuiImages, 8);
    GUI_AddItem("", GUI_KIND_COOP_PANEL, 0);
    guiCoopStage = 1;
    guiCoopDevices[0] = -1;
    GUI_Draw();
    SaveArtifact("menu_coop_join");
    const GuiItem& panel = guiItems[1];
    // Player 1 is ready and dimmed; player 2's box waits at full strength.
    int first = Brightest(panel.x + 75, panel.y - 40 + 6, 80, 14);
    int second = Brightest(panel.x + 75, panel.y - 124 + 6, 80, 14);
    EXPECT_GT(second, 200);
    EXPECT_LT(first, 130);
    // No hint bar on the join pages.
    EXPECT_LT(Brightest(10, 11, 150, 40), 40);
}

// Each player's "Ready!" stands clear of the picture of the device it
// joined with, inside its box: the pad's picture, wider than the mouse's,
// covered the word's first letters.
TEST_F(MenuDrawGl, ReadyStandsClearOfTheDeviceEachPlayerJoinedWith) {
    const char* pictures[] = {"gui/image_mp_p1",    "gui/image_mp_p2",    "gui/image_mp_mouse", "gui/image_mp_xbox1",
                              "gui/image_mp_xbox2", "gui/image_mp_esc",   "gui/image_mp_a",     "gui/image_mp_mb"};
    CaptureColour(0.1f, 0.1f, 0.15f);
    Begin(GUI_PAGE_COOP_PLAYERS, "_coop");
    for (const char* picture : pictures) {
        ASSERT_TRUE(GL_PictureExists(picture)) << picture;
        GUI_LoadImage(picture);
    }
    ASSERT_EQ(numGuiImages, 8);
    GUI_AddItem("", GUI_KIND_COOP_PANEL, 0);
    const GuiItem panel = guiItems[numGuiItems - 1];
    guiCoopStage = 2;
    const int32_t cases[][2] = {{-1, 0}, {0, 1}};
    for (const auto& devices : cases) {
        SCOPED_TRACE("devices " + std::to_string(devices[0]) + ", " + std::to_string(devices[1]));
        guiCoopDevices[0] = devices[0];
        guiCoopDevices[1] = devices[1];
        DrawRecorder::Install();
        GUI_DrawItem(panel, true);
        std::vector<DrawCall> words = DrawRecorder::Find("text");
        words.erase(std::remove_if(words.begin(), words.end(), [](const DrawCall& c) { return c.text != "Ready!"; }),
                    words.end());
        ASSERT_EQ(words.size(), 2u);
        for (int32_t p = 0; p < 2; p++) {
            const ImageRecord& device = guiImages[devices[p] >= 0 ? 3 : 2].image;
            double rowY = panel.y - (p == 0 ? 40 : 124) - 36;
            double right = -1.0;
            for (const DrawCall& call : DrawRecorder::Find("image")) {
                if (call.args[1] == rowY && call.args[2] == (double)device.texture) {
                    right = call.args[0] + device.fileWidth;
                }
            }
            ASSERT_GE(right, 0.0) << "player " << p + 1 << "'s device is drawn";
            const DrawCall& ready = words[(size_t)p];
            EXPECT_EQ(ready.args[1], rowY);
            EXPECT_GE(ready.args[0], right) << "player " << p + 1;
            EXPECT_LE(ready.args[0] + GL_TextWidth("Ready!", 1), panel.x + 252.0) << "player " << p + 1;
        }
        Draw_UseOpenGL();
    }
    GUI_Draw();
    SaveArtifact("menu_coop_ready");
}

// A finished chapter shows its emblem, a gold star on a blue badge, in its
// notice, in the main page's recent list and on the achievements page; a
// warning, which shares the picture, shows it too and says what it is in
// its words. Drawn as a warning sign, every finished chapter read as a
// warning; drawn as a green tick, every warning read as a success.
TEST_F(MenuDrawGl, AFinishedChapterAndAWarningShowTheirSharedEmblem) {
    // The pixels of a box around an icon's middle: a blue badge with a gold
    // star takes more blue than gold, an amber warning badge more gold than
    // blue, and a tick's green none.
    auto look = [](int cx, int cy, const char* where) {
        const int half = 18;
        std::vector<uint8_t> pixels((size_t)(2 * half) * (2 * half) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(cx - half, cy - half, 2 * half, 2 * half, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int green = 0, gold = 0, blue = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
            green += g > r + 30 && g > b + 30 ? 1 : 0;
            gold += r > g + 20 && g > b + 60 ? 1 : 0;
            blue += b > r + 50 && b > g + 30 ? 1 : 0;
        }
        EXPECT_GT(blue, 150) << where;
        EXPECT_GT(gold, 30) << where;
        EXPECT_LT(gold, blue) << where;
        EXPECT_EQ(green, 0) << where;
    };
    sysChallengesOn = 1;
    numGuiNotices = 0;
    guiActive = 0;
    Challenge_Unlock("_x_cp1", 1);
    ASSERT_TRUE(challenges[0].unlocked);
    ASSERT_EQ(challengeRecent[0], 0);

    // The notice, its icon grown in.
    CaptureColour(0.1f, 0.1f, 0.15f);
    sysRealClock += 600;
    GL_DrawNotification();
    SaveArtifact("chapter_notice");
    look(30 + 37, 40 + 17, "the notice");

    // The recent list beside the main page.
    guiActive = 1;
    numGuiNotices = 0;
    GUI_OpenMenu(GUI_PAGE_MAIN, true, false, false);
    GUI_Draw();
    SaveArtifact("chapter_recent");
    look(583 + 32, 390, "the recent list");

    // The levels' entry, first on the achievements page.
    GUI_OpenMenu(GUI_PAGE_ACHIEVEMENTS, true, false, false);
    int32_t box = -1;
    for (int32_t i = 0; i < numGuiItems; i++) {
        box = guiItems[i].kind == GUI_KIND_ACHIEVEMENT_BOX ? i : box;
    }
    ASSERT_GE(box, 0);
    guiTextScroll = 0;
    GUI_Draw();
    SaveArtifact("chapter_achievements");
    look(guiItems[box].x + 32, guiItems[box].y - 38, "the achievements page");

    // A warning's notice: the same emblem, and its words say it warns.
    guiActive = 0;
    numGuiNotices = 0;
    Sys_Warning("a missing picture", "art/none", "test", nullptr);
    ASSERT_EQ(numGuiNotices, 1);
    EXPECT_EQ(guiNoticeKinds[0], 2);
    EXPECT_EQ(std::string(guiNotices[0]).rfind("WARNING: ", 0), 0u) << guiNotices[0];
    CaptureColour(0.1f, 0.1f, 0.15f);
    sysRealClock += 600;
    GL_DrawNotification();
    SaveArtifact("warning_notice");
    look(30 + 37, 40 + 17, "a warning's notice");
}

TEST_F(MenuDrawGl, TheSavePageWithAUsedAndAnEmptySlot) {
    CaptureColour(0.1f, 0.1f, 0.15f);
    Begin(GUI_PAGE_SAVE, "_save");
    saveSlotUsed[0] = 1;
    snprintf(guiTextBuffer[0][0], GUI_TEXT_LINE_LENGTH, "Level 1  -  2026-02-03 09:05");
    GUI_AddItem("The street", GUI_KIND_SAVE_SLOT, 219);
    for (int32_t slot = 1; slot < 5; slot++) {
        GUI_AddItem("Empty save slot", GUI_KIND_SAVE_SLOT, 219 + slot);
    }
    guiCursorY -= 19;
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    Hover(1);
    GUI_Draw();
    SaveArtifact("menu_save_slots");
    const GuiItem& used = guiItems[1];
    const GuiItem& empty = guiItems[2];
    // The used slot: its name and its date; the empty one its label only,
    // in the middle; the hovered slot's box at full strength.
    EXPECT_GT(Brightest(used.x + 42, used.y + 24, 80, 14), 200);
    EXPECT_GT(Brightest(used.x + 42, used.y + 6, 80, 12), 60);
    EXPECT_GT(Brightest(empty.x + 42, empty.y + 15, 80, 12), 50);
    EXPECT_LT(Brightest(empty.x + 42, empty.y + 6, 80, 8), 50);
    // Each slot's box stays within its own line: between two slots the
    // backdrop shows, as it does beside them, so the box a pointer is over
    // is the slot it lights.
    for (int32_t k = 1; k < 5; k++) {
        SCOPED_TRACE(k);
        const GuiItem& above = guiItems[k];
        const GuiItem& below = guiItems[k + 1];
        ASSERT_EQ(above.y - below.y, 49);
        TestPixel beside = ReadPixel(above.x - 40, below.y + 48);
        EXPECT_TRUE(PixelNear(ReadPixel(above.x + 100, below.y + 48), beside.r, beside.g, beside.b, 3));
        // The lower slot's top edge stands just under the gap.
        EXPECT_GT(Brightest(above.x + 60, below.y + 43, 100, 4), beside.b + 20);
    }
}

TEST_F(MenuDrawGl, AnInGameMessageIsATerminalScreen) {
    CaptureColour(0.1f, 0.1f, 0.15f);
    numGuiItems = 0;
    guiPage = -1;
    guiCursorY = 460;
    guiMessagePage = 1;
    GUI_BufferText("script/gui/txt_medkit.txt");
    GUI_AddItem(" ", GUI_KIND_TEXT_BOX, 0);
    guiItems[0].x = 130;
    guiCursorY = 102;
    GUI_AddItem("_resume", GUI_KIND_BUTTON, GUI_ACTION_RESUME);
    GUI_Draw();
    SaveArtifact("menu_message");
    // The terminal's name in the GUI colour, and no band: the backdrop
    // shows between the box and the screen's edge.
    EXPECT_GT(Brightest(324, 128, 120, 24), 200);
    EXPECT_TRUE(PixelNear(ReadPixel(50, 300), 13, 13, 19, 3));
    // The text stands in the box, the hints in the lower right.
    EXPECT_GT(Brightest(130, 460, 100, 16), 60);
    EXPECT_GT(Brightest(558, 40, 100, 16), 50);
    EXPECT_LT(Brightest(20, 40, 100, 16), 30);
}

// The menu opened over the title shows the title behind its band, but not
// the title's PLAY and MENU, which cannot be pressed there: on the main
// page and on the achievements, whose rows lie where those buttons stand,
// the picture is the one over a title without buttons.
TEST_F(MenuDrawGl, TheTitlesButtonsStayOutOfTheMenuOverIt) {
    guiActive = 0;
    ASSERT_TRUE(Seq_Load("start"));
    ASSERT_GE(numSeqButtons, 2);
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = 20000;
    sysFrameMs = 0;
    // The menu over the title, then a page it links to.
    const auto openPage = [](int32_t page) {
        GUI_OpenMenu(page, false, true, true);
        GUI_Draw();
        return ReadFrame();
    };
    const auto title = [] {
        Seq_Draw(false);
        return ReadFrame();
    };
    ExpectSequenceButtonsLeftOut(
        {{GUI_PAGE_MAIN, "menu_over_title_main"}, {GUI_PAGE_ACHIEVEMENTS, "menu_over_title_achievements"}}, openPage,
        title);
}

// The index of the first item of the page with that kind and param, -1
// when none.
int32_t ItemOf(int32_t kind, int32_t param) {
    for (int32_t i = 0; i < numGuiItems; i++) {
        if (guiItems[i].kind == kind && guiItems[i].param == param) {
            return i;
        }
    }
    return -1;
}

// A lit entry's band reaches past its words, to both ends and above them:
// a click anywhere on it acts on the entry at once, through the input
// layer, with the pointer resting there unhovered (no motion came).
TEST_F(MenuDrawGl, AClickWhereALitEntryShowsActsAtOnce) {
    ASSERT_TRUE(Input_RawInputInit());
    // The main page as Escape opens it, the mouse idle: its first entry is
    // chosen.
    const auto openMain = [] {
        guiActive = 0;
        GUI_Toggle();
        guiTooltipItem.id = -1;
    };
    openMain();
    const int32_t load = ItemOf(GUI_KIND_BUTTON, GUI_PAGE_LOAD);
    ASSERT_GT(load, 0);
    const GuiItem item = guiItems[load];
    // What lighting the entry draws: the page with it lit against the page
    // with the first entry lit.
    Hover(load);
    guiTooltipItem.id = -1;
    GUI_Draw();
    SaveArtifact("menu_load_entry_lit");
    const std::vector<uint8_t> lit = ReadFrame();
    Hover(0);
    guiTooltipItem.id = -1;
    GUI_Draw();
    const FrameBox drawn = ChangedBox(lit, ReadFrame(), item.y - 4, item.y + item.h + 12);
    ASSERT_GE(drawn.right, 0);
    ExpectEachClickOpens(SpotsPastTheWords(item, drawn, false), item, openMain);
}

// The game over's TRY AGAIN stands on a black band that reaches past its
// words: a click anywhere on the band restarts the level at once, as Down
// and Return do.
TEST_F(MenuDrawGl, AClickOnTryAgainsBandRestartsTheLevel) {
    ASSERT_TRUE(Input_RawInputInit());
    guiActive = 0;
    // The level the last life was lost in.
    const std::string level = "Level_1";
    ASSERT_TRUE(Map_Load(level.c_str(), false, false, true, false));
    // The game over as it stands once its acid and its fade from black are
    // over, the mouse idle and the pointer in a corner.
    const auto gameOver = [] {
        Seq_Load("gameover_sp");
        EXPECT_TRUE(ShowSequenceWhole());
        for (int32_t frame = 0; frame < 25; frame++) {
            gameClocks[CLOCK_REAL] += 400;
            sysFrameMs = 400;
            Seq_Draw(false);
        }
        sysFrameMs = 0;
        inputPointerX = inputPointerY = 0;
        Seq_SetButtonCursor(false);
        guiHovering = 0;
        guiHoverItem.id = -1;
    };
    gameOver();
    int32_t again = -1;
    for (int32_t i = 0; i < numSeqButtons; i++) {
        again = seqButtons[i].param == SEQ_ACTION_RESTART ? i : again;
    }
    ASSERT_GE(again, 0);
    const GuiItem item = seqButtons[again];
    // The band: the game over with its buttons against the game over without.
    Seq_Draw(false);
    SaveArtifact("gameover_try_again");
    const std::vector<uint8_t> shown = ReadFrame();
    const int32_t buttons = numSeqButtons;
    numSeqButtons = 0;
    Seq_Draw(false);
    numSeqButtons = buttons;
    const FrameBox drawn = ChangedBox(shown, ReadFrame(), item.y - 4, item.y + item.h + 12);
    ASSERT_GE(drawn.right, 0);
    int32_t restarts = 0;
    for (const LookSpot& spot : SpotsPastTheWords(item, drawn, true)) {
        SCOPED_TRACE(spot.where);
        gameOver();
        ClickWhereThePointerRests(spot.x, spot.y);
        EXPECT_EQ(LogLineCount("Restarting game..."), ++restarts);
        EXPECT_EQ(seqActive, 0);
        EXPECT_STREQ(mapName, level.c_str());
    }
}

}  // namespace
