#pragma once
// The map as its file holds it, kept as what differs: for each cell painted since the map was last
// read or saved, the cell as it was then; every other cell is as the grid holds it now. Costs a
// block of 16 x 16 cells (3 KB) where painting went, not a second 400 x 400 world.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/MapGrid.h"

namespace game {

class SavedPaint {
public:
    static constexpr int kBlock = 16;

    SavedPaint() : blocks_(std::size_t(kBlocksAcross) * kBlocksDown) {}

    // The grid as it is now is what the file holds.
    void clear() {
        for (auto& block : blocks_) block.reset();
        ++revision_;
    }
    // Cell (x, y), on the map, is about to be painted or was painted just now over `saved`: the
    // first note since the last clear is the cell as saved, later ones change nothing.
    void note(int x, int y, const MapCell& saved) {
        std::unique_ptr<Block>& block = blocks_[indexOf(x, y)];
        if (!block) block = std::make_unique<Block>();
        const std::size_t i = std::size_t(x % kBlock) * kBlock + std::size_t(y % kBlock);
        if (block->noted[i]) return;
        block->noted[i] = true;
        block->cells[i] = saved;
        ++revision_;
    }

    // Cell (x, y) as saved, `now` being the grid it was painted on.
    const MapCell& at(const MapGrid& now, int x, int y) const {
        const Block* block = blocks_[indexOf(x, y)].get();
        const std::size_t i = std::size_t(x % kBlock) * kBlock + std::size_t(y % kBlock);
        return block && block->noted[i] ? block->cells[i] : now.at(x, y);
    }
    // Calls visit(x, y, saved) for every cell noted since the last clear, column by column.
    template <class Visit>
    void forEachNoted(Visit visit) const {
        for (int x = 0; x < kMapWidth; ++x)
            for (int by = 0; by < kBlocksDown; ++by) {
                const Block* block = blocks_[indexOf(x, by * kBlock)].get();
                if (!block) continue;
                for (int y = by * kBlock; y < std::min(kMapHeight, (by + 1) * kBlock); ++y) {
                    const std::size_t i = std::size_t(x % kBlock) * kBlock + std::size_t(y % kBlock);
                    if (block->noted[i]) visit(x, y, block->cells[i]);
                }
            }
    }
    // Grows with every note and clear that changed what is kept.
    MapGrid::Revision revision() const { return revision_; }
    // Bytes held for the noted cells.
    std::size_t bytes() const {
        std::size_t held = blocks_.capacity() * sizeof(blocks_[0]);
        for (const auto& block : blocks_) held += block ? sizeof(Block) : 0;
        return held;
    }

private:
    static constexpr int kBlocksAcross = (kMapWidth + kBlock - 1) / kBlock;
    static constexpr int kBlocksDown = (kMapHeight + kBlock - 1) / kBlock;
    struct Block {
        std::array<MapCell, kBlock * kBlock> cells;  // by (x % kBlock) * kBlock + y % kBlock
        std::bitset<kBlock * kBlock> noted;
    };
    static std::size_t indexOf(int x, int y) { return std::size_t(x / kBlock) * kBlocksDown + std::size_t(y / kBlock); }

    std::vector<std::unique_ptr<Block>> blocks_;
    MapGrid::Revision revision_ = 0;
};

}  // namespace game
