// The sequel's entity sprites: the players, the street's enemies and its
// boss, the pick-ups, shots and remains, and its street furniture. Each is
// a shaded silhouette with a dark rim, drawn facing right and filling its
// canvas the way the game places it. Frames are "art/sprites/<name>_NN".
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/shapes.h"

namespace {

const Colour kSkin = {222, 180, 142, 255};
const Colour kGunMetal = {62, 66, 76, 255};
const Colour kBoots = {30, 28, 30, 255};

// A soldier's body seen from the side: legs striding with the frame, an
// armoured chest, a helmet with a lit visor and a pack on the back. The
// arm that aims is a sprite of its own.
struct Soldier {
    Colour armour;
    Colour under;
    Colour visor;
    float reach;  // how far a leg swings
};

void SoldierBody(Picture* p, const Soldier& s, int frame) {
    float w = Stride(frame * 2, s.reach);
    // The far leg first, darker.
    Limb(p, 15, 38, 14 - w, 50, 7, Shade(s.under, -22));
    Limb(p, 14 - w, 50, 14 - w, 59, 6, Shade(s.under, -22));
    Limb(p, 17, 38, 18 + w, 50, 8, s.under);
    Limb(p, 18 + w, 50, 18 + w, 59, 7, s.under);
    FillRect(p, (int)(10 - w), 58, 9, 4, Shade(kBoots, -8));
    FillRect(p, (int)(14 + w), 58, 10, 4, kBoots);
    FillRect(p, (int)(14 + w), 58, 10, 1, Shade(kBoots, 40));
    // The pack on the back, the chest plate and a belt.
    FillRect(p, 5, 19, 6, 15, Shade(s.under, 10));
    FillRect(p, 5, 19, 6, 2, Shade(s.under, 40));
    FillEllipse(p, 16, 28, 8, 11, s.armour);
    FillRect(p, 9, 22, 15, 14, s.armour);
    FillRect(p, 16, 21, 6, 12, Shade(s.armour, 40));
    FillRect(p, 10, 23, 2, 12, Shade(s.armour, -30));
    FillRect(p, 9, 35, 15, 3, Shade(s.under, -30));
    FillRect(p, 18, 35, 3, 3, {200, 180, 90, 255});
    // The neck and the helmet with its visor.
    FillRect(p, 14, 15, 5, 5, Shade(kSkin, -20));
    FillEllipse(p, 16, 10, 8, 8, Shade(s.armour, -15));
    FillEllipse(p, 15, 8, 6, 5, Shade(s.armour, 15));
    FillRect(p, 17, 9, 8, 4, s.visor);
    FillRect(p, 18, 9, 5, 1, Shade(s.visor, 80));
    Rim(p);
}

// The aiming arm: the shoulder at the picture's centre, where it turns,
// the gun reaching right; the second frame flashes at the muzzle.
void GunArm(Picture* p, Colour sleeve, Colour gun, int barrel, int frame) {
    Limb(p, 14, 8, 21, 8, 5, sleeve);
    FillEllipse(p, 14, 8, 3.5f, 3.5f, Shade(sleeve, 20));
    FillEllipse(p, 22, 9, 2.5f, 2.5f, kSkin);
    FillRect(p, 19, 5, barrel, 4, gun);
    FillRect(p, 19, 5, barrel, 1, Shade(gun, 45));
    FillRect(p, 21, 9, 3, 4, Shade(gun, -20));
    if (frame == 1) {
        AddGlow(p, 19.0f + (float)barrel + 2.0f, 7, 4, {255, 230, 140, 255}, 1.0f);
    }
    Rim(p);
}

void PlayerBody(Picture* p, int frame) {
    SoldierBody(p, {{40, 120, 190, 255}, {44, 52, 70, 255}, {90, 255, 170, 255}, 4.0f}, frame);
}

void PlayerArm(Picture* p, int frame) {
    GunArm(p, {40, 120, 190, 255}, kGunMetal, 11, frame);
}

void TrooperBody(Picture* p, int frame) {
    SoldierBody(p, {{170, 62, 48, 255}, {58, 54, 56, 255}, {255, 110, 60, 255}, 3.5f}, frame);
}

void TrooperRifle(Picture* p, int frame) {
    GunArm(p, {150, 56, 44, 255}, {46, 44, 40, 255}, 12, frame);
    // A magazine under the rifle.
    FillRect(p, 25, 9, 3, 4, {70, 60, 40, 255});
}

void SentryBody(Picture* p, int frame) {
    SoldierBody(p, {{210, 150, 50, 255}, {70, 62, 50, 255}, {80, 220, 255, 255}, 2.5f}, frame);
    // Shoulder plates: a sentry is armoured heavier.
    FillEllipse(p, 13, 22, 5, 4, {230, 180, 80, 255});
    Rim(p);
}

// A guard at rest breathes: its chest rises over four frames.
void GuardBody(Picture* p, int frame) {
    const float rise[4] = {0.0f, 1.0f, 2.0f, 1.0f};
    Picture body = MakePicture(p->width, p->height, {0, 0, 0, 0});
    SoldierBody(&body, {{110, 140, 70, 255}, {52, 60, 44, 255}, {240, 220, 120, 255}, 0.0f}, 0);
    // The upper body shifts up with the breath; the legs stay.
    int lift = (int)rise[frame % 4];
    for (int y = 0; y < p->height; y++) {
        for (int x = 0; x < p->width; x++) {
            int from = y < 36 ? y + lift : y;
            Put(p, x, y, from < p->height ? Get(body, x, from) : Colour{0, 0, 0, 0});
        }
    }
}

void GuardGun(Picture* p, int) {
    FillRect(p, 4, 4, 24, 4, kGunMetal);
    FillRect(p, 4, 4, 24, 1, Shade(kGunMetal, 45));
    FillRect(p, 8, 8, 4, 3, Shade(kGunMetal, -20));
    FillRect(p, 16, 8, 3, 3, {80, 66, 46, 255});
    Rim(p);
}

// The popper crouches in cover: a squat body behind a low shield.
void PopperBody(Picture* p, int frame) {
    const Colour suit = {80, 150, 84, 255};
    float bob = frame == 0 ? 0.0f : 1.0f;
    Limb(p, 13, 34, 11, 44, 7, Shade(suit, -40));
    Limb(p, 19, 34, 21, 44, 7, Shade(suit, -30));
    FillEllipse(p, 16, 26 + bob, 9, 10, suit);
    FillRect(p, 16, 19 + (int)bob, 6, 10, Shade(suit, 35));
    FillEllipse(p, 17, 12 + bob, 7, 7, Shade(suit, -10));
    FillRect(p, 18, 10 + (int)bob, 7, 3, {255, 240, 120, 255});
    // The cover it hides behind.
    FillRect(p, 20, 30, 10, 16, {96, 100, 108, 255});
    FillRect(p, 20, 30, 10, 2, {150, 156, 166, 255});
    Hazard(p, 21, 40, 8, 4);
    Rim(p);
}

// A four-legged runner with its head low; the legs trade places.
void HoundBody(Picture* p, int frame) {
    const Colour fur = {124, 92, 60, 255};
    float s = frame == 0 ? 4.0f : -4.0f;
    Limb(p, 14, 20, 10 - s, 29, 4, Shade(fur, -35));
    Limb(p, 34, 20, 38 - s, 29, 4, Shade(fur, -35));
    Limb(p, 16, 20, 14 + s, 29, 4, fur);
    Limb(p, 32, 20, 34 + s, 29, 4, fur);
    FillEllipse(p, 24, 17, 14, 6, fur);
    FillEllipse(p, 24, 15, 11, 3, Shade(fur, 30));
    Limb(p, 10, 15, 3, 10, 3, Shade(fur, -20));
    FillEllipse(p, 38, 15, 6, 5, Shade(fur, 10));
    FillEllipse(p, 43, 17, 4, 3, Shade(fur, -10));
    FillRect(p, 39, 12, 2, 2, {255, 200, 60, 255});
    FillRect(p, 35, 8, 3, 4, Shade(fur, -30));
    FillRect(p, 42, 19, 4, 1, {240, 236, 220, 255});
    Rim(p);
}

// A wasp: striped body, wings up and down with the frames.
void WaspBody(Picture* p, int frame) {
    const Colour yellow = {236, 200, 40, 255};
    float wing = frame == 0 ? -6.0f : 3.0f;
    FillEllipse(p, 13, 12 + wing, 7, 4, {220, 236, 255, 170});
    FillEllipse(p, 18, 11 + wing, 6, 3, {235, 245, 255, 190});
    FillEllipse(p, 13, 18, 8, 6, yellow);
    for (int x = 8; x < 20; x += 4) {
        FillRect(p, x, 13, 2, 11, {40, 30, 20, 255});
    }
    FillEllipse(p, 23, 17, 5, 5, {60, 50, 30, 255});
    FillEllipse(p, 25, 16, 2, 2, {255, 60, 40, 255});
    Limb(p, 5, 19, 1, 22, 2, {40, 30, 20, 255});
    Rim(p);
}

// A hovering drone: a round hull with a lens and two rotor arms whose
// blur changes with the frames.
void DroneBody(Picture* p, int frame) {
    const Colour hull = {150, 154, 170, 255};
    float blade = frame == 0 ? 9.0f : 5.0f;
    for (int side : {7, 25}) {
        FillRect(p, (int)(side - blade / 2), 5, (int)blade + 1, 2, {200, 205, 215, 170});
        FillRect(p, side, 6, 2, 5, Shade(hull, -40));
    }
    FillEllipse(p, 16, 17, 11, 9, hull);
    FillEllipse(p, 14, 14, 7, 5, Shade(hull, 35));
    FillEllipse(p, 20, 19, 5, 5, {30, 30, 40, 255});
    FillEllipse(p, 21, 19, 3, 3, {80, 200, 255, 255});
    FillRect(p, 22, 17, 1, 1, {230, 250, 255, 255});
    FillRect(p, 10, 25, 12, 2, Shade(hull, -45));
    Rim(p);
}

// The gunship: a long hull with a cockpit, a tail fin, a gun pod under the
// nose and a rotor blur over it.
void Gunship(Picture* p, int frame) {
    const Colour hull = {86, 98, 116, 255};
    float blur = frame == 0 ? 52.0f : 38.0f;
    FillRect(p, (int)(64 - blur), 7, (int)(2 * blur), 3, {190, 196, 210, 150});
    FillRect(p, 62, 9, 4, 9, Shade(hull, -30));
    Limb(p, 14, 30, 44, 30, 8, hull);
    FillRect(p, 4, 18, 8, 16, Shade(hull, -10));
    FillEllipse(p, 72, 34, 44, 16, hull);
    FillEllipse(p, 66, 28, 34, 8, Shade(hull, 30));
    FillEllipse(p, 104, 30, 12, 8, {60, 150, 200, 255});
    FillEllipse(p, 106, 28, 6, 3, {170, 230, 255, 255});
    FillRect(p, 60, 46, 34, 6, Shade(hull, -35));
    FillRect(p, 92, 47, 22, 4, kGunMetal);
    for (int x = 36; x < 100; x += 14) {
        FillRect(p, x, 36, 2, 8, Shade(hull, -25));
    }
    FillRect(p, 30, 52, 60, 3, Shade(hull, -45));
    FillRect(p, 40, 48, 3, 5, Shade(hull, -45));
    FillRect(p, 80, 48, 3, 5, Shade(hull, -45));
    FillEllipse(p, 20, 34, 3, 3, {255, 60, 40, 255});
    Rim(p);
}

// The brute: a hulking armoured boss with a plasma cannon on one arm.
void BossBody(Picture* p, int frame) {
    const Colour armour = {104, 48, 128, 255};
    const Colour under = {50, 44, 58, 255};
    float w = frame == 0 ? 6.0f : -6.0f;
    Limb(p, 40, 62, 36 - w, 78, 14, Shade(under, -20));
    Limb(p, 36 - w, 78, 36 - w, 90, 12, Shade(under, -20));
    Limb(p, 52, 62, 56 + w, 78, 15, under);
    Limb(p, 56 + w, 78, 56 + w, 90, 13, under);
    FillRect(p, (int)(26 - w), 88, 20, 7, kBoots);
    FillRect(p, (int)(48 + w), 88, 20, 7, kBoots);
    FillEllipse(p, 46, 44, 26, 24, armour);
    FillEllipse(p, 50, 38, 16, 14, Shade(armour, 40));
    FillRect(p, 24, 58, 44, 6, Shade(under, -20));
    for (int x = 30; x < 64; x += 8) {
        FillRect(p, x, 59, 4, 4, {200, 170, 70, 255});
    }
    // Shoulder plate, the head sunk between the shoulders.
    FillEllipse(p, 32, 26, 14, 10, Shade(armour, 20));
    FillEllipse(p, 50, 18, 10, 10, Shade(armour, -20));
    FillRect(p, 50, 15, 12, 5, {255, 80, 60, 255});
    FillRect(p, 52, 15, 8, 1, {255, 200, 180, 255});
    // The cannon arm.
    Limb(p, 56, 38, 70, 48, 12, Shade(armour, -10));
    FillRect(p, 66, 42, 28, 12, kGunMetal);
    FillRect(p, 66, 42, 28, 3, Shade(kGunMetal, 50));
    FillRect(p, 88, 44, 6, 8, {70, 220, 255, 255});
    if (frame == 1) {
        AddGlow(p, 92, 48, 8, {150, 240, 255, 255}, 1.0f);
    }
    Rim(p);
}

// A half-seen ghost: a pale shape with a trailing hem and hollow eyes.
void Ghost(Picture* p, int frame) {
    const Colour pale = {210, 226, 255, 220};
    float sway = frame == 0 ? 2.0f : -2.0f;
    AddGlow(p, 16, 20, 16, {160, 190, 255, 120}, 1.5f);
    FillEllipse(p, 16, 16, 11, 12, pale);
    FillRect(p, 5, 16, 22, 18, pale);
    for (int k = 0; k < 4; k++) {
        FillEllipse(p, 7.5f + (float)k * 5.5f + sway, 34, 3, 6 + (float)(k % 2) * 4, pale);
    }
    FillEllipse(p, 12, 15, 2.5f, 3.5f, {40, 50, 90, 255});
    FillEllipse(p, 21, 15, 2.5f, 3.5f, {40, 50, 90, 255});
    FillEllipse(p, 16, 24, 3, 2, {70, 80, 120, 255});
}

// A warning beacon that spins: a round base with a red dome and a lit
// band that points one way, so the roll shows.
void Beacon(Picture* p, int) {
    AddGlow(p, 16, 14, 15, {255, 80, 40, 110}, 1.5f);
    FillRect(p, 8, 22, 16, 6, {60, 62, 70, 255});
    FillRect(p, 8, 22, 16, 2, {120, 124, 134, 255});
    FillEllipse(p, 16, 16, 8, 8, {220, 40, 30, 255});
    FillEllipse(p, 14, 13, 3, 3, {255, 170, 150, 255});
    FillRect(p, 16, 14, 9, 4, {255, 230, 180, 255});
    Rim(p);
}

// A signal lamp on a post, lit red or green.
void SignalLamp(Picture* p, Colour light) {
    FillRect(p, 14, 30, 4, 16, {70, 74, 84, 255});
    FillRect(p, 9, 44, 14, 3, {56, 58, 66, 255});
    AddGlow(p, 16, 16, 16, {light.r, light.g, light.b, 140}, 1.5f);
    FillEllipse(p, 16, 16, 9, 10, {50, 54, 62, 255});
    FillEllipse(p, 16, 16, 6, 7, light);
    FillEllipse(p, 14, 13, 2, 2.5f, Shade(light, 100));
    Rim(p);
}

void BeaconRed(Picture* p, int) {
    SignalLamp(p, {230, 40, 40, 255});
}

void BeaconGreen(Picture* p, int) {
    SignalLamp(p, {50, 225, 90, 255});
}

// A small glowing lamp: the street lamps and the guard's lantern.
void Lantern(Picture* p, int) {
    AddGlow(p, 8, 8, 8, {255, 210, 130, 160}, 1.2f);
    FillRect(p, 5, 2, 6, 2, {60, 56, 50, 255});
    FillEllipse(p, 8, 8, 4, 4.5f, {255, 224, 150, 255});
    FillEllipse(p, 7, 7, 1.5f, 1.5f, {255, 255, 230, 255});
    FillRect(p, 5, 12, 6, 2, {60, 56, 50, 255});
}

// ---------------------------------------------------------------------------
// Pick-ups
// ---------------------------------------------------------------------------

void Medkit(Picture* p, int) {
    FillRect(p, 5, 10, 22, 16, {236, 236, 228, 255});
    FillRect(p, 5, 10, 22, 3, {255, 255, 250, 255});
    FillRect(p, 5, 23, 22, 3, {196, 196, 188, 255});
    FillRect(p, 12, 6, 8, 5, {170, 170, 166, 255});
    FillRect(p, 14, 8, 4, 2, {236, 236, 228, 255});
    FillRect(p, 14, 13, 4, 10, {216, 32, 36, 255});
    FillRect(p, 11, 16, 10, 4, {216, 32, 36, 255});
    FillRect(p, 14, 13, 1, 10, {250, 110, 110, 255});
    Rim(p);
}

// A launcher tube with a sight, and the rockets beside it.
void RocketPack(Picture* p, int) {
    const Colour olive = {96, 110, 60, 255};
    FillRect(p, 3, 12, 26, 8, olive);
    FillRect(p, 3, 12, 26, 2, Shade(olive, 45));
    FillRect(p, 3, 18, 26, 2, Shade(olive, -35));
    FillEllipse(p, 3, 16, 2, 4, {30, 30, 30, 255});
    FillRect(p, 12, 9, 5, 3, kGunMetal);
    FillRect(p, 10, 20, 4, 5, Shade(olive, -40));
    for (int k = 0; k < 2; k++) {
        FillRect(p, 16 + k * 7, 23, 5, 6, {200, 190, 170, 255});
        FillRect(p, 16 + k * 7, 23, 5, 2, {220, 80, 40, 255});
    }
    Rim(p);
}

// Rocket rounds without the launcher: a crate with three warheads.
void AmmoBox(Picture* p, int) {
    const Colour wood = {150, 120, 70, 255};
    for (int k = 0; k < 3; k++) {
        FillRect(p, 8 + k * 6, 4, 4, 10, {200, 190, 170, 255});
        FillEllipse(p, 10 + (float)k * 6, 5, 2, 2.5f, {220, 80, 40, 255});
    }
    FillRect(p, 4, 12, 24, 16, wood);
    FillRect(p, 4, 12, 24, 2, Shade(wood, 40));
    FillRect(p, 4, 19, 24, 1, Shade(wood, -40));
    FillRect(p, 4, 26, 24, 2, Shade(wood, -40));
    FillRect(p, 13, 15, 6, 3, {40, 40, 40, 255});
    Rim(p);
}

// The charge cannon: a thick barrel with glowing coils.
void ChargePack(Picture* p, int) {
    const Colour body = {60, 90, 140, 255};
    FillRect(p, 4, 12, 22, 9, body);
    FillRect(p, 4, 12, 22, 2, Shade(body, 50));
    FillRect(p, 25, 13, 5, 7, kGunMetal);
    for (int x = 8; x < 24; x += 4) {
        FillRect(p, x, 14, 2, 5, {90, 220, 255, 255});
    }
    FillRect(p, 10, 21, 5, 6, Shade(body, -40));
    AddGlow(p, 28, 16, 4, {150, 240, 255, 200}, 1.0f);
    Rim(p);
}

// A field radio with its aerial: one call for the gunship.
void Radio(Picture* p, int) {
    const Colour case_ = {94, 100, 70, 255};
    Limb(p, 22, 10, 26, 1, 1.5f, {40, 40, 44, 255});
    FillRect(p, 6, 10, 20, 17, case_);
    FillRect(p, 6, 10, 20, 2, Shade(case_, 45));
    FillRect(p, 9, 14, 9, 7, {30, 34, 30, 255});
    for (int y = 15; y < 21; y += 2) {
        FillRect(p, 10, y, 7, 1, {70, 80, 70, 255});
    }
    FillEllipse(p, 22, 16, 2, 2, {200, 200, 190, 255});
    FillEllipse(p, 22, 22, 2, 2, {200, 200, 190, 255});
    FillRect(p, 20, 12, 3, 1, {90, 255, 120, 255});
    Rim(p);
}

// Two grenades side by side.
void GrenadePack(Picture* p, int) {
    const Colour olive = {76, 110, 56, 255};
    for (int k = 0; k < 2; k++) {
        float cx = 11.0f + (float)k * 10.0f;
        FillEllipse(p, cx, 19, 6, 7, olive);
        FillEllipse(p, cx - 2, 16, 2, 2, Shade(olive, 60));
        for (int y = 15; y < 25; y += 3) {
            FillRect(p, (int)cx - 5, y, 10, 1, Shade(olive, -30));
        }
        FillRect(p, (int)cx - 2, 9, 4, 4, kGunMetal);
        Limb(p, cx + 2, 10, cx + 4, 15, 1.5f, {170, 170, 180, 255});
    }
    Rim(p);
}

// A capsule lying at a slant: magenta and white halves with a shine.
void PillOverdose(Picture* p, int) {
    Limb(p, 9, 22, 23, 10, 10, {220, 60, 200, 255});
    Limb(p, 9, 22, 16, 16, 10, {245, 240, 250, 255});
    FillEllipse(p, 20, 11, 2, 1.5f, {255, 200, 250, 255});
    FillEllipse(p, 11, 19, 1.5f, 1.2f, {255, 255, 255, 255});
    Rim(p);
}

// A shield orb: a glassy ball with a ring of light around it.
void OrbShield(Picture* p, int) {
    AddGlow(p, 16, 16, 15, {80, 210, 255, 150}, 1.2f);
    FillEllipse(p, 16, 16, 9, 9, {40, 150, 210, 255});
    FillEllipse(p, 16, 16, 7, 7, {70, 190, 240, 255});
    FillEllipse(p, 13, 13, 3, 3, {210, 245, 255, 255});
    for (int a = 0; a < 360; a += 6) {
        float r = 12.0f;
        Put(p, (int)(16.0f + r * cosf((float)a * 0.0174533f)), (int)(16.0f + r * 0.4f * sinf((float)a * 0.0174533f)),
            {200, 245, 255, 230});
    }
}

// ---------------------------------------------------------------------------
// Shots, remains and things that go off
// ---------------------------------------------------------------------------

void Rocket(Picture* p, int) {
    FillRect(p, 6, 6, 18, 5, {200, 196, 180, 255});
    FillRect(p, 6, 6, 18, 1, {240, 236, 220, 255});
    FillEllipse(p, 24, 8.5f, 4, 2.5f, {210, 70, 40, 255});
    Limb(p, 7, 6, 3, 3, 2, {120, 120, 126, 255});
    Limb(p, 7, 11, 3, 14, 2, {120, 120, 126, 255});
    AddGlow(p, 3, 8.5f, 3, {255, 200, 90, 220}, 1.0f);
    Rim(p);
}

void Grenade(Picture* p, int) {
    FillEllipse(p, 8, 9, 5, 5.5f, {76, 110, 56, 255});
    FillEllipse(p, 6.5f, 7.5f, 1.5f, 1.5f, {150, 190, 120, 255});
    FillRect(p, 6, 2, 4, 3, kGunMetal);
    Rim(p);
}

void PlasmaBall(Picture* p, int) {
    AddGlow(p, 8, 8, 8, {70, 190, 255, 255}, 0.9f);
    AddGlow(p, 8, 8, 4, {200, 245, 255, 255}, 0.8f);
    FillEllipse(p, 8, 8, 1.8f, 1.8f, {255, 255, 255, 255});
}

void Spark(Picture* p, int) {
    Limb(p, 2, 8, 14, 8, 1.5f, {255, 226, 140, 255});
    Limb(p, 8, 2, 8, 14, 1.5f, {255, 226, 140, 255});
    AddGlow(p, 8, 8, 5, {255, 255, 220, 255}, 1.0f);
}

// A chunk of flesh with a bone end; it also serves as scrap.
void Gib(Picture* p, int) {
    FillEllipse(p, 7, 9, 4, 3.5f, {130, 20, 22, 255});
    FillEllipse(p, 9, 7, 3, 3, {170, 42, 36, 255});
    Limb(p, 9, 8, 13, 4, 2, {236, 226, 206, 255});
    FillEllipse(p, 13, 4, 1.5f, 1.5f, {250, 244, 230, 255});
    Rim(p);
}

void TrooperCorpse(Picture* p, int) {
    const Colour armour = {150, 56, 44, 255};
    FillEllipse(p, 30, 10, 14, 4, armour);
    FillEllipse(p, 48, 9, 6, 4.5f, Shade(armour, -20));
    FillRect(p, 46, 7, 6, 2, {60, 40, 30, 255});
    Limb(p, 16, 11, 5, 12, 4, {58, 54, 56, 255});
    Limb(p, 17, 12, 6, 14, 4, Shade({58, 54, 56, 255}, -20));
    FillEllipse(p, 32, 14, 22, 1.5f, {120, 16, 16, 210});
    Rim(p);
}

// An explosive barrel: red with a hazard band and a warning mark.
void Barrel(Picture* p, int) {
    const Colour red = {196, 56, 32, 255};
    for (int x = 4; x < 28; x++) {
        // Round: lit at the left third, dark at the edges.
        float t = ((float)x - 4.0f) / 23.0f;
        int shade = (int)(60.0f * (1.0f - fabsf(t - 0.35f) * 2.2f)) - 10;
        FillRect(p, x, 24, 1, 38, Shade(red, shade));
    }
    FillEllipse(p, 16, 24, 12, 3, Shade(red, 40));
    FillEllipse(p, 16, 24, 9, 2, Shade(red, -50));
    FillRect(p, 4, 32, 24, 2, Shade(red, -60));
    FillRect(p, 4, 52, 24, 2, Shade(red, -60));
    Hazard(p, 4, 40, 24, 6);
    Rim(p);
}

// A bomb on a stand, its timer lit.
void Bomb(Picture* p, int) {
    FillRect(p, 6, 20, 20, 8, {70, 72, 80, 255});
    FillRect(p, 6, 20, 20, 2, {120, 124, 134, 255});
    FillEllipse(p, 16, 16, 9, 9, {40, 40, 46, 255});
    FillEllipse(p, 13, 13, 3, 3, {100, 100, 110, 255});
    FillRect(p, 11, 22, 10, 4, {20, 30, 20, 255});
    FillRect(p, 12, 23, 8, 2, {255, 60, 40, 255});
    Limb(p, 20, 9, 25, 4, 1.5f, {200, 180, 120, 255});
    AddGlow(p, 25, 4, 3, {255, 200, 90, 255}, 1.0f);
    Rim(p);
}

const SpriteSet kSprites[] = {
    {"player_body", 2, 32, 64, PlayerBody},
    {"player_arm", 2, 32, 16, PlayerArm},
    {"trooper_body", 2, 32, 64, TrooperBody},
    {"trooper_rifle", 2, 32, 16, TrooperRifle},
    {"sentry_body", 2, 32, 64, SentryBody},
    {"guard_body", 4, 32, 64, GuardBody},
    {"guard_gun", 1, 32, 12, GuardGun},
    {"popper_body", 2, 32, 48, PopperBody},
    {"hound_body", 2, 48, 32, HoundBody},
    {"wasp_body", 2, 32, 32, WaspBody},
    {"drone_body", 2, 32, 32, DroneBody},
    {"gunship", 2, 128, 64, Gunship},
    {"boss_body", 2, 96, 96, BossBody},
    {"ghost", 2, 32, 48, Ghost},
    {"beacon", 1, 32, 32, Beacon},
    {"beacon_red", 1, 32, 48, BeaconRed},
    {"beacon_green", 1, 32, 48, BeaconGreen},
    {"lantern", 1, 16, 16, Lantern},
    {"medkit", 1, 32, 32, Medkit},
    {"rocket_pack", 1, 32, 32, RocketPack},
    {"ammo_box", 1, 32, 32, AmmoBox},
    {"charge_pack", 1, 32, 32, ChargePack},
    {"radio", 1, 32, 32, Radio},
    {"grenade_pack", 1, 32, 32, GrenadePack},
    {"pill_overdose", 1, 32, 32, PillOverdose},
    {"orb_shield", 1, 32, 32, OrbShield},
    {"rocket", 1, 32, 16, Rocket},
    {"grenade", 1, 16, 16, Grenade},
    {"plasma", 1, 16, 16, PlasmaBall},
    {"spark", 1, 16, 16, Spark},
    {"gib", 1, 16, 16, Gib},
    {"trooper_corpse", 1, 64, 16, TrooperCorpse},
    {"barrel", 1, 32, 64, Barrel},
    {"bomb", 1, 32, 32, Bomb},
};

}  // namespace

bool WriteSequelEntityPictures(const std::string& root) {
    return WriteSpriteSets(root, kSprites, sizeof(kSprites) / sizeof(kSprites[0]));
}
