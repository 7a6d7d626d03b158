// The pictures of the demo's sequences, below art/layers/: the title's
// night sky, city and logo with its two buttons, the intro's radio tower
// and street, the game-over screen, the intermission's morning and the
// end's dawn over the silent tower with its credits; and the first game's
// own, below its art/layers/sequences/.
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/picture_kit.h"

namespace {

const Colour kClear = {0, 0, 0, 0};

uint8_t Byte(double value) {
    return (uint8_t)(value < 0.0 ? 0 : (value > 255.0 ? 255 : value));
}

// A fixed generator of its own, so these pictures never change with the
// order the other generators run in.
uint32_t state = 777;
int Random(int range) {
    state = state * 1103515245u + 12345u;
    return (int)((state >> 16) % (uint32_t)range);
}

Colour Mix(Colour a, Colour b, double t) {
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return {Byte(a.r + (b.r - a.r) * t), Byte(a.g + (b.g - a.g) * t), Byte(a.b + (b.b - a.b) * t),
            Byte(a.a + (b.a - a.a) * t)};
}

// Adds light to a pixel: a soft round glow of radius r at (cx, cy).
void Glow(Picture* picture, int cx, int cy, int r, Colour colour, double strength) {
    for (int y = cy - r; y <= cy + r; y++) {
        for (int x = cx - r; x <= cx + r; x++) {
            if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) {
                continue;
            }
            double d = sqrt((double)((x - cx) * (x - cx) + (y - cy) * (y - cy))) / r;
            if (d >= 1.0) {
                continue;
            }
            double k = strength * (1.0 - d) * (1.0 - d);
            Colour old = Get(*picture, x, y);
            Put(picture, x, y,
                {Byte(old.r + colour.r * k), Byte(old.g + colour.g * k), Byte(old.b + colour.b * k),
                 Byte(old.a + 255.0 * k)});
        }
    }
}

// A vertical sky from top to bottom colour, with stars in its upper part.
Picture Sky(int width, int height, Colour top, Colour bottom, int stars) {
    Picture sky = Painted(width, height, [=](int, int y) { return Mix(top, bottom, (double)y / height); });
    for (int s = 0; s < stars; s++) {
        int x = Random(width);
        int y = Random(height * 2 / 3);
        uint8_t v = (uint8_t)(150 + Random(105));
        Put(&sky, x, y, {v, v, (uint8_t)(v > 225 ? 255 : v + 30), 255});
    }
    return sky;
}

// Blocks of buildings standing on the bottom edge, with lit windows.
void City(Picture* picture, int baseline, int lowest, int highest, Colour wall, Colour window, int lit) {
    for (int x = 0; x < picture->width;) {
        int w = 24 + Random(40);
        int h = lowest + Random(highest - lowest);
        FillRect(picture, x, baseline - h, w - 3, h, wall);
        if (Random(4) == 0) {
            // An antenna on some roofs.
            FillRect(picture, x + w / 2, baseline - h - 14, 2, 14, wall);
        }
        for (int wy = baseline - h + 8; wy < baseline - 10; wy += 12) {
            for (int wx = x + 5; wx < x + w - 10; wx += 9) {
                if (Random(lit) == 0) {
                    FillRect(picture, wx, wy, 4, 5, window);
                }
            }
        }
        x += w;
    }
}

// Big text with a dark edge so it reads over any picture.
void Title(Picture* picture, const char* text, int y, int dot, Colour colour) {
    int x = (picture->width - TextAdvance(text, dot)) / 2;
    Colour edge = {0, 0, 0, 220};
    for (int dy = -2; dy <= 2; dy += 2) {
        for (int dx = -2; dx <= 2; dx += 2) {
            DrawText(picture, text, x + dx, y + dy, dot, edge);
        }
    }
    DrawText(picture, text, x, y, dot, colour);
}

// The radio tower in the middle of an 800 x 600 picture: a tapering
// lattice from the bottom edge up to where the beacon sits.
void Tower(Picture* picture, Colour steel) {
    for (int y = 150; y < 600; y++) {
        int half = 4 + (y - 150) / 12;
        FillRect(picture, 400 - half, y, 3, 1, steel);
        FillRect(picture, 400 + half - 3, y, 3, 1, steel);
        if ((y - 150) % 40 < 2) {
            FillRect(picture, 400 - half, y, 2 * half, 2, steel);
        }
    }
}

