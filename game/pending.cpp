// Placeholders for game functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/script.h"

void G_LoadEntity(const char*, FILE* file, const char*) {
    Script_SkipBlock(file);
}
void G_ParseEntitySet(const char*) {}
int32_t G_EntityIndex(const char*) {
    return -1;
}
void GL_ParseTextureModulation(const char*) {}
void G_ParseCannonFodder(const char*) {}
void G_ParseWeapon(const char*) {}
