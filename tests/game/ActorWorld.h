#pragma once
// Small worlds for the actor tests: an open map, characters put on given cells, walls
// drawn from text, and a copy of a character's queued directions.
#include <memory>
#include <string>
#include <vector>

#include "game/WalkQueue.h"
#include "game/World.h"

namespace actortest {

using namespace game;

inline std::unique_ptr<World> MakeWorld() { return std::make_unique<World>(); }

// Makes slot `index` an active, visible character on (x, y) with an empty queue.
inline Character& Put(World& world, int index, int x, int y, bool clampToMap = false) {
    Character& c = world.characters[index];
    c.active = 1;
    c.visible = 1;
    c.cellX = x;
    c.cellY = y;
    c.clampToMap = clampToMap ? 1 : 0;
    while (!c.actions.empty()) c.actions.pop();
    return c;
}

// '#' marks a blocked cell; row r of `rows` is map row y0 + r, character k is column x0 + k.
inline void Draw(World& world, int x0, int y0, const std::vector<std::string>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t k = 0; k < rows[r].size(); ++k)
            world.grid.edit(x0 + int(k), y0 + int(r)).blocked = rows[r][k] == '#' ? 1 : 0;
}

inline std::vector<int> QueuedDirections(const Character& c) {
    std::vector<int> out;
    for (auto copy = c.actions; !copy.empty(); copy.pop()) out.push_back(copy.front().direction);
    return out;
}

inline void StepUntilIdle(World& world, int index) {
    while (ActionCount(world.characters[index]) != 0) StepActions(world, index);
}

inline int CountObjects(const World& world, int id) {
    int n = 0;
    for (const MapCell& cell : world.grid) n += cell.objectId == id;
    return n;
}

}  // namespace actortest