Picture Button(const char* label, Colour frame, Colour fill, Colour ink, int width = 200) {
    Picture button = MakePicture(width, 48, kClear);
    FillRect(&button, 2, 2, width - 4, 44, fill);
    Frame(&button, 2, 2, width - 4, 44, 3, frame);
    Title(&button, label, 10, 4, ink);
    return button;
}

bool WriteTitle(const std::string& root) {
    Picture sky = Sky(800, 600, {6, 8, 28, 255}, {70, 40, 90, 255}, 220);
    Glow(&sky, 130, 110, 120, {120, 120, 160, 255}, 0.35);
    Glow(&sky, 130, 110, 34, {255, 250, 230, 255}, 1.6);
    Picture city = MakePicture(1024, 256, kClear);
    City(&city, 256, 60, 200, {14, 12, 30, 255}, {255, 210, 120, 255}, 3);
    Picture logo = MakePicture(512, 160, kClear);
    Glow(&logo, 256, 70, 200, {0, 120, 60, 255}, 0.5);
    Title(&logo, "PLIXO 2", 30, 12, {120, 255, 170, 255});
    Title(&logo, "THE STREET DEMO", 124, 3, {210, 230, 255, 255});
    const Colour frame = {0, 150, 80, 255}, fill = {10, 20, 30, 220}, ink = {170, 230, 200, 255};
    const Colour litFrame = {120, 255, 170, 255}, litFill = {20, 60, 45, 240}, litInk = {255, 255, 255, 255};
    Picture play = Button("PLAY", frame, fill, ink);
    Picture playLit = Button("PLAY", litFrame, litFill, litInk);
    Picture menu = Button("MENU", frame, fill, ink);
    Picture menuLit = Button("MENU", litFrame, litFill, litInk);
    return Save(root, "art/layers/seq_title_sky", sky, false) && Save(root, "art/layers/seq_title_city", city, true) &&
           Save(root, "art/layers/seq_title_logo", logo, true) && Save(root, "art/layers/seq_play", play, true) &&
           Save(root, "art/layers/seq_play_lit", playLit, true) && Save(root, "art/layers/seq_menu", menu, true) &&
           Save(root, "art/layers/seq_menu_lit", menuLit, true);
}

bool WriteIntro(const std::string& root) {
    Picture night = Sky(800, 600, {4, 6, 18, 255}, {40, 30, 60, 255}, 160);
    City(&night, 600, 40, 140, {10, 10, 24, 255}, {200, 170, 110, 255}, 6);
    Tower(&night, {46, 48, 80, 255});
    Picture beacon = MakePicture(64, 64, kClear);
    Glow(&beacon, 32, 32, 31, {255, 40, 30, 255}, 1.4);
    Glow(&beacon, 32, 32, 6, {255, 220, 200, 255}, 2.0);

    Picture street = Sky(1200, 600, {120, 70, 80, 255}, {240, 150, 90, 255}, 0);
    City(&street, 470, 120, 330, {40, 30, 50, 255}, {255, 220, 140, 255}, 5);
    FillRect(&street, 0, 470, 1200, 130, {50, 50, 58, 255});
    for (int x = 20; x < 1200; x += 90) {
        FillRect(&street, x, 530, 50, 6, {230, 210, 120, 255});
    }
    // A lone figure on the pavement, where the level begins.
    FillRect(&street, 190, 420, 14, 50, {20, 20, 30, 255});
    FillRect(&street, 188, 404, 18, 18, {20, 20, 30, 255});
    return Save(root, "art/layers/seq_intro_night", night, false) &&
           Save(root, "art/layers/seq_intro_beacon", beacon, true) &&
           Save(root, "art/layers/seq_intro_street", street, false);
}

bool WriteEndings(const std::string& root) {
    // A dark red vignette over a faint grid, which shows every bend of the
    // acid that swims over it.
    Picture over = Painted(800, 600, [](int x, int y) {
        double dx = (x - 400.0) / 400.0, dy = (y - 300.0) / 300.0;
        double d = sqrt(dx * dx + dy * dy);
        double grid = (x % 32 < 2 || y % 32 < 2) ? 0.6 : 1.0;
        return Colour{Byte(150.0 * (1.0 - d * 0.8) * grid), Byte(20.0 * (1.0 - d) * grid),
                      Byte(30.0 * (1.0 - d) * grid), 255};
    });
    // Cracks running out from the middle.
    for (int c = 0; c < 14; c++) {
        double angle = c * 2.0 * 3.14159265 / 14.0 + Random(100) * 0.003;
        double x = 400.0, y = 300.0;
        for (int step = 0; step < 90; step++) {
            angle += (Random(100) - 50) * 0.004;
            x += cos(angle) * 5.0;
            y += sin(angle) * 5.0;
            FillRect(&over, (int)x, (int)y, 2, 2, {10, 0, 0, 255});
        }
    }
    Picture morning = Sky(800, 600, {60, 100, 170, 255}, {250, 190, 120, 255}, 0);
    Glow(&morning, 200, 430, 140, {255, 230, 160, 255}, 0.9);
    City(&morning, 600, 80, 260, {50, 45, 70, 255}, {255, 240, 190, 255}, 9);
    return Save(root, "art/layers/seq_gameover", over, false) &&
           Save(root, "art/layers/seq_intermission", morning, false);
}

