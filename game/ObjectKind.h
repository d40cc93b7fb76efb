#pragma once
#include <array>
#include <cstdint>

#include "game/Animation.h"

namespace game {

struct World;

// One object kind; every cell holding its index shows it, sharing one animation state.
struct ObjectKind {
    Animation anims[2];
    std::int32_t visible = 0;
    std::uint8_t active = 0;
    std::int32_t animIndex = 0;
    std::uint8_t frameParity = 0;  // the composition parity at which it next advances
};

constexpr int kCollectible = 0;
constexpr int kObjectKinds = 64;
using ObjectKinds = std::array<ObjectKind, kObjectKinds>;

// Kind 0 (the collectible) and kind 1 (a second animated object) at start-up.
void SetupObjectKind(World& world, int kind);

}  // namespace game
