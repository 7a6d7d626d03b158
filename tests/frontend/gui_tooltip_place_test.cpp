// Where both games put a tooltip: level with its item, right of it or else
// left of it with no other words of its row between, clear of the other
// entries' and texts' words and of the pictures; below or above its item
// only when neither side has room, and else on the nearest clear line of
// its column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/gui.h"

namespace {

GuiItem Item(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t kind) {
    GuiItem item{};
    item.id = id;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.kind = kind;
    return item;
}

const int32_t kButton = 0;

// The hovered entry at (350, 300), 100 wide; a box 200 wide starting right
// of its middle, reaching 6 down and 20 up from its line; level with the
// entry that line is 302.
const GuiItem kHovered = Item(1, 350, 300, 100, 18, kButton);
const GuiTooltipBox kBox{380, 580, 270, 328, 302, 6, 20};

struct Case {
    const char* what;
    std::vector<GuiItem> entries;
    std::vector<GuiItem> texts;
    std::vector<GuiRect> pictures;
    int64_t y;
    int64_t left;  // the box's left edge
};

TEST(GuiTooltipPlace, LevelWithItsItemBesideWhatStandsOnItsRow) {
    const Case cases[] = {
        {"nothing near: just right of its entry", {}, {}, {}, 302, 458},
        {"entries above and below are not on its row", {Item(2, 300, 323, 300, 18, kButton), Item(3, 300, 262, 300, 18, kButton)},
         {}, {}, 302, 458},
        // The next entry is wider and its row reaches into the box's.
        {"right of a wider next entry", {Item(2, 340, 281, 130, 18, kButton)}, {}, {}, 302, 478},
        {"right of the page title", {Item(2, 300, 310, 220, 36, GUI_KIND_TITLE)}, {}, {}, 302, 528},
        // Another entry or text on its row stands between neither: left of
        // its own entry rather than past the other's words (TRY AGAIN's
        // tooltip read as MENU's), past them only when the left has no
        // room. A text's words count as much as an entry's: the key hint
        // beside a sequence's button.
        {"left of it rather than past the next entry on its row", {Item(2, 470, 300, 60, 18, kButton)}, {}, {}, 302,
         350 - 8 - 200},
        {"left of it rather than past a text on its row", {}, {Item(7, 470, 296, 60, 18, GUI_KIND_PASSIVE)}, {}, 302,
         350 - 8 - 200},
        {"past a text on its row when the left has no room", {}, {Item(7, 470, 296, 60, 18, GUI_KIND_PASSIVE)},
         {{0, 260, 340, 80}}, 302, 538},
        {"past the entry before it when the right has no room", {Item(2, 240, 300, 60, 18, kButton)}, {},
         {{470, 260, 330, 80}}, 302, 240 - 8 - 200},
        {"left of a picture that fills the right", {}, {}, {{470, 260, 330, 80}}, 302, 350 - 8 - 200},
        {"left of a text that fills the right", {}, {Item(7, 470, 296, 330, 18, GUI_KIND_PASSIVE + 1)}, {}, 302,
         350 - 8 - 200},
        // The panels of a page draw where their own drawing says, not by
        // their records: they are not in the way.
        {"a page's text box is no wall", {Item(2, 455, 250, 300, 288, GUI_KIND_TEXT_BOX)}, {}, {}, 302, 458},
        // A page's text reaches down to its record's foot, no further: the
        // row just below keeps its room beside (Resume beside Back on a
        // database page).
        {"just under a page's text box across the screen: slid down beside it",
         {Item(2, 20, 320 + 288, 760, 288, GUI_KIND_TEXT_BOX)}, {}, {}, 320 - 8 - 20, 458},
        // Neither side has room: below its entry, or above when below is
        // taken, or the nearest clear line of its column (here just under
        // the entry below: the title's large letters reach higher than
        // its record).
        {"no room beside: below", {}, {}, {{0, 292, 340, 20}, {460, 292, 340, 20}}, 270, 380},
        {"no room beside, an entry below: above", {Item(2, 350, 262, 100, 18, kButton)}, {},
         {{0, 292, 340, 20}, {460, 292, 340, 20}}, 328, 380},
        {"no room anywhere near: down the column", {Item(2, 350, 262, 100, 18, kButton), Item(3, 300, 330, 200, 24, GUI_KIND_TITLE)},
         {}, {{0, 292, 340, 20}, {460, 292, 340, 20}}, 262 - 8 - 20, 380},
    };
    for (const Case& c : cases) {
        std::vector<GuiItem> entries = {kHovered};
        entries.insert(entries.end(), c.entries.begin(), c.entries.end());
        GuiTooltipScene around;
        around.entries = entries.data();
        around.entryCount = (int32_t)entries.size();
        around.texts = c.texts.data();
        around.textCount = (int32_t)c.texts.size();
        around.pictures = c.pictures.data();
        around.pictureCount = (int32_t)c.pictures.size();
        GuiTooltipSpot spot = GUI_PlaceTooltip(kBox, kHovered, around);
        EXPECT_EQ(spot.y, c.y) << c.what;
        EXPECT_EQ(kBox.left + spot.dx, c.left) << c.what;
    }
}

// Ids count within their own list: a text whose id is the hovered entry's
// is still kept clear of (the box goes left of its entry, neither over nor
// past the text), and null lists are empty.
TEST(GuiTooltipPlace, TextsAreKeptClearWhateverTheirIdsAndNullListsAreEmpty) {
    const GuiItem text = Item(kHovered.id, 458, 296, 60, 18, GUI_KIND_PASSIVE);
    GuiTooltipScene around;
    around.entries = &kHovered;
    around.entryCount = 1;
    around.texts = &text;
    around.textCount = 1;
    GuiTooltipSpot spot = GUI_PlaceTooltip(kBox, kHovered, around);
    EXPECT_EQ(spot.y, 302);
    EXPECT_EQ(kBox.left + spot.dx, 350 - 8 - 200);

    GuiTooltipScene none;
    none.entryCount = 5;
    none.textCount = 5;
    none.pictureCount = 5;
    spot = GUI_PlaceTooltip(kBox, kHovered, none);
    EXPECT_EQ(spot.y, 302);
    EXPECT_EQ(kBox.left + spot.dx, 458);
}

}  // namespace
