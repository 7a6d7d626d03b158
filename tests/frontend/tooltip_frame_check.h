// Both games' menu drawing tests: where the hovered entry's tooltip lands
// on the screen, found by drawing the page with it and without it.
#pragma once

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"

// The first entry of the open page that has a tooltip, -1 when none has.
inline int32_t FirstEntryWithTooltip() {
    for (int32_t i = 0; i < numGuiItems && i < GUI_MAX_ITEMS; i++) {
        if (guiItems[i].kind < GUI_KIND_PASSIVE && guiItems[i].tip1[0]) {
            return i;
        }
    }
    return -1;
}

// The hovered entry's tooltip shows at once.
inline void ShowHoveredTooltip() {
    guiTooltipShowTime = sysRealClock - 1000;
    guiTooltipHideTime = 0;
    GUI_UpdateTooltip();
}

// The box the hovered entry's tooltip fills, drawn by itself (alone) over
// a grey screen: a dark box over a dark scene shows only its words.
inline FrameBox TooltipBoxAlone(const std::function<void()>& alone) {
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    ShowHoveredTooltip();
    alone();
    const std::vector<uint8_t> shown = ReadFrame();
    guiTooltipItem.id = -1;
    alone();
    const FrameBox box = ChangedBox(shown, ReadFrame());
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    return box;
}

// Shows the hovered entry's tooltip at once and draws the screen with it
// (kept as the artifact when one is named) and without it, which goes to
// plain; gives the box where the tooltip changed the frame.
inline FrameBox ShownTooltipBox(const std::function<void()>& draw, const std::string& artifact,
                                std::vector<uint8_t>* plain) {
    ShowHoveredTooltip();
    draw();
    if (!artifact.empty()) {
        SaveArtifact(artifact);
    }
    const std::vector<uint8_t> shown = ReadFrame();
    guiTooltipItem.id = -1;
    draw();
    *plain = ReadFrame();
    return ChangedBox(shown, *plain);
}

// Shows the hovered entry's tooltip at once, draws the page (kept as the
// artifact), and gives the box where the tooltip changed the frame and, in
// plain, the frame without it. A failure for each entry or title of the
// page the box meets.
inline FrameBox TooltipClearOfEntries(const std::function<void()>& draw, const std::string& artifact,
                                      std::vector<uint8_t>* plain) {
    FrameBox tip = ShownTooltipBox(draw, artifact, plain);
    EXPECT_GE(tip.right, 0) << "no tooltip drawn";
    for (int32_t i = 0; i < numGuiItems && i < GUI_MAX_ITEMS; i++) {
        const GuiItem& item = guiItems[i];
        if (item.kind >= GUI_KIND_PASSIVE && item.kind != GUI_KIND_TITLE) {
            continue;
        }
        FrameBox rect = {item.x, item.y, item.x + item.w - 1, item.y + item.h - 1};
        EXPECT_FALSE(BoxesMeet(tip, rect)) << item.label;
    }
    return tip;
}

// Where each item draws on the screen: the box that changes when it is
// moved off the screen (empty for one that draws nothing). Nothing is
// hovered meanwhile, so each is measured in its resting look.
inline std::vector<FrameBox> DrawnBoxes(const std::function<void()>& draw, GuiItem* items, int32_t count) {
    guiHovering = 0;
    guiHoverItem.id = -1;
    guiTooltipItem.id = -1;
    draw();
    const std::vector<uint8_t> all = ReadFrame();
    std::vector<FrameBox> boxes;
    for (int32_t i = 0; i < count; i++) {
        const GuiItem kept = items[i];
        items[i].x = -5000;
        items[i].y = -5000;
        draw();
        boxes.push_back(ChangedBox(all, ReadFrame()));
        items[i] = kept;
    }
    return boxes;
}

// A box on the screen that tooltips keep clear of, and what it is.
struct KeptClearBox {
    std::string what;
    FrameBox box;
};

