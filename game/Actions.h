#pragma once
#include <cstddef>

struct MyOnlineRPG;
struct MyCharacter;

constexpr int kWalkCode = 5;
constexpr int kWalkSteps = 5;

enum Direction { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };

// Queues one walk; a character with clampToMap refuses walks that would leave the map.
void RequestWalk(MyCharacter& character, int direction);

// Actions queued, the one in progress included.
std::size_t ActionCount(const MyCharacter& character);

// One animation step of the front walk of characters[index] (the composer's actor pass).
void StepActions(MyOnlineRPG& world, int index);
