#include "game/Wanderers.h"

#include <cstdlib>

#include "game/WalkQueue.h"
#include "game/World.h"

namespace game {

void SpawnWanderers(World& world) {
    for (int i = kFirstWanderer; i <= kLastWanderer; ++i) {
        // The kind is drawn before SetupCharacter draws the cell: keep the two statements apart.
        const int kind = std::rand() % 4;
        SetupCharacter(world, i, kind);
    }
}

namespace {

// Left is left out in six ticks of every cycle, so the wanderers drift to the right.
int DrawWanderDirection(std::int32_t count) {
    if (count <= 10 || count % 3 == 1) return std::rand() % 4;
    return std::rand() % 3;
}

}  // namespace

void WanderTick(World& world, WanderState& state, std::time_t now) {
    ++state.wanderCount;
    for (int i = kFirstWanderer; i <= kLastWanderer; ++i) {
        Character& c = world.characters[i];
        if (ActionCount(c) > kWanderQueueLimit) continue;
        RequestWalk(c, DrawWanderDirection(state.wanderCount));
    }
    state.wanderCount %= kWanderCycle;
    if (state.wanderCount == 0) std::srand(static_cast<unsigned>(now));
}

}  // namespace game
