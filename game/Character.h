#pragma once
#include <cstdint>
#include <queue>

#include "game/Animation.h"

namespace game {

struct World;

// What a queued action does. Walking is the only kind; the value is the one the design gave it.
enum class ActionKind : std::int32_t { Walk = 5 };

// One queued action of a character.
struct Action {
    ActionKind kind;
    std::int32_t remaining;  // animation steps still to take
    std::int32_t steps;      // total animation steps
    std::int32_t direction;  // 0 up, 1 right, 2 down, 3 left
};

// One character slot: 0 is the player, 21..29 the wanderers.
struct Character {
    Animation anims[8];  // entry d (0..3) walks in direction d
    std::queue<Action> actions;
    std::int32_t visible = 0;
    std::uint8_t active = 0;
    std::int32_t facing = 0;
    std::int32_t animIndex = 0;
    std::int32_t cellX = 0;
    std::int32_t cellY = 0;
    std::int32_t collected = 0;
    std::uint8_t clampToMap = 0;  // walks that would leave the map are refused
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    // UTF-8 as typed, zero-terminated: a nickname of 24 bytes as the design counts them (a wide
    // character 2) takes at most 48 bytes of UTF-8.
    char name[49] = {};
    std::int32_t routeTargetX = 0;
    std::int32_t routeTargetY = 0;

    Character() = default;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;
    ~Character() {
        while (!actions.empty()) actions.pop();  // front first
    }
};

constexpr int kPlayer = 0;
constexpr int kCharacterSlots = 32;

// Makes slot `index` an active walking character of `kind` (0..3) on a random cell in
// columns 0..11, rows 1..12. A kind outside 0..3 keeps the frames the slot had.
void SetupCharacter(World& world, int index, int kind);

// The player's provisional set-up at start-up, before login picks the kind.
void SetupPlayerAtStart(World& world);

}  // namespace game
