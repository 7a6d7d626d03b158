#include "tests/first/support/stranger_eyes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"

namespace {

const int32_t kViewWidth = 800;
const int32_t kViewHeight = 600;
// Enemies this far beyond the view are left to the next look.
const float kNearView = 120.0f;
// Drawn out of every view while the frame behind is drawn.
const float kAway = 1.0e6f;

// Where an enemy's drawing may reach around its body, in view pixels:
// sprites, weapons and glows stand out past the collision box.
struct Box {
    int32_t left, bottom, right, top;
};

Box ScreenBox(const Entity& e) {
    float w = std::fabs(e.width);
    float h = std::fmax(std::fabs(e.height), 2.0f * w);
    float reach = std::fmax(40.0f, 2.0f * w + 24.0f);
    float sx = e.x - (float)cameraX + 400.0f;
    float sy = e.y - (float)cameraY + 300.0f;
    Box b;
    b.left = std::max(0, (int32_t)std::floor(sx - reach));
    b.right = std::min(kViewWidth - 1, (int32_t)std::ceil(sx + reach));
    b.bottom = std::max(0, (int32_t)std::floor(sy - 24.0f));
    b.top = std::min(kViewHeight - 1, (int32_t)std::ceil(sy + h + 40.0f));
    return b;
}

bool Empty(const Box& b) { return b.right < b.left || b.top < b.bottom; }

bool NearView(const Entity& e) {
    return std::fabs(e.x - (float)cameraX) < 400.0f + kNearView &&
           std::fabs(e.y - (float)cameraY) < 300.0f + kNearView;
}

// The pixels of the box, four bytes each, the bottom row first.
std::vector<uint8_t> ReadBox(const Box& b) {
    int32_t w = b.right - b.left + 1;
    int32_t h = b.top - b.bottom + 1;
    std::vector<uint8_t> pixels((size_t)w * (size_t)h * 4);
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(vidViewportX + b.left, vidViewportY + b.bottom, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    return pixels;
}

void DrawFrame() {
    GL_BeginFrame();
    G_DrawFrame(false);
}

}  // namespace

bool Stranger_IsEnemy(const Entity& e) {
    return G_ValidDef(e.defIndex) && G_DefOf(e).flags[DEF_FRAG] && e.health > 0 && !e.hidden && !e.removeRequest &&
           e.takeDamage != TAKEDAMAGE_NONE;
}

bool Stranger_LookAtScreen(std::vector<EnemySighting>* seen) {
    seen->clear();
    std::vector<int32_t> near;
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        if (Stranger_IsEnemy(entities[i]) && NearView(entities[i])) {
            near.push_back(i);
        }
    }
    if (near.empty()) {
        return false;
    }
    DrawFrame();
    // The camera the frame was drawn from.
    int32_t camX = cameraX;
    int32_t camY = cameraY;
    Box all = {kViewWidth, kViewHeight, -1, -1};
    std::vector<Box> boxes;
    for (int32_t i : near) {
        Box b = ScreenBox(entities[i]);
        boxes.push_back(b);
        if (!Empty(b)) {
            all = {std::min(all.left, b.left), std::min(all.bottom, b.bottom), std::max(all.right, b.right),
                   std::max(all.top, b.top)};
        }
    }
    if (Empty(all)) {
        return true;
    }
    std::vector<uint8_t> shown = ReadBox(all);
    // What lies behind them: the same frame once more, the enemies drawn
    // out of the view and the time standing still, so that nothing else
    // moves on between the two.
    std::vector<float> kept;
    for (int32_t i : near) {
        kept.push_back(entities[i].x);
        entities[i].x += kAway;
    }
    uint32_t frameMs = sysFrameMs;
    uint32_t tickMs = sysTickMs;
    sysFrameMs = sysTickMs = 0;
    DrawFrame();
    sysFrameMs = frameMs;
    sysTickMs = tickMs;
    for (size_t k = 0; k < near.size(); k++) {
        entities[near[k]].x = kept[k];
    }
    cameraX = camX;
    cameraY = camY;
    std::vector<uint8_t> behind = ReadBox(all);
    int32_t width = all.right - all.left + 1;
    for (size_t k = 0; k < near.size(); k++) {
        const Box& b = boxes[k];
        int32_t count = 0;
        double sumX = 0.0, sumY = 0.0;
        for (int32_t y = b.bottom; y <= b.top; y++) {
            for (int32_t x = b.left; x <= b.right; x++) {
                size_t at = ((size_t)(y - all.bottom) * (size_t)width + (size_t)(x - all.left)) * 4;
                int32_t d = 0;
                for (int32_t c = 0; c < 3; c++) {
                    d = std::max(d, std::abs((int32_t)shown[at + c] - (int32_t)behind[at + c]));
                }
                if (d >= kEyesContrast) {
                    count++;
                    sumX += x;
                    sumY += y;
                }
            }
        }
        if (count < kEyesPixels) {
            continue;
        }
        EnemySighting s;
        s.entity = near[k];
        s.screenX = (float)(sumX / count) + 0.5f;
        s.screenY = (float)(sumY / count) + 0.5f;
        s.x = s.screenX - 400.0f + (float)camX;
        s.y = s.screenY - 300.0f + (float)camY;
        s.pixels = count;
        seen->push_back(s);
    }
    return true;
}
