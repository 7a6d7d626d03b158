// The pointer shapes: the menu arrow, the scroll arrows and the aiming
// cross of the HUD.
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "render/draw.h"

// Picks a picture and its offset by kind, then draws it relative to the pointer's point, which is
// also the centre of any turn.
PLIXO_GAME_BEGIN

void GUI_DrawPointer(int32_t kind, int32_t x, int32_t y) {
    const ImageRecord* picture;
    int32_t ox, oy;
    float turn = 0.0f;
    if (kind <= 0) {
        // The arrow's tip sits on the point.
        picture = &guiPictures[GUI_PIC_MOUSE_POINTER];
        ox = -1;
        // With a 32-high picture oy is -31, so the top edge lies one unit above y.
        oy = 1 - (int32_t)picture->fileHeight;
    } else if (kind == 5) {
        picture = &guiPictures[GUI_PIC_MOUSE_AIM];
        ox = -(int32_t)(picture->fileWidth / 2);
        oy = -(int32_t)(picture->fileHeight / 2);
    } else {
        picture = &guiPictures[GUI_PIC_MOUSE_SCROLL];
        // The middle of the right edge sits on the point, so a turn swings the arrow about it:
        // kind 3 gives 180 degrees.
        ox = -(int32_t)picture->fileWidth;
        oy = -(int32_t)(picture->fileHeight / 2);
        if (kind <= 4) {
            turn = (float)((kind - 1) * 90);
        }
    }
    // Returns before the push, so push and pop stay paired.
    if (!picture->loaded) {
        return;
    }
    const float colour[3] = {cfgGuiColor[0], cfgGuiColor[1], cfgGuiColor[2]};
    drawLayer.pushRotate((float)x, (float)y, turn);
    drawLayer.imageRegion(picture, (float)ox, (float)oy, (int32_t)picture->fileWidth, (int32_t)picture->fileHeight,
                          0.0f, 0.0f, 1.0f, 1.0f, colour, 1.0f);
    drawLayer.pop();
}

PLIXO_GAME_END