// The end: the radio tower at dawn, its beacon out, and the credits, which
// roll up over it. Drawn last so the pictures before keep their random
// stars and windows.
bool WriteEnd(const std::string& root) {
    Picture dawn = Sky(800, 600, {40, 60, 120, 255}, {255, 170, 110, 255}, 40);
    Glow(&dawn, 560, 520, 220, {255, 210, 150, 255}, 0.8);
    City(&dawn, 600, 50, 170, {36, 30, 52, 255}, {255, 230, 170, 255}, 12);
    Tower(&dawn, {30, 28, 50, 255});
    FillRect(&dawn, 394, 138, 12, 12, {60, 60, 70, 255});

    const char* const lines[] = {
        "PLIXO 2",         "THE STREET DEMO", "",
        "THE STREET",      "ROOFTOPS",        "THE ANTENNA",
        "",                "MADE ON THE PLIXO ENGINE",
        "",                "EVERY PICTURE AND SOUND",
        "DRAWN BY ITS OWN CODE", "",
        "",                "THANKS FOR PLAYING",
    };
    Picture credits = MakePicture(512, 1024, kClear);
    int y = 40;
    for (const char* line : lines) {
        bool big = line == lines[0] || line == lines[13];
        Title(&credits, line, y, big ? 5 : 3, big ? Colour{120, 255, 170, 255} : Colour{230, 235, 255, 255});
        y += big ? 70 : 44;
    }
    // A dark band along the foot of the screen, over the rolling credits and
    // under the headline and the buttons, which so stay readable.
    Picture band = Painted(800, 220, [](int, int y) {
        double t = (double)y / 60.0;
        return Colour{14, 12, 28, Byte(255.0 * (t > 1.0 ? 1.0 : t))};
    });
    return Save(root, "art/layers/seq_end", dawn, false) && Save(root, "art/layers/seq_credits", credits, true) &&
           Save(root, "art/layers/seq_end_band", band, true);
}


// The first game's sequences, below its art/layers/sequences/: the
// station at night with its logo and start button, the hall of the intro,
// the words of the intermission, the game over and the end, the dawn after
// it and the titles of the controls and achievements pages, in the green
// of its menus, and the buttons of the intermission and the game over.
const Colour kFirstInk = {120, 255, 120, 255};
const Colour kFirstPale = {200, 255, 200, 255};

Picture Words(const char* text, int width, int height, int dot, Colour colour) {
    Picture picture = MakePicture(width, height, kClear);
    Glow(&picture, width / 2, height / 2, height, {(uint8_t)(colour.r / 5), (uint8_t)(colour.g / 5), (uint8_t)(colour.b / 5), 255}, 0.5);
    Title(&picture, text, (height - 7 * dot) / 2, dot, colour);
    return picture;
}

bool WriteFirstTitle(const std::string& root) {
    Picture sky = Sky(800, 600, {2, 10, 8, 255}, {20, 60, 40, 255}, 260);
    Glow(&sky, 640, 120, 110, {120, 170, 140, 255}, 0.35);
    Glow(&sky, 640, 120, 30, {240, 255, 235, 255}, 1.6);
    Picture station = MakePicture(1024, 256, kClear);
    City(&station, 256, 40, 150, {6, 18, 12, 255}, {150, 255, 150, 255}, 5);
    Picture fog = Painted(256, 128, [](int x, int y) {
        double band = sin((double)y / 128.0 * 3.14159);
        double wave = 0.6 + 0.4 * sin((double)x / 256.0 * 6.28318 * 2.0 + (double)y * 0.05);
        return Colour{170, 220, 190, Byte(90.0 * band * wave)};
    });
    Picture logo = MakePicture(512, 160, kClear);
    Glow(&logo, 256, 70, 200, {0, 90, 20, 255}, 0.5);
    Title(&logo, "PLIXO", 24, 14, kFirstInk);
    Title(&logo, "THE STATION HAS GONE QUIET", 130, 3, kFirstPale);
    const Colour frame = {0, 140, 30, 255}, fill = {0, 30, 8, 220};
    const Colour litFrame = {150, 230, 150, 255}, litFill = {0, 70, 20, 240};
    Picture start = Button("START", frame, fill, kFirstPale);
    Picture startLit = Button("START", litFrame, litFill, {255, 255, 255, 255});
    const std::string at = "art/layers/sequences/";
    return Save(root, at + "title_sky", sky, false) && Save(root, at + "title_station", station, true) &&
           Save(root, at + "title_fog", fog, true) && Save(root, at + "title_logo", logo, true) &&
           Save(root, at + "title_start", start, true) && Save(root, at + "title_start_lit", startLit, true);
}

