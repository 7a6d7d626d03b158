// The particle pictures: small pieces painted pixel by pixel from shapes
// and a fixed noise, so the same build always writes the same bytes.
// Drops, blobs and bubbles are white: the game tints them by the liquid.
// A drop's round head sits at the top of its picture, the end the game
// turns toward its flight.
#include "particle_pictures.h"

#include <cmath>

namespace {

struct Rgba {
    double r, g, b, a;  // 0..1
};

void Store(Rgba c, uint8_t out[4]) {
    const double parts[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; i++) {
        double v = parts[i] < 0.0 ? 0.0 : (parts[i] > 1.0 ? 1.0 : parts[i]);
        out[i] = (uint8_t)lround(v * 255.0);
    }
}

Rgba Clear() {
    return {0.0, 0.0, 0.0, 0.0};
}

Rgba Shaded(double r, double g, double b, double light, double alpha) {
    return {r * light, g * light, b * light, alpha};
}

// A fixed hash of a lattice point, 0..1.
double Hash(int x, int y, int seed) {
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (double)(h & 0xffffu) / 65535.0;
}

// Smooth value noise over a lattice of the given cell size.
double Noise(double x, double y, double cell, int seed) {
    double fx = x / cell, fy = y / cell;
    int ix = (int)floor(fx), iy = (int)floor(fy);
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3.0 - 2.0 * tx);
    ty = ty * ty * (3.0 - 2.0 * ty);
    double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Smooth(double edge0, double edge1, double v) {
    double t = (v - edge0) / (edge1 - edge0);
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return t * t * (3.0 - 2.0 * t);
}

// Pixel centre in -1..1 across a picture, y up.
void Centred(int x, int y, int w, int h, double* u, double* v) {
    *u = (x + 0.5) / w * 2.0 - 1.0;
    *v = 1.0 - (y + 0.5) / h * 2.0;
}

// A lumpy outline: the radius at an angle, wobbling around base.
double Lumpy(double angle, double base, double wobble, int seed) {
    return base + wobble * (0.6 * sin(3.0 * angle + seed) + 0.4 * cos(5.0 * angle + 2.0 * seed));
}

// Which side of the edge a-b the point lies on (positive: left).
double Side(double px, double py, double ax, double ay, double bx, double by) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Inside the triangle, and how near its nearest edge (0 on it, 1 deep).
bool InTriangle(double px, double py, const double t[6], double* depth) {
    double s0 = Side(px, py, t[0], t[1], t[2], t[3]);
    double s1 = Side(px, py, t[2], t[3], t[4], t[5]);
    double s2 = Side(px, py, t[4], t[5], t[0], t[1]);
    bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    double m = fabs(s0) < fabs(s1) ? fabs(s0) : fabs(s1);
    *depth = fabs(s2) < m ? fabs(s2) : m;
    return inside;
}

// Casings: a brass case with its dark mouth on the left and rim on the
// right; the second kind is a red shotgun shell on a brass base.
void Casing(int x, int y, int w, int h, bool shotgun, uint8_t out[4]) {
    double u, v;
    Centred(x, y, w, h, &u, &v);
    double light = 1.05 - 0.45 * fabs(v - 0.35);
    Rgba c;
    if (u < -0.7) {
        c = Shaded(0.45, 0.33, 0.10, light, 1.0);
    } else if (shotgun && u < 0.35) {
        c = Shaded(0.78, 0.16, 0.14, light, 1.0);
    } else if (u > 0.72) {
        c = Shaded(0.70, 0.52, 0.16, light, 1.0);
    } else {
        c = Shaded(0.88, 0.70, 0.26, light, 1.0);
    }
    Store(c, out);
}

void Shell1(int x, int y, uint8_t out[4]) {
    Casing(x, y, 8, 4, false, out);
}

void Shell2(int x, int y, uint8_t out[4]) {
    Casing(x, y, 8, 4, true, out);
}

// Smoke: a cluster of soft round lumps broken up by noise, light grey,
// darker on its lower side.
void Smoke(int x, int y, int size, int seed, uint8_t out[4]) {
    double u, v;
    Centred(x, y, size, size, &u, &v);
    double density = 0.0;
    for (int k = 0; k < 7; k++) {
        double angle = k * 2.399 + seed;
        double reach = k == 0 ? 0.0 : 0.28 + 0.12 * Hash(k, seed, 3);
        double cx = reach * cos(angle), cy = reach * sin(angle);
        double r = 0.36 + 0.1 * Hash(k, seed, 5);
        double d2 = ((u - cx) * (u - cx) + (v - cy) * (v - cy)) / (r * r);
        density += exp(-d2 * 1.6);
    }
    double grain = 0.65 + 0.35 * Noise(x, y, size / 6.0, seed) + 0.1 * (Noise(x, y, size / 16.0, seed + 1) - 0.5);
    double edge = 1.0 - Smooth(0.7, 1.0, sqrt(u * u + v * v));
    double a = (density > 1.0 ? 1.0 : density) * grain * edge * 0.85;
    double light = 0.82 + 0.18 * v;
    Store(Shaded(0.86, 0.86, 0.88, light, a), out);
}

void Smoke1(int x, int y, uint8_t out[4]) {
    Smoke(x, y, 64, 1, out);
}

void Smoke2(int x, int y, uint8_t out[4]) {
    Smoke(x, y, 128, 2, out);
}

// Rubble: a lumpy stone lit from the upper left, speckled.
void Rubble(int x, int y, uint8_t out[4]) {
    double u, v;
    Centred(x, y, 8, 8, &u, &v);
    double angle = atan2(v, u);
    if (sqrt(u * u + v * v) > Lumpy(angle, 0.82, 0.16, 1)) {
        Store(Clear(), out);
        return;
    }
    double light = 0.8 + 0.25 * (v - u) * 0.5 + 0.15 * (Hash(x, y, 7) - 0.5);
    Store(Shaded(0.62, 0.57, 0.50, light, 1.0), out);
}

// A jagged metal shard with a bright edge.
void Debris1(int x, int y, uint8_t out[4]) {
    double u, v, depth;
    Centred(x, y, 8, 8, &u, &v);
    const double shard[6] = {-0.85, 0.55, 0.95, 0.15, -0.35, -0.95};
    if (!InTriangle(u, v, shard, &depth)) {
        Store(Clear(), out);
        return;
    }
    if (depth < 0.2) {
        Store(Shaded(0.85, 0.88, 0.92, 1.0, 1.0), out);
        return;
    }
    Store(Shaded(0.50, 0.54, 0.60, 0.9 + 0.2 * Hash(x, y, 11), 1.0), out);
}

// A bent strip of metal, its upper edge catching the light.
void Debris2(int x, int y, uint8_t out[4]) {
    double u, v;
    Centred(x, y, 8, 4, &u, &v);
    double middle = 0.35 * sin(u * 2.2);
    double d = v - middle;
    if (fabs(d) > 0.62) {
        Store(Clear(), out);
        return;
    }
    double light = d > 0.2 ? 1.25 : 0.85;
    Store(Shaded(0.45, 0.47, 0.52, light, 1.0), out);
}

// A glass shard: faint fill, bright edges.
void Glass(int x, int y, uint8_t out[4]) {
    double u, v, depth;
    Centred(x, y, 8, 8, &u, &v);
    const double shard[6] = {-0.75, 0.85, 0.85, 0.35, -0.2, -0.85};
    if (!InTriangle(u, v, shard, &depth)) {
        Store(Clear(), out);
        return;
    }
    if (depth < 0.25) {
        Store({0.92, 0.98, 1.0, 0.9}, out);
        return;
    }
    Store({0.70, 0.88, 1.0, 0.45}, out);
}

// A bubble: a thin bright ring, a faint inside and a glint.
void Bubble(int x, int y, uint8_t out[4]) {
    double u, v;
    Centred(x, y, 16, 16, &u, &v);
    double r = sqrt(u * u + v * v);
    if (r > 1.0) {
        Store(Clear(), out);
        return;
    }
    double glint = sqrt((u + 0.35) * (u + 0.35) + (v - 0.35) * (v - 0.35));
    if (glint < 0.2) {
        Store({1.0, 1.0, 1.0, 1.0}, out);
        return;
    }
    double ring = Smooth(0.62, 0.86, r) * (1.0 - Smooth(0.92, 1.0, r));
    Store({0.86, 0.94, 1.0, 0.15 + 0.8 * ring}, out);
}

// A drop: a round head at the top narrowing to a point below; tail is
// how far down the point reaches (1 the bottom edge).
void Drop(int x, int y, int size, double tail, uint8_t out[4]) {
    double u, v;
    Centred(x, y, size, size, &u, &v);
    const double top = 0.3, radius = 0.6;
    double head = sqrt(u * u + (v - top) * (v - top)) / radius;
    double a = 1.0 - Smooth(0.8, 1.0, head);
    double bottom = top - (top + 1.0) * tail;
    if (v < top && v > bottom) {
        double width = radius * (v - bottom) / (top - bottom);
        double t = 1.0 - Smooth(width * 0.7, width + 0.05, fabs(u));
        a = a > t ? a : t;
    }
    Store({1.0, 1.0, 1.0, a}, out);
}

void Liquid1(int x, int y, uint8_t out[4]) {
    Drop(x, y, 8, 1.0, out);
}

void Liquid2(int x, int y, uint8_t out[4]) {
    Drop(x, y, 8, 0.45, out);
}

// A blob of liquid: round with a soft rim and a light upper side.
void Liquid3(int x, int y, uint8_t out[4]) {
    double u, v;
    Centred(x, y, 16, 16, &u, &v);
    double r = sqrt(u * u + v * v) / Lumpy(atan2(v, u), 0.8, 0.06, 4);
    double a = 1.0 - Smooth(0.7, 1.0, r);
    double light = 0.85 + 0.15 * v;
    Store({light, light, light, a}, out);
}

// Gibs: a lumpy red chunk, darker at its lower side, spotted; the big one
// shows a bit of bone.
void Gib(int x, int y, int size, int seed, bool bone, uint8_t out[4]) {
    double u, v;
    Centred(x, y, size, size, &u, &v);
    double angle = atan2(v, u);
    if (sqrt(u * u + v * v) > Lumpy(angle, 0.78, 0.2, seed)) {
        Store(Clear(), out);
        return;
    }
    if (bone && fabs(v - 0.55 * u) < 0.16 && u > -0.55 && u < 0.6) {
        Store(Shaded(0.92, 0.88, 0.78, 0.9 + 0.1 * v, 1.0), out);
        return;
    }
    double spot = Hash(x, y, seed) < 0.2 ? 0.7 : 1.0;
    double light = (0.75 + 0.3 * (v - u) * 0.5) * spot;
    Store(Shaded(0.62, 0.08, 0.07, light, 1.0), out);
}

void Gibs1(int x, int y, uint8_t out[4]) {
    Gib(x, y, 8, 2, false, out);
}

void Gibs2(int x, int y, uint8_t out[4]) {
    Gib(x, y, 16, 6, true, out);
}

// A spurt of blood: a smear along x with droplets ahead of it.
void Blood(int x, int y, uint8_t out[4]) {
    double u, v;
    Centred(x, y, 16, 16, &u, &v);
    double smear = (u + 0.2) * (u + 0.2) / 0.5 + v * v / 0.12;
    double a = 1.0 - Smooth(0.7, 1.0, smear);
    const double drops[3][3] = {{0.62, 0.12, 0.16}, {0.82, -0.15, 0.11}, {0.5, -0.3, 0.09}};
    for (const auto& d : drops) {
        double r = sqrt((u - d[0]) * (u - d[0]) + (v - d[1]) * (v - d[1]));
        double t = 1.0 - Smooth(d[2] * 0.6, d[2], r);
        a = a > t ? a : t;
    }
    Store({0.72, 0.03, 0.03, a}, out);
}

// A splat: a lumpy pool with spikes and spatters around it.
void BloodMess(int x, int y, uint8_t out[4]) {
    double u, v;
    Centred(x, y, 32, 32, &u, &v);
    double r = sqrt(u * u + v * v);
    double angle = atan2(v, u);
    double spikes = pow(fabs(sin(angle * 4.5 + 0.7)), 12.0) * 0.35 + pow(fabs(cos(angle * 3.0)), 20.0) * 0.2;
    double body = Lumpy(angle, 0.45, 0.08, 3) + spikes;
    double a = 1.0 - Smooth(body * 0.85, body, r);
    for (int k = 0; k < 9; k++) {
        double da = k * 0.7 + 0.3, dr = 0.62 + 0.3 * Hash(k, 1, 9);
        double dx = u - dr * cos(da), dy = v - dr * sin(da);
        double t = 1.0 - Smooth(0.05, 0.09, sqrt(dx * dx + dy * dy));
        a = a > t ? a : t;
    }
    double dark = 0.8 + 0.2 * Noise(x, y, 6.0, 2);
    Store(Shaded(0.55, 0.02, 0.02, dark, a * 0.92), out);
}

// A scrap of paper: off white with a folded corner and a line of print.
void Paper(int x, int y, uint8_t out[4]) {
    if (x + (7 - y) >= 12) {
        Store(Clear(), out);
        return;
    }
    if (x + (7 - y) >= 10) {
        Store(Shaded(0.78, 0.76, 0.70, 1.0, 1.0), out);
        return;
    }
    if ((y == 2 || y == 4) && x >= 1 && x <= 5) {
        Store(Shaded(0.55, 0.55, 0.58, 1.0, 1.0), out);
        return;
    }
    Store(Shaded(0.93, 0.92, 0.87, 1.0, 1.0), out);
}

// A leaf or blade: a pointed green ellipse with a light midrib.
void Grass(int x, int y, uint8_t out[4]) {
    double u, v;
    Centred(x, y, 8, 4, &u, &v);
    double half = 0.95 * (1.0 - pow(fabs(u), 1.5));
    if (fabs(v) > half) {
        Store(Clear(), out);
        return;
    }
    if (fabs(v) < 0.3 && u > -0.8 && u < 0.7) {
        Store(Shaded(0.50, 0.75, 0.32, 1.0, 1.0), out);
        return;
    }
    Store(Shaded(0.27, 0.55, 0.19, 0.9 + 0.1 * v, 1.0), out);
}

}  // namespace

const ParticlePicture particlePictures[] = {
    {"particle_shell1", 8, 4, Shell1},      {"particle_shell2", 8, 4, Shell2},
    {"particle_smoke1", 64, 64, Smoke1},    {"particle_smoke2", 128, 128, Smoke2},
    {"particle_rubble", 8, 8, Rubble},      {"particle_debris1", 8, 8, Debris1},
    {"particle_debris2", 8, 4, Debris2},    {"particle_glass", 8, 8, Glass},
    {"particle_bubble", 16, 16, Bubble},    {"particle_liquid1", 8, 8, Liquid1},
    {"particle_liquid2", 8, 8, Liquid2},    {"particle_liquid3", 16, 16, Liquid3},
    {"particle_gibs1", 8, 8, Gibs1},        {"particle_gibs2", 16, 16, Gibs2},
    {"particle_blood", 16, 16, Blood},      {"particle_bloodmess", 32, 32, BloodMess},
    {"particle_paper", 8, 8, Paper},        {"particle_grass", 8, 4, Grass},
};
const int numParticlePictures = (int)(sizeof(particlePictures) / sizeof(particlePictures[0]));
