#pragma once
#include <cstdint>
#include <ctime>

namespace game {

struct World;

// The wandering characters occupy slots 21..29.
constexpr int kFirstWanderer = 21;
constexpr int kLastWanderer = 29;
// Ticks in one wander cycle; the generator is reseeded at the end of each cycle.
constexpr int kWanderCycle = 18;
// A wanderer is given a walk only while it has at most this many queued.
constexpr int kWanderQueueLimit = 2;

// The wander timer's state.
struct WanderState {
    std::int32_t wanderCount = 0;   // 1..18 during a tick, 0..17 between ticks
};

// The spawn step of the main window's construction: for slots 21..29 in order, draws the
// kind as rand() % 4 and then calls SetupCharacter, which draws that character's column
// and row. Nothing seeds the generator first, so every start spawns the same characters.
void SpawnWanderers(World& world);

// The wander timer's tick, every 800 ms. Counts the tick and gives each of characters 21..29 that has at most two
// walks queued one more walk, in a direction drawn with rand(): any of the four at counts
// 1..10, 13 and 16, and never left (rand() % 3) at 11, 12, 14, 15, 17 and 18. After the
// 18th tick the count returns to 0 and the generator is reseeded with srand(now), the
// calendar time the caller read.
void WanderTick(World& world, WanderState& state, std::time_t now);

}  // namespace game
