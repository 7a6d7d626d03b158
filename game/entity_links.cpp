// References to entities that both games keep in their tables (owners,
// parents, trigger links, multitap targets, group members), and how they
// follow the entity table when an entity leaves it.
#include "game/entity.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

int32_t G_FixIndexAfterRemoval(int32_t value, int32_t removed, int32_t replacement) {
    if (removed < 0 || value < removed) {
        return value;
    }
    if (value == removed) {
        return replacement;
    }
    return value - 1;
}

int32_t G_ShiftEntityLink(int32_t link, int32_t removed, int32_t count) {
    int32_t target = G_TriggerLinkTarget(link);
    if (target < 0) {
        return link;
    }
    if (target == removed || count < 2) {
        return 0;
    }
    if (target > removed) {
        return link > 0 ? link - 1 : link + 1;
    }
    return link;
}

void G_ShiftTriggerEntityLinks(int32_t removed, int32_t count) {
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        Trigger& t = mapTriggers[i];
        if (t.linkClass != LNK_ENTITY) {
            continue;
        }
        bool linked = G_TriggerLinkTarget(t.link) >= 0;
        t.link = G_ShiftEntityLink(t.link, removed, count);
        // A link that lost its entity names nothing, as a deleted trigger's
        // or multitap's links do.
        if (linked && t.link == 0) {
            t.linkClass = LNK_NONE;
        }
    }
}

void G_UnlinkMultitapEntity(int32_t removed) {
    for (int32_t t = 0; t < numMapMultitaps && t < MAP_MAX_MULTITAPS; t++) {
        Multitap* m = &mapMultitaps[t];
        int32_t k = 0;
        while (k < MAP_MULTITAP_TARGETS) {
            if (m->kinds[k] != LNK_ENTITY) {
                k++;
                continue;
            }
            if (m->targets[k] == removed) {
                for (int32_t j = k; j + 1 < MAP_MULTITAP_TARGETS; j++) {
                    m->targets[j] = m->targets[j + 1];
                    m->kinds[j] = m->kinds[j + 1];
                }
                m->targets[MAP_MULTITAP_TARGETS - 1] = -1;
                m->kinds[MAP_MULTITAP_TARGETS - 1] = 0;
                if (m->count > 0) {
                    m->count--;
                }
                continue;  // the next target now stands at k
            }
            if (m->targets[k] > removed) {
                m->targets[k]--;
            }
            k++;
        }
    }
}

bool G_HasCollectiveMember(const Entity& e) {
    int32_t count = G_ClampInt(e.groupCount, 0, ENTITY_MAX_GROUP);
    for (int32_t k = 0; k < count; k++) {
        if (e.groupMembers[k].membership == MEMBER_COLLECTIVE) {
            return true;
        }
    }
    return false;
}

PLIXO_GAME_END
