/*
 * Puts the engine in a known state for menu tests and gives them the steps they share. SetUp loads
 * the menu script and makes the GUI sounds; after that a test fills a page, presses keys, hovers
 * or activates items, and reads back which samples play. The helpers work straight on the engine's
 * globals, so what one step leaves there is seen by the next. ForgetSounds has to come before the
 * action whose sounds are to be checked.
 */
#include "tests/frontend/gui_test_support.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"
#include "tests/support/test_paths.h"

void MenuTest::SetUp() {
    EngineTest::SetUp();
    Cfg_RegisterVariables();
#if PLIXO_GAME == 1
    Script_Load((std::string(testSourceDir) + "/content/data/script/gui/menu.txt").c_str(), SCRIPT_PLAIN);
#else
    Script_Load((std::string(testSourceDir) + "/content/plixo2/script/gui/gui_menu.txt").c_str(), SCRIPT_PLAIN);
#endif
    for (float& width : glFontWidths) {
        width = 20.0f;  // 10 units a glyph at size 0, 20 at size 1
    }
    Snd_Init();
    // Each GUI sample, the last one included, gets a made wave file before it is loaded, so the
    // sounds do not depend on the game's own files. The mixer must be up by then.
    for (int32_t sample = SND_GUI_ITEM_ADJUST; sample <= SND_GUI_MENU_UP; sample++) {
        std::string path = std::string(SYS_DATA_FOLDER "sound/") + sndSampleNames[sample] + ".wav";
        WriteWave(path, 22050, 1, ConstantPcm(22050, 100));
        Snd_LoadSample(sndSampleNames[sample], sample, 0);
    }
    sysBooting = 0;
    sysRealClock = kNow;
    inputMouseShowUntil = 0;
}

void MenuTest::ExpectMenuKeyCloses() {
    // Sounds from opening the menu would otherwise be listed too, and ElementsAre accepts exactly
    // one.
    ForgetSounds();
    GUI_Toggle();
    EXPECT_EQ(guiActive, 0);
    EXPECT_EQ(guiPage, -1);
    EXPECT_EQ(guiPrevPage, -1);
    EXPECT_THAT(SoundsPlayed(), ::testing::ElementsAre(SND_GUI_MENU_DOWN));
}

// Sets the state directly instead of opening the page, so the item list is empty and the first
// item a test adds has index 0.
void MenuTest::StartPage(int32_t page) {
    guiActive = 1;
    guiPage = page;
    numGuiItems = 0;
    guiCursorY = 412;
}

std::vector<int32_t> MenuTest::SoundsPlayed() {
    std::vector<const SoundChannel*> playing;
    for (const SoundChannel& channel : sndChannels) {
        if (channel.channel != 0 && channel.sample >= 0 && Plays(channel.channel)) {
            playing.push_back(&channel);
        }
    }
    // Sounds started at the same time compare equal; the stable sort then keeps them in channel
    // order, so the result is the same on each run.
    std::stable_sort(playing.begin(), playing.end(),
                     [](const SoundChannel* a, const SoundChannel* b) { return a->startTime < b->startTime; });
    std::vector<int32_t> samples;
    for (const SoundChannel* channel : playing) {
        samples.push_back(channel->sample);
    }
    return samples;
}

void MenuTest::ForgetSounds() {
    for (SoundChannel& channel : sndChannels) {
        Snd_StopChannel(channel.channel);
        // SoundsPlayed passes over negative samples, so a stopped channel is not listed again.
        channel.sample = -1;
    }
}

void MenuTest::Press(int32_t key) {
    inputKeys[key] = 1;
    // A used mark left by an earlier press must not carry over to this one.
    inputKeysUsed[key] = 0;
}

void MenuTest::Release(int32_t key) {
    inputKeys[key] = 0;
    inputKeysUsed[key] = 0;
}

int32_t MenuTest::ItemWithParam(int32_t param) {
    for (int32_t i = 0; i < numGuiItems; i++) {
        if (guiItems[i].param == param) {
            return i;
        }
    }
    return -1;
}

// The index must be that of an existing item. With x 350 and w 100 the pointer stands at 400.
void MenuTest::HoverItem(int32_t index) {
    inputPointerX = guiItems[index].x + guiItems[index].w / 2;
    inputPointerY = guiItems[index].y + 1;
    GUI_UpdateHover();
}

void ActivateItemOf(int32_t kind, int32_t param) {
    for (int32_t i = 0; i < numGuiItems; i++) {
        if (guiItems[i].kind == kind && guiItems[i].param == param) {
            GUI_ActivateItem(guiItems[i]);
            // Activating may open another page and refill guiItems, so the loop must not go on.
            return;
        }
    }
    ADD_FAILURE() << "no item of kind " << kind << " and param " << param;
}

// The notices count the steps: 1 after the first way out, 2 when the other is refused, and then
// the same request again goes ahead. The editor is left inactive, so a caller must set it up with
// unsaved edits before each call.
void MenuTest::ExpectAnotherWayWarnsAfresh(const WaysOut& ways, const std::function<void(int32_t)>& choose) {
    SCOPED_TRACE(testing::Message() << ways.warned << " then " << ways.then);
    numGuiNotices = 0;
    if (ways.warned == kCloseTheWindow) {
        // Closing the window is no menu action, so the question is put to the editor directly.
        EXPECT_FALSE(Edit_MayDiscard(EDIT_DISCARD_CLOSE));
    } else {
        choose(ways.warned);
    }
    ASSERT_EQ(numGuiNotices, 1);
    choose(ways.then);
    EXPECT_EQ(editActive, 1);
    EXPECT_EQ(sysQuitRequest, 0);
    EXPECT_EQ(numGuiNotices, 2);
    choose(ways.then);
    EXPECT_TRUE(editActive == 0 || sysQuitRequest == 1);
    sysQuitRequest = 0;
    editActive = 0;
}
