// Driving the editor in a test: frames with keys held, the pointer put on
// the screen or the map, left presses and releases, and finding the
// panel's buttons. Both games' editor tests use it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>


class EditorDriver {
protected:
    // The labels of the panel's buttons (not the persistent ones), one a
    // line.
    static std::string PanelLabels();
    // One editor frame with these keys pressed (and held through it).
    static void Frame(std::initializer_list<int32_t> keys = {});
    // Puts the pointer on the screen and updates the editor's pointer
    // state as a pointer motion does.
    static void PointAtScreen(int32_t x, int32_t y);
    // The same for a point of the map.
    static void PointAtMap(int32_t x, int32_t y);
    // A left press and its release.
    static void Press();
    static void Release();
    static void Click();
    // Holds or lets go of a key between frames.
    static void Hold(int32_t key, bool down);
    // Index of the panel button (not a persistent one) with that command
    // and kind, -1 none.
    static int32_t ButtonOf(int32_t command, int32_t kind);

    // Checks shared by both games' editors, on the level maps/edit.map that
    // the editor was entered on.
    // Its polygon 0, whose texture (named in polygonLines, its block as
    // written) the game does not know, shows as missing on its panel, is
    // saved under that name, and takes the texture chosen for it, whose
    // block then begins with chosenLines.
    static void ExpectAnUnknownTextureKeptUntilOneIsChosen(const std::string& polygonLines, const char* chosen,
                                                         const std::string& chosenLines);
    // The level was cut on load: the first Ctrl+S leaves its file (file)
    // as it was, with one notice; the second writes the level, which then
    // holds the trigger table's room of triggers; a third asks nothing.
    static void ExpectACutLevelWrittenWhenAskedTwice(const std::string& file, int32_t triggers);
    // The same level, cut on load from file, saved as another level by the
    // save-as prompt's button: each name it is asked for the first time is
    // refused with a notice, the level's own as a write over its file, and
    // the next press writes it; what the copy holds is then written
    // without a question, and so is the level's own file once written over.
    static void ExpectACutLevelSavedAsWhenAskedTwice(const std::string& file, int32_t triggers);
};