// Each item with a tooltip, hovered in turn (hover says whether it took):
// its tooltip stands level with the item, the box reaching over the
// item's middle line, where the screen has room for the box beside the
// item, with no other item of its row between them where there is room
// right next to it; and it meets neither the item's own drawn box nor
// another's (boxes, from DrawnBoxes) nor anything of kept. Where the
// game's tooltip box is dark, alone draws the tooltip by itself and its
// box is measured so (TooltipBoxAlone); else as it shows on the screen.
// With alwaysLevel, the tooltip stands level with its item even where a
// box of its size centred on the item's middle line finds no room (it may
// slide up or down so long as it stays over that line). The screen of a tooltip that fails is kept as an
// artifact. Returns how many tooltips were looked at.
inline int32_t ExpectTooltipsBesideTheirItems(const std::function<void()>& draw,
                                              const std::function<bool(int32_t)>& hover, const GuiItem* items,
                                              int32_t count, const std::vector<FrameBox>& boxes,
                                              const std::vector<KeptClearBox>& kept, const std::string& name,
                                              const std::function<void()>& alone = nullptr,
                                              bool alwaysLevel = false) {
    int32_t looked = 0;
    for (int32_t i = 0; i < count; i++) {
        const GuiItem& item = items[i];
        if (item.kind >= GUI_KIND_PASSIVE || !item.tip1[0] || !hover(i)) {
            continue;
        }
        std::vector<uint8_t> plain;
        FrameBox tip = ShownTooltipBox(draw, "", &plain);
        if (tip.right < 0) {
            ADD_FAILURE() << name << ": no tooltip for item " << i;
            continue;
        }
        if (alone) {
            tip = TooltipBoxAlone(alone);
        }
        looked++;
        std::string where = name + " item " + std::to_string(i) + " (" + item.tip1 + ")";
        bool good = true;
        int32_t middle = item.y + item.h / 2;
        // Beside its item wherever its row has room: a box of the
        // tooltip's size over the item's middle line, a little apart from
        // the item or from all that stands on its row, on the screen and
        // clear of everything.
        int32_t width = tip.right - tip.left + 1;
        int32_t height = tip.top - tip.bottom + 1;
        auto onRow = [&](const FrameBox& b) { return b.right >= 0 && b.bottom <= middle && middle <= b.top; };
        FrameBox row = boxes[i];
        for (const FrameBox& b : boxes) {
            if (onRow(b)) {
                row.left = std::min(row.left, b.left);
                row.right = std::max(row.right, b.right);
            }
        }
        auto roomAt = [&](int32_t left) {
            FrameBox spot = {left, middle - height / 2, left + width - 1, middle - height / 2 + height - 1};
            bool clear = spot.left >= 0 && spot.right <= 799 && spot.bottom >= 0 && spot.top <= 599;
            for (const FrameBox& b : boxes) {
                clear = clear && !BoxesMeet(spot, b);
            }
            for (const KeptClearBox& k : kept) {
                clear = clear && !BoxesMeet(spot, k.box);
            }
            return clear;
        };
        const FrameBox& own = boxes[i];
        bool nextToIt = roomAt(own.right + 9) || roomAt(own.left - 9 - width);
        bool room = nextToIt || roomAt(row.right + 9) || roomAt(row.left - 9 - width);
        if ((room || alwaysLevel) && (tip.bottom > middle || tip.top < middle)) {
            ADD_FAILURE() << where << ": the tooltip (" << tip.bottom << " to " << tip.top
                          << ") is not level with its item's middle line " << middle;
            good = false;
        }
        // Where it has room right next to its item, no other item of its
        // row stands between them: there it reads as that item's tooltip.
        for (int32_t j = 0; nextToIt && j < count && j < (int32_t)boxes.size(); j++) {
            const FrameBox& b = boxes[j];
            if (j != i && onRow(b) &&
                ((b.left > own.right && b.right < tip.left) || (b.right < own.left && b.left > tip.right))) {
                ADD_FAILURE() << where << ": the tooltip stands past item " << j << " (" << items[j].label << ")";
                good = false;
            }
        }
        for (int32_t j = 0; j < count && j < (int32_t)boxes.size(); j++) {
            if (BoxesMeet(tip, boxes[j])) {
                ADD_FAILURE() << where << ": the tooltip covers item " << j << " (" << items[j].label << ")";
                good = false;
            }
        }
        for (const KeptClearBox& k : kept) {
            if (BoxesMeet(tip, k.box)) {
                ADD_FAILURE() << where << ": the tooltip covers " << k.what;
                good = false;
            }
        }
        if (!good) {
            ShowHoveredTooltip();
            draw();
            SaveArtifact(name + "_item" + std::to_string(i));
        }
    }
    return looked;
}

// Every sequence of the demo, loaded in turn and drawn by draw: each
// button's tooltip, the pointer on the button, as
// ExpectTooltipsBesideTheirItems asks, the sequence's texts kept clear of
// (alone as there). The screens of failures are named after prefix and
// the sequence. Returns how many tooltips were looked at.
inline int32_t ExpectSequenceTooltipsBesideTheirButtons(const std::function<void()>& draw, const std::string& prefix,
                                                        const std::function<void()>& alone = nullptr) {
    int32_t looked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SYS_DATA_FOLDER "script/sequences")) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        Seq_Load(name.c_str());
        std::vector<FrameBox> boxes = DrawnBoxes(draw, seqButtons, numSeqButtons);
        std::vector<FrameBox> texts = DrawnBoxes(draw, seqTexts, numSeqTexts);
        std::vector<KeptClearBox> kept;
        for (int32_t i = 0; i < (int32_t)texts.size(); i++) {
            kept.push_back({std::string("the text ") + seqTexts[i].label, texts[i]});
        }
        looked += ExpectTooltipsBesideTheirItems(
            draw,
            [](int32_t i) {
                inputPointerX = seqButtons[i].x + seqButtons[i].w / 2;
                inputPointerY = seqButtons[i].y + seqButtons[i].h / 2;
                GUI_HoverItems(seqButtons, numSeqButtons);
                return guiHovering && guiHoverItem.id == seqButtons[i].id;
            },
            seqButtons, numSeqButtons, boxes, kept, prefix + name, alone);
    }
    return looked;
}
