#pragma once
// A player's progress on a world, kept between runs beside the map: where the player stands and
// faces, the character, the coins picked up, and the objects on the map as the player left them.
// A small text file of its own, stamped with its version; the map file is never touched for it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MapGrid;
struct World;

inline constexpr int kProgressVersion = 1;
// No progress is larger: every cell of the map holding an object takes about 12 bytes.
inline constexpr std::size_t kMaxProgressBytes = 4u << 20;

struct PlacedObject {
    int x = 0, y = 0, objectId = 0;
    friend bool operator==(const PlacedObject&, const PlacedObject&) = default;
};

struct Progress {
    int kind = 0;  // the character, 0..3
    int cellX = 0, cellY = 0;
    int facing = 0;  // 0..3
    std::int32_t collected = 0;  // 0..INT32_MAX: a count at the top stays there (Actions.cpp)
    std::vector<PlacedObject> objects;  // every cell of the map that holds one
    friend bool operator==(const Progress&, const Progress&) = default;
};

// Why kept bytes are no progress the game can take.
enum class ProgressProblem {
    None,
    NotProgress,   // not a progress file at all (no stamp: garbage, another file)
    CutShort,      // stamped, but its lines end early
    Malformed,     // a line that does not say what it must, or a number out of its range
    NewerVersion,  // written by a newer game: kept as it is, never written over
    OtherVersion,  // an older version this game does not read
    TooLarge,      // more than kMaxProgressBytes
};

struct ProgressRead {
    ProgressProblem problem = ProgressProblem::None;
    Progress progress;  // when the problem is None
};

// The kept text of `progress`.
std::string ProgressText(const Progress& progress);
// Reads kept text, checking every line and number.
ProgressRead ParseProgress(std::string_view text);

// The player's progress on `world` now.
Progress ProgressOf(const World& world);
// Every cell's object (-1: none), column by column as the grid holds them.
using ObjectLayer = std::vector<std::int16_t>;

// The progress as the game takes it while it plays: the player, and the objects as one layer,
// taken in a single pass over the grid; made into text (ProgressText) on the writer's thread.
struct ProgressSnapshot {
    Progress player;                             // without its objects
    std::shared_ptr<const ObjectLayer> objects;  // never null
    friend bool operator==(const ProgressSnapshot& a, const ProgressSnapshot& b) {
        return a.player == b.player && (a.objects == b.objects || *a.objects == *b.objects);
    }
};
// The objects of `grid` into `layer` (made the size of the map).
void TakeObjects(const MapGrid& grid, ObjectLayer& layer);
// The kept text of a snapshot: as ProgressText of the progress it stands for.
std::string ProgressText(const ProgressSnapshot& snapshot);

// Takes snapshots one after another, cheaply. It keeps a copy of the grid's objects of its own,
// brought up to date from the cells the grid notes as written (follow: call it often, each frame,
// and it costs what was written since); a snapshot copies it into a layer that is used again once
// nothing else holds it, so a keep neither looks at the whole map nor allocates. When the grid
// noted too much to tell (a whole-map write), the taker looks at every cell once.
class ProgressTaker {
public:
    void follow(const MapGrid& grid);
    // The progress on `world` now, played as `kind` (following its grid first). Equal to `last`,
    // it shares last's layer.
    ProgressSnapshot take(const World& world, int kind, const ProgressSnapshot* last);

private:
    ObjectLayer objects_;              // the grid's objects as last followed
    const MapGrid* followed_ = nullptr;
    std::uint64_t seen_ = 0;           // the grid's revision then
    bool changed_ = true;              // objects_ changed since `taken_` was taken
    std::vector<std::shared_ptr<ObjectLayer>> layers_;  // the taker's; those only it holds are free
    std::shared_ptr<const ObjectLayer> taken_;          // the last snapshot's objects
};

// Puts the player where `progress` says (or, where the world has changed since and that cell is
// blocked, on the nearest cell the player can stand on), facing as it says, with its coins, and
// the objects where it says, in place of those on the map. The character's kind is the login's.
void ApplyProgress(World& world, const Progress& progress);

}  // namespace game
