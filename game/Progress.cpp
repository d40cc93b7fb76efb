/*
 * Turns a run of play into lines of numbers and back. Saving goes through ProgressTaker, which
 * keeps its own copy of the grid's object ids up to date and hands out snapshots, and
 * ProgressText, which spells a snapshot without touching the world. Loading goes through
 * ParseProgress, which returns a filled Progress only when the whole text holds, and then
 * ApplyProgress, which does not check the cells again. The writer's spacing and line order must
 * match what the parser expects.
 */
#include "game/Progress.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <limits>
#include <optional>
#include <utility>

#include "game/Character.h"
#include "game/ObjectKind.h"
#include "game/World.h"

namespace game {

namespace {

constexpr std::string_view kStamp = "TinyBrambleProgress";

// The kept text, line by line, each line's words as whole numbers.
class Lines {
public:
    // Holds only a view: the text must outlive this object and each line taken from it.
    explicit Lines(std::string_view text) : text_(text) {}
    bool atEnd() const { return text_.empty(); }
    // The next line, without its end.
    std::optional<std::string_view> next() {
        if (text_.empty()) return std::nullopt;
        const std::size_t end = text_.find('\n');
        const std::string_view line = text_.substr(0, end);
        // A last line without a line end is still returned, and an empty line between two ends
        // comes back as an empty view, not as nullopt.
        text_ = end == std::string_view::npos ? std::string_view() : text_.substr(end + 1);
        return line;
    }

private:
    std::string_view text_;
};

// "name n1 n2 ...": the numbers after `name` (none: the line is numbers alone), one space before
// each but a line's first, exactly `count` (at most three) of them, each within [low, high].
using Numbers3 = std::array<long long, 3>;
std::optional<Numbers3> Numbers(std::string_view line, std::string_view name, int count, long long low, long long high) {
    // Only a prefix is compared here; "kindly 1" passes for "kind" and is refused below, where a
    // space must follow the name.
    if (line.substr(0, name.size()) != name) return std::nullopt;
    line.remove_prefix(name.size());
    Numbers3 numbers{};
    int found = 0;
    while (!line.empty()) {
        if (found == count) return std::nullopt;
        if (!name.empty() || found > 0) {
            if (line.front() != ' ') return std::nullopt;
            line.remove_prefix(1);
        }
        long long value = 0;
        // from_chars skips no blanks and reports overflow, so a double space or a number too long
        // for long long is refused. In "12x" it stops after 12, and the x then fails the test for
        // a space on the next round.
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || value < low || value > high) return std::nullopt;
        numbers[std::size_t(found++)] = value;
        line.remove_prefix(std::size_t(end - line.data()));
    }
    if (found != count) return std::nullopt;
    return numbers;
}

}  // namespace

std::string ProgressText(const Progress& p) {
    // Spelt straight into room made once: a save of many objects costs no allocation a number.
    std::string text(128 + p.objects.size() * 3 * 21, '\0');
    // Each object line has three numbers, and 21 bytes a number cover the 20 characters of the
    // longest long long and one separator, a space or the line end.
    char* out = text.data();
    char* const end = out + text.size();
    const auto line = [&](std::string_view name, std::initializer_list<long long> numbers) {
        out = std::copy(name.begin(), name.end(), out);
        // A nameless line starts with its first number and no space, as Numbers reads it: "8 6 0".
        bool first = name.empty();
        for (const long long n : numbers) {
            if (!std::exchange(first, false)) *out++ = ' ';
            out = std::to_chars(out, end, n).ptr;
        }
        *out++ = '\n';
    };
    line(kStamp, {kProgressVersion});
    line("kind", {p.kind});
    line("cell", {p.cellX, p.cellY});
    line("facing", {p.facing});
    line("collected", {p.collected});
    line("objects", {(long long)p.objects.size()});
    for (const PlacedObject& o : p.objects) line("", {o.x, o.y, o.objectId});
    text.resize(std::size_t(out - text.data()));
    return text;
}

