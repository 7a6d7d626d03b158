// Placeholders for world functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "platform/script.h"
#include "world/map.h"

void Map_ParseLayer(const char*) {}
void Map_ParseLinedef(const char*) {}
void Map_ParseMessage(const char*, FILE* file) {
    Script_SkipBlock(file);
}
void Map_ParseMultitap(const char*, FILE* file) {
    Script_SkipBlock(file);
}
void Map_ParsePolygon(const char*, FILE* file) {
    Script_SkipBlock(file);
}
void Map_ParseTrigger(const char*) {}

void G_UnqueueEntityTriggers(int32_t) {}