// The intro's hall: a dark corridor in perspective toward one lit doorway
// in its far wall. Panelled walls, lamps along the ceiling and floor tiles
// run to the far wall; the door's light falls along the floor and fades
// into the dark, so words over the walls and the floor stay readable.
Picture Hall() {
    // The far wall, and the doorway in it.
    const double farL = 330.0, farR = 470.0, farT = 226.0, farB = 430.0;
    const double doorL = 372.0, doorR = 428.0, doorT = 262.0, doorB = 430.0;
    Picture hall = Painted(800, 600, [=](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        if (px >= doorL && px < doorR && py >= doorT && py < doorB) {
            // A gradient of cold light, brightest low in the door.
            double t = (py - doorT) / (doorB - doorT);
            double edge = fmin(1.0, fmin(px - doorL, doorR - px) / 12.0);
            double k = (0.45 + 0.4 * t) * (0.7 + 0.3 * edge);
            return Colour{Byte(60 + 120 * k), Byte(130 + 120 * k), Byte(80 + 110 * k), 255};
        }
        // How far toward the picture's edge a pixel lies on each face: 0 at
        // the far wall, 1 at the edge; the largest names the face.
        double left = (farL - px) / farL, right = (px - farR) / (800.0 - farR);
        double top = (farT - py) / farT, bottom = (py - farB) / (600.0 - farB);
        double depth = fmax(fmax(left, right), fmax(top, bottom));
        if (depth <= 0.0) {
            // The far wall round the door, dim and lit from the door.
            double d = hypot(px - 400.0, py - 340.0) / 120.0;
            return Colour{Byte(14 + 16 * (1.0 - d)), Byte(26 + 34 * (1.0 - d)), Byte(20 + 22 * (1.0 - d)), 255};
        }
        double base = 8.0 + 26.0 * (1.0 - depth);
        Colour c = {Byte(base * 0.6), Byte(base * 1.2), Byte(base * 0.85), 255};
        // Depth bands: panel seams, floor tiles and ceiling ribs, closer
        // together toward the far wall.
        bool seam = fmod(log(depth + 0.05) * 3.2 + 100.0, 1.0) < 0.07;
        if (depth == bottom) {
            // The floor: lit along its middle by the doorway.
            double across = (px - 400.0) / (40.0 + 360.0 * depth);
            bool line = fmod(fabs(across) * 3.0 + 100.0, 1.0) < 0.05;
            double lit = exp(-across * across * 2.5) * (1.0 - 0.7 * depth);
            c = {Byte(c.r + 40 * lit), Byte(c.g + 110 * lit), Byte(c.b + 60 * lit), 255};
            if (seam || line) {
                c = {Byte(c.r * 0.55), Byte(c.g * 0.55), Byte(c.b * 0.55), 255};
            }
        } else if (depth == top) {
            c = {Byte(c.r * 0.7), Byte(c.g * 0.7), Byte(c.b * 0.7), 255};
            if (seam) {
                c = {Byte(c.r * 0.5), Byte(c.g * 0.5), Byte(c.b * 0.5), 255};
            }
        } else {
            // The walls: panels with a rail at hand height.
            double up = (py - 330.0) / (1.0 + 300.0 * depth);
            bool rail = fabs(up - 0.35) < 0.02;
            if (seam || rail) {
                c = {Byte(c.r * 0.5), Byte(c.g * 0.5), Byte(c.b * 0.5), 255};
            } else {
                c = {Byte(c.r + 5), Byte(c.g + 10), Byte(c.b + 7), 255};
            }
        }
        return c;
    });
    // The door's frame, unlit lamps down the ceiling and the light's haze.
    // The sequences write their words over the ceiling: lit lamps there
    // crossed the letters, so the corridor's light comes from the door.
    Frame(&hall, (int)doorL - 6, (int)doorT - 6, (int)(doorR - doorL) + 12, (int)(doorB - doorT) + 6, 6,
          {26, 44, 32, 255});
    for (double d = 0.15; d < 1.0; d *= 1.5) {
        int y = (int)(farT - d * farT);
        int half = (int)(20.0 + 70.0 * d);
        FillRect(&hall, 400 - half, y, 2 * half, 2 + (int)(5.0 * d), {30, 48, 38, 255});
    }
    Glow(&hall, 400, (int)doorB - 30, 160, {30, 100, 60, 255}, 0.5);
    // The door's leaf, swung in and seen edge on at the doorway's left, its
    // edge catching the light; a panel of lamps beside the door.
    for (int y = (int)doorT; y < (int)doorB; y++) {
        double t = (y - doorT) / (doorB - doorT);
        int width = 14 + (int)(4.0 * t);
        FillRect(&hall, (int)doorL, y, width, 1, {Byte(18 + 10 * t), Byte(34 + 16 * t), Byte(26 + 10 * t), 255});
        Put(&hall, (int)doorL + width, y, {170, 235, 190, 255});
    }
    FillRect(&hall, 440, 320, 14, 26, {30, 40, 34, 255});
    FillRect(&hall, 444, 324, 6, 4, {255, 80, 60, 255});
    FillRect(&hall, 444, 334, 6, 4, {90, 255, 120, 255});
    return hall;
}