ProgressRead ParseProgress(std::string_view text) {
    if (text.size() > kMaxProgressBytes) return {ProgressProblem::TooLarge, {}};
    Lines lines(text);
    const std::optional<std::string_view> first = lines.next();
    if (!first || first->substr(0, kStamp.size()) != kStamp) return {ProgressProblem::NotProgress, {}};
    const auto version = Numbers(*first, kStamp, 1, 0, std::numeric_limits<int>::max());
    if (!version) return {ProgressProblem::Malformed, {}};
    // The version is judged before anything after the first line, so a newer layout is reported as
    // newer and not as malformed.
    if ((*version)[0] > kProgressVersion) return {ProgressProblem::NewerVersion, {}};
    if ((*version)[0] != kProgressVersion) return {ProgressProblem::OtherVersion, {}};
    // Without this test a cut inside the last number could pass: "5 4 12" cut to "5 4 1" is still
    // three valid numbers. back() has a character to read, since a first line was found.
    if (text.back() != '\n') return {ProgressProblem::CutShort, {}};  // every line is written whole

    ProgressRead read;
    Progress& p = read.progress;
    const struct {
        std::string_view name;
        int count;
        long long low, high;
    } fields[] = {{"kind", 1, 0, 3},
                  {"cell", 2, 0, kMapWidth - 1},
                  {"facing", 1, 0, 3},
                  {"collected", 1, 0, std::numeric_limits<std::int32_t>::max()},
                  {"objects", 1, 0, kMapWidth * kMapHeight}};
    Numbers3 values[std::size(fields)];
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) return {ProgressProblem::CutShort, {}};
        const auto numbers = Numbers(*line, fields[i].name, fields[i].count, fields[i].low, fields[i].high);
        if (!numbers) return {ProgressProblem::Malformed, {}};
        values[i] = *numbers;
    }
    // The table gives both cell numbers the column's limit, so the row is held to its own here.
    if (values[1][1] >= kMapHeight) return {ProgressProblem::Malformed, {}};
    p.kind = int(values[0][0]);
    p.cellX = int(values[1][0]);
    p.cellY = int(values[1][1]);
    p.facing = int(values[2][0]);
    p.collected = std::int32_t(values[3][0]);
    const std::size_t objects = std::size_t(values[4][0]);
    // The count was limited to the number of cells on the map, so a wrong number in the text
    // cannot ask for more room than that.
    p.objects.reserve(objects);
    for (std::size_t i = 0; i < objects; ++i) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) return {ProgressProblem::CutShort, {}};
        // One range serves all three numbers, so it takes the larger of the column and kind
        // limits; the next test narrows the row and the object kind. Two lines for the same cell
        // are accepted.
        const auto o = Numbers(*line, "", 3, 0, std::max(kMapWidth, kObjectKinds) - 1);
        if (!o || (*o)[1] >= kMapHeight || (*o)[2] >= kObjectKinds) return {ProgressProblem::Malformed, {}};
        p.objects.push_back({int((*o)[0]), int((*o)[1]), int((*o)[2])});
    }
    // Lines beyond the announced count make the whole text malformed; they are not ignored.
    if (!lines.atEnd()) return {ProgressProblem::Malformed, {}};
    return read;
}

// The kind is left at 0, since it is not read from the world here.
Progress ProgressOf(const World& world) {
    const Character& player = world.characters[kPlayer];
    Progress p{0, player.cellX, player.cellY, player.facing, player.collected, {}};
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y)
            if (const int id = world.grid.at(x, y).objectId; id >= 0) p.objects.push_back({x, y, id});
    return p;
}

void TakeObjects(const MapGrid& grid, ObjectLayer& layer) {
    constexpr std::size_t kCells = std::size_t(kMapWidth) * kMapHeight;
    // The loop below moves four cells at a time and stops only on meeting end() exactly.
    static_assert(kCells % 4 == 0);
    layer.resize(kCells);
    std::int16_t* out = layer.data();
    // Four cells a step: the loads of one do not wait on the stores of the last (twice as fast).
    for (const MapCell* cell = grid.begin(); cell != grid.end(); cell += 4, out += 4) {
        out[0] = cell[0].objectId;
        out[1] = cell[1].objectId;
        out[2] = cell[2].objectId;
        out[3] = cell[3].objectId;
    }
}

std::string ProgressText(const ProgressSnapshot& snapshot) {
    Progress p = snapshot.player;
    p.objects.clear();
    const ObjectLayer& layer = *snapshot.objects;
    // Undoes the layer's order, column after column: with 400 rows, index 805 is column 2, row 5.
    for (std::size_t i = 0; i < layer.size(); ++i)
        if (layer[i] >= 0) p.objects.push_back({int(i / kMapHeight), int(i % kMapHeight), layer[i]});
    return ProgressText(p);
}

