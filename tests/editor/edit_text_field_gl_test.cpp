// A text field drawn while it is typed into shows the typed text with a
// cursor that blinks every 250 ms; any other field shows its stored text.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "tests/support/gl_fixture.h"

namespace {

class EditTextFieldGl : public GlTest {
protected:
    // Green pixels of the GUI colour in a box of the screen.
    int GreenPixels(int x, int y, int width, int height) {
        int count = 0;
        for (int py = y; py < y + height; py++) {
            for (int px = x; px < x + width; px++) {
                TestPixel p = ReadPixel(px, py);
                count += p.g > 60 && p.r < 60 && p.b < 60 ? 1 : 0;
            }
        }
        return count;
    }
    // The brightest green of a box.
    int Brightest(int x, int y, int width, int height) {
        int best = 0;
        for (int py = y; py < y + height; py++) {
            for (int px = x; px < x + width; px++) {
                best = std::max(best, ReadPixel(px, py).g);
            }
        }
        return best;
    }
    void Draw(const GuiItem& field, bool lit) {
        GL_SetOrtho(0);
        Edit_DrawTextField(field, lit);
    }
};

TEST_F(EditTextFieldGl, TheCursorBlinksBehindTheTypedTextOnly) {
    StartDemoGraphics();
    // The glyph widths come before the font is built from them.
    ASSERT_TRUE(Script_Load("script/game/graphics.txt", SCRIPT_DATA));
    GL_LoadFont();
    G_SetColor(cfgGuiColor, 0.0f, 1.0f, 0.0f);
    GuiItem field = guiItemTemplate;
    field.x = 100;
    field.y = 300;
    field.w = 363;
    field.h = 18;
    field.kind = EDIT_KIND_TEXT_FIELD;
    field.param = EDIT_FIELD_TITLE;
    field.id = 12;
    Str_Copy(editTextFields[EDIT_FIELD_TITLE], "mmm", EDIT_FIELD_LENGTH);
    const int textEnd = 100 + GL_TextWidth("mmm", 0);

    // Not being typed into: the stored text, no cursor.
    Draw(field, true);
    EXPECT_GT(GreenPixels(100, 300, textEnd - 100, 16), 20);
    EXPECT_EQ(GreenPixels(textEnd, 300, 16, 16), 0);

    // Typed into: the typed text, the cursor in odd quarter seconds only.
    guiTyping = 1;
    editActiveField = field;
    Str_Copy(guiTypeBuffer, "mmm", GUI_TYPE_LENGTH);
    sysRealClock = 250;
    Draw(field, true);
    EXPECT_GT(GreenPixels(textEnd, 300, 16, 16), 5);
    sysRealClock = 500;
    Draw(field, true);
    EXPECT_EQ(GreenPixels(textEnd, 300, 16, 16), 0);
    EXPECT_STREQ(guiTypeBuffer, "mmm");

    // Another field keeps its own text without a cursor meanwhile.
    GuiItem other = field;
    other.id = 13;
    other.param = EDIT_FIELD_NEXT;
    Str_Copy(editTextFields[EDIT_FIELD_NEXT], "", EDIT_FIELD_LENGTH);
    sysRealClock = 250;
    Draw(other, true);
    EXPECT_EQ(GreenPixels(100, 300, 80, 16), 0);

    // A field not lit is drawn at half strength.
    guiTyping = 0;
    Draw(field, true);
    int lit = Brightest(100, 300, textEnd - 100, 16);
    Draw(field, false);
    int dim = Brightest(100, 300, textEnd - 100, 16);
    EXPECT_GT(lit, 200);
    EXPECT_NEAR(dim, lit / 2, 20);
}

}  // namespace
