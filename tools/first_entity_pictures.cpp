// The first game's entity sprites: the hero, its enemies, items, shots and
// remains, each a silhouette a player can tell apart at the game's scale,
// drawn facing right with a dark rim. Frames are "art/sprites/<name>_NN".
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tools/shapes.h"

namespace {

// ---------------------------------------------------------------------------
// The hero: blue jacket, grey helmet with a cyan visor, a pistol arm
// ---------------------------------------------------------------------------

void HeroBody(Picture* p, int frame) {
    const Colour trousers = {48, 50, 68, 255};
    const Colour boots = {34, 28, 24, 255};
    const Colour jacket = {44, 78, 140, 255};
    float s = Stride(frame, 5.0f);
    // The far leg first, darker.
    Limb(p, 15, 40, 15 - s, 52, 6, Shade(trousers, -18));
    Limb(p, 15 - s, 52, 14 - s, 60, 6, Shade(trousers, -18));
    Limb(p, 17, 40, 17 + s, 52, 7, trousers);
    Limb(p, 17 + s, 52, 17 + s, 60, 7, trousers);
    FillRect(p, (int)(12 - s), 59, 8, 4, Shade(boots, -10));
    FillRect(p, (int)(15 + s), 59, 9, 4, boots);
    // Torso: jacket with a lighter chest and a belt.
    FillEllipse(p, 16, 29, 8, 12, jacket);
    FillRect(p, 9, 24, 14, 14, jacket);
    FillRect(p, 16, 22, 5, 12, Shade(jacket, 35));
    FillRect(p, 9, 37, 14, 3, {70, 56, 40, 255});
    FillRect(p, 15, 37, 3, 3, {200, 180, 90, 255});
    // The neck.
    FillRect(p, 14, 16, 5, 5, {220, 176, 138, 255});
    Rim(p);
}

void HeroHead(Picture* p, int frame) {
    const Colour helmet = {96, 112, 128, 255};
    FillEllipse(p, 16, 17, 9, 10, {222, 178, 140, 255});
    // Helmet over the top and back, visor across the eyes.
    FillEllipse(p, 15, 13, 10, 8, helmet);
    FillRect(p, 5, 13, 5, 9, helmet);
    FillRect(p, 15, 14, 11, 5, {70, 220, 240, 255});
    FillRect(p, 16, 14, 8, 1, {200, 250, 255, 255});
    // Jaw: shut, or open in pain.
    if (frame == 0) {
        FillRect(p, 19, 23, 5, 1, {120, 70, 60, 255});
    } else {
        FillEllipse(p, 21, 24, 3, 2.5f, {90, 30, 30, 255});
    }
    Rim(p);
}

void HeroArm(Picture* p, int frame) {
    const Colour sleeve = {44, 78, 140, 255};
    // Shoulder at the left, the pistol at the right.
    Limb(p, 5, 8, 17, 8, 6, sleeve);
    FillEllipse(p, 19, 8, 3, 3, {222, 178, 140, 255});
    FillRect(p, 18, 4, 11, 4, {60, 62, 70, 255});
    FillRect(p, 19, 8, 3, 5, {50, 50, 56, 255});
    if (frame == 1) {
        // Recoil: the muzzle flashes.
        AddGlow(p, 30, 6, 5, {255, 230, 120, 255}, 1.2f);
    }
    Rim(p);
}

// ---------------------------------------------------------------------------
// The grunt: a hunched, grey-green shambler in rags with long claws
// ---------------------------------------------------------------------------

void GruntBody(Picture* p, int frame) {
    const Colour skin = {112, 124, 84, 255};
    const Colour rags = {96, 74, 52, 255};
    float s = Stride(frame, 4.0f);
    Limb(p, 14, 42, 12 - s, 53, 6, Shade(skin, -25));
    Limb(p, 12 - s, 53, 13 - s, 61, 5, Shade(skin, -25));
    Limb(p, 17, 42, 18 + s, 53, 7, skin);
    Limb(p, 18 + s, 53, 20 + s, 61, 6, skin);
    // A torso bent forward.
    FillEllipse(p, 17, 31, 9, 12, rags);
    FillEllipse(p, 20, 24, 7, 7, Shade(rags, 15));
    FillRect(p, 10, 38, 14, 5, Shade(rags, -20));
    // A long arm hanging ahead, claws down; it sways with the stride.
    Limb(p, 22, 24, 26 - s * 0.5f, 36, 5, skin);
    Limb(p, 26 - s * 0.5f, 36, 28 - s * 0.5f, 44, 4, skin);
    for (int k = 0; k < 3; k++) {
        Limb(p, 27.0f - s * 0.5f + (float)k, 44, 28.0f - s * 0.5f + (float)k * 1.5f, 48, 1.5f, {230, 224, 200, 255});
    }
    Rim(p);
}

void GruntHead(Picture* p, int frame) {
    const Colour skin = {120, 132, 90, 255};
    FillEllipse(p, 16, 18, 8, 8, skin);
    FillEllipse(p, 20, 21, 6, 5, Shade(skin, -15));
    // Burning eyes.
    FillRect(p, 18, 15, 3, 2, {255, 60, 30, 255});
    FillRect(p, 22, 15, 2, 2, {255, 60, 30, 255});
    // The jaw drops open when it roars.
    if (frame == 0) {
        FillRect(p, 18, 23, 7, 1, {40, 20, 16, 255});
    } else {
        FillEllipse(p, 22, 25, 4, 3, {70, 16, 14, 255});
        FillRect(p, 19, 23, 6, 1, {235, 230, 210, 255});
    }
    Rim(p);
}

// ---------------------------------------------------------------------------
// The trooper: red armour, a black visor, a heavy plasma rifle
// ---------------------------------------------------------------------------

void TrooperBody(Picture* p, int frame) {
    const Colour armour = {168, 52, 44, 255};
    const Colour under = {58, 58, 64, 255};
    float s = Stride(frame, 4.0f);
    Limb(p, 14, 40, 14 - s, 52, 7, Shade(under, -15));
    Limb(p, 14 - s, 52, 14 - s, 60, 7, Shade(under, -15));
    Limb(p, 18, 40, 18 + s, 52, 8, under);
    Limb(p, 18 + s, 52, 18 + s, 60, 8, under);
    FillRect(p, (int)(10 - s), 58, 9, 5, Shade(armour, -50));
    FillRect(p, (int)(14 + s), 58, 10, 5, Shade(armour, -40));
    // Chest plate and shoulder pads.
    FillRect(p, 8, 20, 17, 20, armour);
    FillRect(p, 8, 20, 17, 4, Shade(armour, 40));
    FillEllipse(p, 10, 21, 5, 4, Shade(armour, 20));
    // Helmet with a dark visor.
    FillEllipse(p, 17, 11, 7, 8, Shade(armour, -10));
    FillRect(p, 17, 9, 8, 4, {20, 22, 30, 255});
    FillRect(p, 19, 10, 4, 1, {255, 90, 70, 255});
    Rim(p);
}

void TrooperGun(Picture* p, int frame) {
    const Colour metal = {70, 74, 84, 255};
    FillRect(p, 6, 6, 28, 5, metal);
    FillRect(p, 10, 4, 12, 2, Shade(metal, 25));
    FillRect(p, 12, 11, 4, 4, Shade(metal, -20));
    FillRect(p, 22, 7, 8, 2, {90, 220, 255, 255});
    FillEllipse(p, 6, 9, 4, 4, {58, 58, 64, 255});
    if (frame == 1) {
        AddGlow(p, 37, 8, 4, {140, 230, 255, 255}, 1.0f);
    }
    Rim(p);
}

// ---------------------------------------------------------------------------
// The wall gun: a bolted mount and a barrel that turns about its centre
// ---------------------------------------------------------------------------

void TurretBase(Picture* p, int) {
    const Colour steel = {104, 110, 120, 255};
    FillRect(p, 4, 6, 40, 20, steel);
    FillRect(p, 4, 6, 40, 3, Shade(steel, 40));
    FillEllipse(p, 24, 16, 10, 10, Shade(steel, -30));
    for (int x : {8, 38}) {
        for (int y : {10, 22}) {
            FillRect(p, x, y, 2, 2, {200, 205, 215, 255});
        }
    }
    // A warning light.
    FillRect(p, 23, 8, 3, 2, {255, 70, 40, 255});
    Rim(p);
}

void TurretGun(Picture* p, int frame) {
    const Colour steel = {80, 86, 96, 255};
    FillEllipse(p, 24, 8, 6, 6, steel);
    FillRect(p, 24, 5, 20, 6, steel);
    FillRect(p, 24, 5, 20, 2, Shade(steel, 35));
    FillRect(p, 40, 4, 4, 8, Shade(steel, -25));
    if (frame == 1) {
        AddGlow(p, 46, 8, 3, {140, 230, 255, 255}, 1.0f);
    }
    Rim(p);
}

// ---------------------------------------------------------------------------
// The flyer and the wanderer
// ---------------------------------------------------------------------------

void Drone(Picture* p, int frame) {
    const Colour hull = {130, 136, 150, 255};
    // A rotor blur that turns with the frames.
    float blade = 14.0f - (float)(frame % 2) * 6.0f;
    FillRect(p, (int)(24 - blade), 4, (int)(2 * blade), 2, {180, 185, 195, 160});
    FillRect(p, 23, 5, 2, 5, Shade(hull, -30));
    // Saucer body with a red eye that looks ahead.
    FillEllipse(p, 24, 17, 17, 7, hull);
    FillEllipse(p, 24, 14, 10, 5, Shade(hull, 30));
    FillEllipse(p, 33, 18, 4, 3, {40, 20, 20, 255});
    FillEllipse(p, 34, 18, 2, 2, frame < 2 ? Colour{255, 60, 40, 255} : Colour{255, 140, 90, 255});
    // Landing struts.
    Limb(p, 14, 22, 11, 28, 2, Shade(hull, -40));
    Limb(p, 34, 22, 37, 28, 2, Shade(hull, -40));
    Rim(p);
}

void Moth(Picture* p, int frame) {
    // Wings up, level, down, level.
    const float lift[4] = {-9.0f, 0.0f, 7.0f, 0.0f};
    float w = lift[frame % 4];
    AddGlow(p, 16, 16, 15, {255, 230, 150, 120}, 2.0f);
    FillEllipse(p, 11, 16 + w * 0.6f, 8, 4 + fabsf(w) * 0.2f, {238, 214, 140, 230});
    FillEllipse(p, 21, 16 + w * 0.6f, 8, 4 + fabsf(w) * 0.2f, {238, 214, 140, 230});
    FillEllipse(p, 11, 16 + w * 0.6f, 3, 2, {150, 90, 200, 255});
    FillEllipse(p, 21, 16 + w * 0.6f, 3, 2, {150, 90, 200, 255});
    FillEllipse(p, 16, 16, 3, 6, {96, 70, 50, 255});
    FillRect(p, 17, 11, 2, 2, {40, 250, 255, 255});
    Rim(p);
}

// ---------------------------------------------------------------------------
// Items: each has its own shape and colour
// ---------------------------------------------------------------------------

void Medkit(Picture* p, int) {
    FillRect(p, 5, 9, 22, 17, {236, 236, 230, 255});
    FillRect(p, 5, 9, 22, 3, {255, 255, 250, 255});
    FillRect(p, 12, 6, 8, 4, {180, 180, 176, 255});
    FillRect(p, 14, 12, 4, 12, {220, 30, 30, 255});
    FillRect(p, 10, 16, 12, 4, {220, 30, 30, 255});
    Rim(p);
}

void AmmoCell(Picture* p, int) {
    FillRect(p, 9, 6, 14, 22, {40, 110, 150, 255});
    FillRect(p, 12, 3, 8, 4, {150, 156, 166, 255});
    FillRect(p, 11, 9, 10, 16, {80, 220, 255, 255});
    FillRect(p, 11, 9, 3, 16, {200, 250, 255, 255});
    for (int y = 12; y < 25; y += 4) {
        FillRect(p, 11, y, 10, 1, {30, 90, 130, 255});
    }
    Rim(p);
}

void Keycard(Picture* p, int) {
    FillRect(p, 4, 9, 24, 15, {236, 196, 40, 255});
    FillRect(p, 4, 12, 24, 3, {40, 36, 30, 255});
    FillRect(p, 20, 17, 5, 4, {250, 240, 200, 255});
    FillEllipse(p, 9, 19, 2, 2, {200, 60, 40, 255});
    Rim(p);
}

void ExtraLife(Picture* p, int) {
    const Colour heart = {230, 50, 80, 255};
    FillEllipse(p, 11, 12, 6, 6, heart);
    FillEllipse(p, 21, 12, 6, 6, heart);
    for (int y = 12; y < 27; y++) {
        int half = (27 - y) * 16 / 15;
        FillRect(p, 16 - half, y, 2 * half, 1, heart);
    }
    FillEllipse(p, 10, 10, 2, 2, {255, 200, 210, 255});
    Rim(p);
}

// The speed-up: a lightning bolt on a round blue badge with a light rim.
void SpeedUp(Picture* p, int) {
    FillEllipse(p, 16, 16, 12, 12, {40, 90, 200, 255});
    FillEllipse(p, 16, 16, 10, 10, {60, 130, 235, 255});
    FillEllipse(p, 13, 12, 5, 4, {110, 170, 250, 255});
    const int bolt[][2] = {{18, 6}, {10, 17}, {15, 17}, {13, 26}, {22, 13}, {17, 13}};
    for (int y = 5; y < 28; y++) {
        // The bolt's outline, filled row by row: left and right edges from
        // its six corners.
        float left = 99.0f, right = -99.0f;
        for (int k = 0; k < 6; k++) {
            const int* a = bolt[k];
            const int* b = bolt[(k + 1) % 6];
            if ((y >= a[1] && y < b[1]) || (y >= b[1] && y < a[1])) {
                float x = (float)a[0] + (float)(b[0] - a[0]) * (float)(y - a[1]) / (float)(b[1] - a[1]);
                left = fminf(left, x);
                right = fmaxf(right, x);
            }
        }
        if (right > left) {
            FillRect(p, (int)left, y, (int)(right - left) + 1, 1, {255, 226, 60, 255});
            Put(p, (int)left, y, {255, 250, 200, 255});
        }
    }
    Rim(p);
}

void OverdosePill(Picture* p, int) {
    Limb(p, 9, 22, 23, 10, 10, {150, 60, 210, 255});
    Limb(p, 9, 22, 16, 16, 10, {240, 236, 250, 255});
    FillEllipse(p, 20, 11, 2, 1.5f, {230, 200, 255, 255});
    Rim(p);
}

// ---------------------------------------------------------------------------
// Remains, shots and scenery
// ---------------------------------------------------------------------------

void GibMeat(Picture* p, int frame) {
    // A torn lump with a bone end, turned a quarter each frame.
    float a = (float)frame * 1.5708f;
    float c = cosf(a), s = sinf(a);
    auto at = [c, s](float x, float y, float* ox, float* oy) {
        *ox = 8.0f + x * c - y * s;
        *oy = 8.0f + x * s + y * c;
    };
    float x, y;
    at(-1.5f, 0.5f, &x, &y);
    FillEllipse(p, x, y, 4, 4, {128, 18, 20, 255});
    at(1.5f, -1.0f, &x, &y);
    FillEllipse(p, x, y, 3, 3, {170, 40, 36, 255});
    float bx, by;
    at(5.0f, 2.5f, &bx, &by);
    at(1.0f, 1.0f, &x, &y);
    Limb(p, x, y, bx, by, 2.0f, {236, 226, 206, 255});
    FillEllipse(p, bx, by, 1.5f, 1.5f, {250, 244, 230, 255});
    Rim(p);
}

void GruntCorpse(Picture* p, int) {
    const Colour skin = {100, 110, 76, 255};
    const Colour rags = {86, 66, 46, 255};
    FillEllipse(p, 28, 16, 16, 6, rags);
    FillEllipse(p, 48, 15, 7, 6, skin);
    Limb(p, 12, 18, 4, 17, 5, skin);
    Limb(p, 16, 19, 6, 21, 5, Shade(skin, -20));
    Limb(p, 38, 13, 46, 6, 4, skin);
    FillEllipse(p, 28, 21, 22, 2, {110, 16, 16, 200});
    Rim(p);
}

void PlasmaBolt(Picture* p, int frame) {
    AddGlow(p, 12, 12, frame == 0 ? 12.0f : 10.0f, {60, 190, 255, 255}, 0.9f);
    AddGlow(p, 12, 12, 6, {190, 240, 255, 255}, 0.8f);
    FillEllipse(p, 12, 12, 2.5f, 2.5f, {245, 254, 255, 255});
}

void PlasmaOrb(Picture* p, int frame) {
    AddGlow(p, 16, 16, frame == 0 ? 15.0f : 13.0f, {90, 140, 255, 255}, 1.3f);
    AddGlow(p, 16, 16, 8, {200, 240, 255, 255}, 1.0f);
    FillEllipse(p, 16, 16, 4, 4, {255, 255, 255, 255});
}

void BulletTracer(Picture* p, int) {
    for (int x = 0; x < p->width; x++) {
        uint8_t a = (uint8_t)(40 + 215 * x / (p->width - 1));
        FillRect(p, x, 1, 1, 2, {255, 236, 150, a});
    }
    FillRect(p, p->width - 4, 1, 4, 2, {255, 255, 230, 255});
}

void Spark(Picture* p, int frame) {
    float r = frame == 0 ? 7.0f : 5.0f;
    Limb(p, 8 - r, 8, 8 + r, 8, 1.5f, {255, 230, 140, 255});
    Limb(p, 8, 8 - r, 8, 8 + r, 1.5f, {255, 230, 140, 255});
    AddGlow(p, 8, 8, 5, {255, 255, 220, 255}, 1.0f);
}

void Crate(Picture* p, int) {
    const Colour wood = {168, 118, 64, 255};
    FillRect(p, 2, 2, 44, 44, wood);
    for (int y = 2; y < 46; y += 11) {
        FillRect(p, 2, y, 44, 1, Shade(wood, -45));
    }
    FillRect(p, 2, 2, 44, 5, Shade(wood, -25));
    FillRect(p, 2, 41, 44, 5, Shade(wood, -25));
    FillRect(p, 2, 2, 5, 44, Shade(wood, -25));
    FillRect(p, 41, 2, 5, 44, Shade(wood, -25));
    Limb(p, 8, 40, 40, 8, 5, Shade(wood, -10));
    for (int x : {4, 43}) {
        for (int y : {4, 43}) {
            FillRect(p, x, y, 2, 2, {60, 60, 66, 255});
        }
    }
    Rim(p);
}

// The HUD's pictures of a boss and of an objective: the warden's helmeted
// face, and a target mark.
void BossFace(Picture* p, int) {
    FillEllipse(p, 16, 17, 11, 12, {120, 130, 150, 255});
    FillRect(p, 7, 14, 18, 5, {30, 34, 44, 255});
    FillRect(p, 9, 15, 5, 3, {255, 70, 50, 255});
    FillRect(p, 18, 15, 5, 3, {255, 70, 50, 255});
    FillRect(p, 12, 23, 8, 2, {40, 44, 54, 255});
    FillRect(p, 15, 3, 2, 5, {200, 60, 50, 255});
    Rim(p);
}

void TargetMark(Picture* p, int) {
    const Colour red = {230, 50, 40, 255};
    const Colour white = {245, 240, 235, 255};
    FillEllipse(p, 16, 16, 13, 13, red);
    FillEllipse(p, 16, 16, 9, 9, white);
    FillEllipse(p, 16, 16, 5, 5, red);
    FillEllipse(p, 16, 16, 2, 2, white);
    Rim(p);
}

// A lamp post of the cargo yard: a pole on a striped foot with a warm lamp
// on its arm. Scenery: nothing about it reads as a thing to shoot.
void YardLamp(Picture* p, int frame) {
    const Colour steel = {88, 94, 104, 255};
    AddGlow(p, 22, 20, 12, {255, 214, 130, 90}, 2.0f);
    FillRect(p, 14, 14, 4, 76, steel);
    FillRect(p, 15, 14, 1, 76, Shade(steel, 30));
    FillRect(p, 14, 12, 12, 3, steel);
    FillEllipse(p, 23, 15, 6, 3, Shade(steel, -30));
    FillEllipse(p, 23, 18, 4, 2, frame % 2 ? Colour{255, 232, 160, 255} : Colour{255, 214, 130, 255});
    for (int x = 8; x < 24; x += 4) {
        FillRect(p, x, 88, 2, 6, {210, 170, 40, 255});
        FillRect(p, x + 2, 88, 2, 6, {34, 32, 30, 255});
    }
    Rim(p);
}

// The generator the player must blow up: a humming box with a lit core.
void Generator(Picture* p, int frame) {
    FillRect(p, 4, 10, 40, 36, {70, 80, 70, 255});
    FillRect(p, 4, 10, 40, 3, {110, 124, 110, 255});
    FillRect(p, 14, 18, 20, 20, {20, 26, 20, 255});
    FillEllipse(p, 24, 28, 7, 7, frame % 2 ? Colour{120, 255, 140, 255} : Colour{60, 200, 90, 255});
    for (int x = 8; x < 42; x += 6) {
        FillRect(p, x, 42, 3, 4, {40, 46, 40, 255});
    }
    Rim(p);
}

const SpriteSet kSprites[] = {
    {"hero_body", 4, 32, 64, HeroBody},
    {"hero_head", 2, 32, 32, HeroHead},
    {"hero_arm", 2, 32, 16, HeroArm},
    {"grunt_body", 4, 32, 64, GruntBody},
    {"grunt_head", 2, 32, 32, GruntHead},
    {"trooper_body", 4, 32, 64, TrooperBody},
    {"trooper_gun", 2, 40, 16, TrooperGun},
    {"turret_base", 1, 48, 32, TurretBase},
    {"turret_gun", 2, 48, 16, TurretGun},
    {"drone", 4, 48, 32, Drone},
    {"moth", 4, 32, 32, Moth},
    {"item_medkit", 1, 32, 32, Medkit},
    {"item_ammo", 1, 32, 32, AmmoCell},
    {"item_key", 1, 32, 32, Keycard},
    {"item_life", 1, 32, 32, ExtraLife},
    {"item_overdose", 1, 32, 32, OverdosePill},
    {"item_speedup", 1, 32, 32, SpeedUp},
    {"gib_meat", 4, 16, 16, GibMeat},
    {"grunt_corpse", 1, 64, 24, GruntCorpse},
    {"plasma_bolt", 2, 24, 24, PlasmaBolt},
    {"plasma_orb", 2, 32, 32, PlasmaOrb},
    {"bullet_tracer", 1, 32, 4, BulletTracer},
    {"spark", 2, 16, 16, Spark},
    {"crate", 1, 48, 48, Crate},
    {"boss_face", 1, 32, 32, BossFace},
    {"target_mark", 1, 32, 32, TargetMark},
    {"generator", 2, 48, 48, Generator},
    {"yard_lamp", 2, 32, 96, YardLamp},
};

}  // namespace

bool WriteFirstEntityPictures(const std::string& root) {
    return WriteSpriteSets(root, kSprites, sizeof(kSprites) / sizeof(kSprites[0]));
}