void ProgressTaker::follow(const MapGrid& grid) {
    // A different grid, or one that gives no list of changes since seen_, has all its objects
    // copied again; otherwise only the listed cells are compared.
    const auto written = followed_ == &grid ? grid.changesSince(seen_) : std::nullopt;
    if (!written) {
        TakeObjects(grid, objects_);
        changed_ = true;
    } else {
        for (const GridPoint& p : *written) {
            std::int16_t& kept = objects_[std::size_t(p.x) * kMapHeight + std::size_t(p.y)];
            const std::int16_t now = grid.at(p.x, p.y).objectId;
            // The flag gathers over several calls and is cleared only by take, so a change
            // followed earlier is not lost. A cell rewritten with the same object does not set it.
            changed_ |= kept != now;
            kept = now;
        }
    }
    followed_ = &grid;
    seen_ = grid.revision();
}

ProgressSnapshot ProgressTaker::take(const World& world, int kind, const ProgressSnapshot* last) {
    follow(world.grid);
    const Character& player = world.characters[kPlayer];
    const Progress fields{kind, player.cellX, player.cellY, player.facing, player.collected, {}};
    // changed_ counts from the last take only, so this shortcut holds only if `last` carries the
    // very layer handed out then. An older snapshot goes on to the full comparison below.
    if (last && !changed_ && last->objects == taken_) return {fields, taken_};  // the objects stand
    // A layer no snapshot holds any longer (two take turns while the writer reads one); a new one
    // when there is none.
    auto free = std::ranges::find_if(layers_, [](const auto& layer) { return layer.use_count() == 1; });
    // taken_ holds a reference too, so the layer handed out last is not picked for overwriting,
    // even if its snapshot is gone.
    if (free == layers_.end()) free = layers_.insert(layers_.end(), std::make_shared<ObjectLayer>());
    **free = objects_;
    ProgressSnapshot snapshot{fields, *free};
    if (last && *last->objects == objects_) snapshot.objects = last->objects;  // unchanged: the layer stays free
    taken_ = snapshot.objects;
    changed_ = false;
    return snapshot;
}

namespace {

// The cell nearest `from` (in steps through the map) that is not blocked; `from` when none is.
GridPoint NearestOpenCell(const MapGrid& grid, GridPoint from) {
    if (!IsBlocked(grid.at(from.x, from.y))) return from;
    std::vector<bool> seen(std::size_t(kMapWidth) * kMapHeight, false);
    std::deque<GridPoint> queue{from};
    seen[std::size_t(from.y) * kMapWidth + std::size_t(from.x)] = true;
    while (!queue.empty()) {
        const GridPoint at = queue.front();
        queue.pop_front();
        // A breadth-first search: cells leave the queue in order of distance, so the first open
        // one is the nearest. Blocked cells are searched through as well, so the result may lie
        // behind a wall.
        if (!IsBlocked(grid.at(at.x, at.y))) return at;
        for (const GridPoint step : {GridPoint{1, 0}, GridPoint{-1, 0}, GridPoint{0, 1}, GridPoint{0, -1}}) {
            const GridPoint next{at.x + step.x, at.y + step.y};
            if (!IsOnMap(next.x, next.y)) continue;
            // vector<bool> yields a proxy, not a bool&; auto&& binds to it, and assigning through
            // it sets the bit. Marking at queueing lets a cell enter the queue once.
            if (auto&& was = seen[std::size_t(next.y) * kMapWidth + std::size_t(next.x)]; !was) {
                was = true;
                queue.push_back(next);
            }
        }
    }
    return from;
}

}  // namespace

// Expects cells on the map, as ParseProgress ensures. The kind is not applied here. The kept text
// says nothing of blocked cells, so the player's cell may be blocked on this grid and is moved to
// an open one if there is one.
void ApplyProgress(World& world, const Progress& p) {
    Character& player = world.characters[kPlayer];
    const GridPoint stand = NearestOpenCell(world.grid, {p.cellX, p.cellY});
    player.cellX = stand.x;
    player.cellY = stand.y;
    player.facing = p.facing;
    player.animIndex = p.facing;  // the sprite is drawn from the animation of its facing
    player.collected = p.collected;
    // Every object is cleared first, so those already on the grid, the start objects included, do
    // not mix with the kept ones. Where two entries name one cell, the later stands.
    world.grid.editEvery([](MapCell& cell) { cell.objectId = -1; });
    for (const PlacedObject& o : p.objects) world.grid.edit(o.x, o.y).objectId = std::int16_t(o.objectId);
}

}  // namespace game