bool WriteFirstScenes(const std::string& root) {
    Picture hall = Hall();
    // The intermission's and the game over's ways on, dark plates with pale
    // words and a bright frame that stand out from the green hall; lit, they
    // turn white.
    const Colour frame = {150, 255, 150, 255}, fill = {0, 24, 6, 235}, ink = {220, 255, 220, 255};
    const Colour litFrame = {255, 255, 255, 255}, litFill = {20, 110, 40, 245}, litInk = {255, 255, 255, 255};
    Picture next = Button("CONTINUE", frame, fill, ink, 256);
    Picture nextLit = Button("CONTINUE", litFrame, litFill, litInk, 256);
    Picture menu = Button("MENU", frame, fill, ink, 256);
    Picture menuLit = Button("MENU", litFrame, litFill, litInk, 256);
    // The game over's ways on: the level again, the title or the menu.
    Picture retry = Button("TRY AGAIN", frame, fill, ink, 256);
    Picture retryLit = Button("TRY AGAIN", litFrame, litFill, litInk, 256);
    Picture title = Button("TITLE", frame, fill, ink, 256);
    Picture titleLit = Button("TITLE", litFrame, litFill, litInk, 256);
    Picture dawn = Sky(800, 600, {30, 60, 90, 255}, {250, 190, 120, 255}, 40);
    Glow(&dawn, 400, 600, 260, {255, 220, 150, 255}, 0.9);
    City(&dawn, 600, 60, 180, {20, 30, 30, 255}, {150, 255, 150, 255}, 2);
    const std::string at = "art/layers/sequences/";
    return Save(root, at + "intro_hall", hall, false) && Save(root, at + "end_dawn", dawn, false) &&
           Save(root, at + "next_button", next, true) && Save(root, at + "next_button_lit", nextLit, true) &&
           Save(root, at + "menu_button", menu, true) && Save(root, at + "menu_button_lit", menuLit, true) &&
           Save(root, at + "retry_button", retry, true) && Save(root, at + "retry_button_lit", retryLit, true) &&
           Save(root, at + "title_button", title, true) && Save(root, at + "title_button_lit", titleLit, true) &&
           Save(root, at + "complete", Words("LEVEL COMPLETE", 512, 96, 6, kFirstInk), true) &&
           Save(root, at + "gameover", Words("GAME OVER", 512, 128, 10, {255, 90, 70, 255}), true) &&
           Save(root, at + "the_end", Words("THE END", 512, 128, 10, kFirstInk), true) &&
           Save(root, at + "controls", Words("CONTROLS", 512, 96, 7, kFirstInk), true) &&
           Save(root, at + "achievements", Words("ACHIEVEMENTS", 512, 96, 6, kFirstInk), true);
}

}  // namespace

bool WriteFirstSequencePictures(const std::string& root) {
    // Its own sequence of numbers, whatever ran before.
    state = 1966;
    return WriteFirstTitle(root) && WriteFirstScenes(root);
}

bool WriteSequencePictures(const std::string& root) {
    return WriteTitle(root) && WriteIntro(root) && WriteEndings(root) && WriteEnd(root);
}
