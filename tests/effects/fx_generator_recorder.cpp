/*
 * Each function here stands in for one effect generator: it adds the generator's name and numbers
 * to one shared list, then passes its own arguments on unchanged to the real generator. Install
 * copies the table of these functions over fxGenerators, so code that calls through that table
 * reaches them first, and Remove copies the real table back. The list is filled in call order and
 * outlives Remove; it is emptied by Install and Clear alone. A test therefore installs, runs the
 * effects, and reads the list through Calls or Find.
 */
#include "tests/effects/fx_generator_recorder.h"

#include "effects/effects.h"

namespace {

// One record for the whole program, so it carries over from test to test until Install or Clear
// empties it.
std::vector<DrawCall> calls;

// Takes the numbers by value so that they can be moved into the record. The callers cast ints and
// bools to double because a braced list refuses that narrowing; floats widen without a cast.
void Add(const char* name, std::vector<double> args) {
    calls.push_back({name, std::move(args), ""});
}

// The recorders must call through this table and not through fxGenerators: once installed,
// fxGenerators holds the recorders themselves, and a call through it would recurse without end.
const FxGeneratorTable& Real() {
    return fxRealGenerators;
}

// The column is the first argument but goes last in the record, so a test finds the point at 0 and
// 1 whether or not the generator takes a column.
void SplashWater(int32_t column, float x, float y, int32_t radius) {
    Add("FX_SplashWater", {x, y, (double)radius, (double)column});
    Real().splashWater(column, x, y, radius);
}

// Only the point is kept. The entity has no place in a list of numbers, and the unused number is
// left out, so the last value here is y and not a column.
void ExpireTrail(int32_t unused, const Entity& e, float x, float y) {
    Add("FX_ExpireTrail", {x, y});
    Real().expireTrail(unused, e, x, y);
}

void Explosion(int32_t column, float x, float y, float size) {
    Add("FX_Explosion", {x, y, size, (double)column});
    Real().explosion(column, x, y, size);
}

// The longest record: x, y, r, g, b, size, plasma, smoke, full, column, at 0 to 9. Flags are
// stored as 0 or 1.
void ExplosionPlasma(int32_t column, float x, float y, float r, float g, float b, float size, bool plasma, bool smoke,
                     bool full) {
    Add("FX_ExplosionPlasma", {x, y, r, g, b, size, (double)plasma, (double)smoke, (double)full, (double)column});
    Real().explosionPlasma(column, x, y, r, g, b, size, plasma, smoke, full);
}

void BulletImpact(int32_t column, float x, float y, float angle, bool mirrored, int32_t material, bool damage) {
    Add("FX_BulletImpact", {x, y, angle, (double)mirrored, (double)material, (double)damage, (double)column});
    Real().bulletImpact(column, x, y, angle, mirrored, material, damage);
}

void DebrisConcrete(int32_t column, float x, float y, float scale, bool smoke, bool explosive) {
    Add("FX_DebrisConcrete", {x, y, scale, (double)smoke, (double)explosive, (double)column});
    Real().debrisConcrete(column, x, y, scale, smoke, explosive);
}

void DebrisGlass(int32_t column, float x, float y, float scale, bool drop, bool explosive) {
    Add("FX_DebrisGlass", {x, y, scale, (double)drop, (double)explosive, (double)column});
    Real().debrisGlass(column, x, y, scale, drop, explosive);
}

void DebrisMetal(int32_t column, float x, float y, float scale, bool smoke, bool explosive) {
    Add("FX_DebrisMetal", {x, y, scale, (double)smoke, (double)explosive, (double)column});
    Real().debrisMetal(column, x, y, scale, smoke, explosive);
}

void Flash(float x, float y, float size) {
    Add("FX_Flash", {x, y, size});
    Real().flash(x, y, size);
}

void GoreBlood(int32_t column, float x, float y, float scale, bool explosive, bool reduced) {
    Add("FX_GoreBlood", {x, y, scale, (double)explosive, (double)reduced, (double)column});
    Real().goreBlood(column, x, y, scale, explosive, reduced);
}

void GoreGibs(int32_t column, float x, float y, float scale, bool explosive) {
    Add("FX_GoreGibs", {x, y, scale, (double)explosive, (double)column});
    Real().goreGibs(column, x, y, scale, explosive);
}

void Leaves(int32_t column, float x, float y, float scale) {
    Add("FX_Leaves", {x, y, scale, (double)column});
    Real().leaves(column, x, y, scale);
}

void Liquid(int32_t column, float x, float y, float angle, int32_t strength, int32_t liquid) {
    Add("FX_Liquid", {x, y, angle, (double)strength, (double)liquid, (double)column});
    Real().liquid(column, x, y, angle, strength, liquid);
}

void LiquidBurst(int32_t column, float x, float y, float size, int32_t liquid) {
    Add("FX_LiquidBurst", {x, y, size, (double)liquid, (double)column});
    Real().liquidBurst(column, x, y, size, liquid);
}

void Paper(int32_t column, float x, float y, float scale) {
    Add("FX_Paper", {x, y, scale, (double)column});
    Real().paper(column, x, y, scale);
}

void Smoke(int32_t column, float x, float y, float size) {
    Add("FX_Smoke", {x, y, size, (double)column});
    Real().smoke(column, x, y, size);
}

void Sparks(int32_t column, float x, float y, int32_t layer, bool silent, bool downward) {
    Add("FX_Sparks", {x, y, (double)layer, (double)silent, (double)downward, (double)column});
    Real().sparks(column, x, y, layer, silent, downward);
}

// The entity is passed on but not recorded.
void Impact(int32_t column, float x, float y, float angle, bool mirrored, const Entity& e) {
    Add("FX_Impact", {x, y, angle, (double)mirrored, (double)column});
    Real().impact(column, x, y, angle, mirrored, e);
}

void Teleport(float x, float y, bool in, float size, float flash) {
    Add("FX_Teleport", {x, y, (double)in, size, flash});
    Real().teleport(x, y, in, size, flash);
}

void BloodBurst(int32_t column, float x, float y, bool mirrored) {
    Add("FX_BloodBurst", {x, y, (double)mirrored, (double)column});
    Real().bloodBurst(column, x, y, mirrored);
}

void ShieldImpact(int32_t column, float x, float y, float angle, bool mirrored) {
    Add("FX_ShieldImpact", {x, y, angle, (double)mirrored, (double)column});
    Real().shieldImpact(column, x, y, angle, mirrored);
}

// The point arrives as a Vec2 and is split, so that x and y sit at 0 and 1 as in the other
// records.
void RadiusDamage(int32_t column, Vec2 p, float radius, bool damages, bool emp, bool hitEntities,
                  bool skipPhysicsIgnore) {
    Add("G_RadiusDamage", {p.x, p.y, radius, (double)damages, (double)emp, (double)hitEntities,
                           (double)skipPhysicsIgnore, (double)column});
    Real().radiusDamage(column, p, radius, damages, emp, hitEntities, skipPhysicsIgnore);
}

void Bubbles(int32_t column, float x, float y, float angle, float speed, int32_t layerMode, bool fadeIn) {
    Add("FX_Bubbles", {x, y, angle, speed, (double)layerMode, (double)fadeIn, (double)column});
    Real().bubbles(column, x, y, angle, speed, layerMode, fadeIn);
}

void DebrisPiece(int32_t column, float x, float y, int32_t kind) {
    Add("FX_DebrisPiece", {x, y, (double)kind, (double)column});
    Real().debrisPiece(column, x, y, kind);
}

void Puff(int32_t column, float x, float y, float size, float alpha, int32_t lifetime, bool back) {
    Add("FX_Puff", {x, y, size, alpha, (double)lifetime, (double)back, (double)column});
    Real().puff(column, x, y, size, alpha, lifetime, back);
}

void Glitter(int32_t column, float x, float y, float spread, float r, float g, float b) {
    Add("FX_Glitter", {x, y, spread, r, g, b, (double)column});
    Real().glitter(column, x, y, spread, r, g, b);
}

void SparkleGlow(int32_t column, float x, float y, float size, float r, float g, float b) {
    Add("FX_SparkleGlow", {x, y, size, r, g, b, (double)column});
    Real().sparkleGlow(column, x, y, size, r, g, b);
}

// Filled by position, so the order must be that of the fields in FxGeneratorTable. The compiler
// won't catch every slip: Explosion, Leaves, Paper and Smoke share one signature, as do the three
// debris functions and GoreBlood.
const FxGeneratorTable kRecorders = {
    SplashWater, ExpireTrail, Explosion,   ExplosionPlasma, BulletImpact, DebrisConcrete, DebrisGlass, DebrisMetal,
    Flash,       GoreBlood,   GoreGibs,    Leaves,          Liquid,       LiquidBurst,    Paper,       Smoke,
    Sparks,      Impact,      Teleport,    BloodBurst,      ShieldImpact, RadiusDamage,   Bubbles,     DebrisPiece,
    Puff,        Glitter,     SparkleGlow,
};

}  // namespace

namespace GeneratorRecorder {

void Install() {
    calls.clear();
    fxGenerators = kRecorders;
}

// Leaves the record alone, so the calls can still be read afterwards.
void Remove() {
    fxGenerators = fxRealGenerators;
}

void Clear() {
    calls.clear();
}

// A reference to the live list: a later effect call may move its elements, so don't hold on to one
// across further effects.
const std::vector<DrawCall>& Calls() {
    return calls;
}

// Returns a list of its own, which later calls don't change.
std::vector<DrawCall> Find(const std::string& name) {
    return DrawRecorder::FindIn(calls, name);
}

}  // namespace GeneratorRecorder
