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
void GL_ParseTextureModulation(const char*) {}
void G_ParseCannonFodder(const char*) {}
void G_ParseWeapon(const char*) {}

#include <cmath>

#include "platform/sys.h"

uint32_t gameClocks[3] = {0, 0, 0};
int32_t numPlayers = 1;

int32_t G_EntityIndex(const char* name) {
    Sys_Warning("Unknown entity", name, "G_EntityIndex", "");
    return -1;
}

float G_LineAngle(float x1, float y1, float x2, float y2) {
    if (x1 == x2) {
        return 90.0f;
    }
    if (y1 == y2) {
        return 0.0f;
    }
    return atanf((y1 - y2) / (x1 - x2)) * 57.0f;
}

// Stand-in for the players' hurt timers until the player entities exist;
// tests set it.
uint32_t pendingPlayerHurtTimes[2] = {0, 0};

uint32_t G_PlayerHurtTime(int32_t player) {
    return player >= 0 && player < 2 ? pendingPlayerHurtTimes[player] : 0;
}
