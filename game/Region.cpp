/*
 * Lifts cells out of the grid into a Region, turns regions and stamps into text and back, and puts
 * regions down again through a Stroke. A Region runs column by column while its text runs row by
 * row, so writers and parsers swap the order between them. ParseStampsText hands each stamp's cell
 * lines to ParseRegionText, then lays the mask over the result. Both parsers build their result
 * aside and return it only when the whole text holds.
 */
#include "game/Region.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>

namespace game {

// Counts entries equal to 1, the one nonzero value the code here stores in present.
std::int32_t Region::count() const { return std::int32_t(std::ranges::count(present, std::uint8_t(1))); }

Region CopyRegion(const MapGrid& grid, const Selection& selection) {
    if (selection.empty()) return {};
    const CellRect box = selection.bounds();
    Region region{box.width(), box.height(), {}, {}};
    region.cells.reserve(std::size_t(region.width) * std::size_t(region.height));
    region.present.reserve(region.cells.capacity());
    // The order Region::at relies on, index x * height + y: in a region 3 high, cell (1, 2) is
    // entry 5.
    for (int x = box.left; x <= box.right; ++x) {
        const MapGrid::Column& column = grid.columns()[x];
        for (int y = box.top; y <= box.bottom; ++y) {
            MapCell cell = column[std::size_t(y)];
            cell.objectId = -1;  // objects are the game's, not the map maker's
            region.cells.push_back(cell);
            // An unselected cell still gets its entry, marked 0, so both vectors keep width *
            // height entries.
            region.present.push_back(selection.contains(x, y) ? 1 : 0);
        }
    }
    return region;
}

Region CopyRectangle(const MapGrid& grid, GridPoint a, GridPoint b) {
    Selection rectangle;
    rectangle.apply(CellRect::between(a, b), SelectionMode::Replace);
    if (!IsOnMap(a.x, a.y) && !IsOnMap(b.x, b.y) && rectangle.empty()) return {};
    return CopyRegion(grid, rectangle);
}

std::string RegionText(const Region& region) {
    std::string text;
    text.reserve(std::size_t(region.width) * std::size_t(region.height) * 12);
    for (int y = 0; y < region.height; ++y) {
        for (int x = 0; x < region.width; ++x) {
            const MapCell& c = region.at(x, y);
            if (x) text += ',';
            // A cell with sheet 1, column 2, row 3 and passability 0 becomes "1,2,3,0".
            text += std::to_string(c.tileSheet) + ',' + std::to_string(c.tileCol) + ',' + std::to_string(c.tileRow) + ',' +
                    std::to_string(c.blocked);
        }
        text += '\n';
    }
    return text;
}

RegionRead ParseRegionText(std::string_view text) {
    const auto refused = [](RegionTextProblem problem) { return RegionRead{std::nullopt, problem}; };
    if (text.size() > kRegionTextLimit) return refused(RegionTextProblem::TooLarge);
    std::vector<std::vector<MapCell>> rows;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) {
            // Blank lines only at the end (the map file ends with one).
            if (text.find_first_not_of("\r\n", at) != std::string_view::npos) return refused(RegionTextProblem::RaggedRows);
            break;
        }
        // Tested after the blank-line case, so a text of full height may still end with blank
        // lines.
        if (rows.size() == std::size_t(kMapHeight)) return refused(RegionTextProblem::TooLarge);
        std::vector<std::int64_t> numbers;
        std::size_t p = 0;
        while (true) {
            const bool negative = p < line.size() && line[p] == '-';
            const std::size_t digits = p + (negative ? 1 : 0);
            std::size_t q = digits;
            while (q < line.size() && line[q] >= '0' && line[q] <= '9') ++q;
            // No digits means an empty place, as in "1,,2" or after a trailing comma. Ten digits
            // are enough for any 32-bit number and always fit 64 bits, so the conversion below
            // cannot overflow.
            if (q == digits || q - digits > 10) return refused(q == digits ? RegionTextProblem::NotNumbers : RegionTextProblem::OutOfRange);
            std::int64_t value = 0;
            std::from_chars(line.data() + digits, line.data() + q, value);
            numbers.push_back(negative ? -value : value);
            if (q == line.size()) break;
            if (line[q] != ',') return refused(RegionTextProblem::NotNumbers);
            p = q + 1;
            if (numbers.size() > std::size_t(kMapWidth) * 4) return refused(RegionTextProblem::TooLarge);
        }
        if (numbers.size() % 4 != 0) return refused(RegionTextProblem::PartialGroup);
        if (numbers.size() > std::size_t(kMapWidth) * 4) return refused(RegionTextProblem::TooLarge);
        std::vector<MapCell> row;
        for (std::size_t i = 0; i < numbers.size(); i += 4) {
            // Ranges are settled before the narrowing casts below, which would otherwise wrap: 256
            // would turn into sheet 0.
            const auto byte = [](std::int64_t v) { return v >= 0 && v <= 255; };
            if (!byte(numbers[i]) || !byte(numbers[i + 1]) || !byte(numbers[i + 2]) || numbers[i + 3] < INT32_MIN ||
                numbers[i + 3] > INT32_MAX)
                return refused(RegionTextProblem::OutOfRange);
            row.push_back({std::uint8_t(numbers[i]), std::uint8_t(numbers[i + 1]), std::uint8_t(numbers[i + 2]), -1,
                           std::int32_t(numbers[i + 3])});
        }
        if (!rows.empty() && row.size() != rows.front().size()) return refused(RegionTextProblem::RaggedRows);
        rows.push_back(std::move(row));
    }
    if (rows.empty()) return refused(RegionTextProblem::Empty);
    Region region{int(rows.front().size()), int(rows.size()), {}, {}};
    region.cells.reserve(std::size_t(region.width) * std::size_t(region.height));
    // The rows all have the same length by now, so each column can be gathered by walking down
    // them.
    for (int x = 0; x < region.width; ++x)
        for (int y = 0; y < region.height; ++y) region.cells.push_back(rows[std::size_t(y)][std::size_t(x)]);
    region.present.assign(region.cells.size(), 1);
    return {std::move(region), RegionTextProblem::None};
}

std::string StampsText(const Stamps& stamps) {
    std::string text(kStampsHeader);
    for (int slot = 0; slot < kStampSlots; ++slot) {
        const std::optional<Region>& stamp = stamps[std::size_t(slot)];
        if (!stamp || stamp->empty()) continue;
        text += "stamp " + std::to_string(slot + 1) + ' ' + std::to_string(stamp->width) + ' ' +
                std::to_string(stamp->height) + '\n';
        text += RegionText(*stamp);
        // Which cells it has: a line a row, 1 or 0 a cell.
        for (int y = 0; y < stamp->height; ++y) {
            for (int x = 0; x < stamp->width; ++x) text += stamp->has(x, y) ? '1' : '0';
            text += '\n';
        }
    }
    text += "end\n";
    return text;
}

std::optional<Stamps> ParseStampsText(std::string_view text) {
    if (text.size() > kStampsTextLimit || !text.starts_with(kStampsHeader)) return std::nullopt;
    std::size_t at = kStampsHeader.size();
    const auto nextLine = [&](std::string_view& line) {
        if (at >= text.size()) return false;
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return false;  // every line ends: a cut file is broken
        line = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    Stamps stamps;
    std::string_view line;
    while (nextLine(line)) {
        if (line == "end") return at == text.size() ? std::optional(stamps) : std::nullopt;
        int slot = 0, width = 0, height = 0;
        char trailing = 0;
        // The %c catches anything after the height: "stamp 1 2 3x" gives four matches and is
        // refused. The copy into a string gives sscanf its closing zero.
        if (line.size() > 40 || std::sscanf(std::string(line).c_str(), "stamp %d %d %d%c", &slot, &width, &height, &trailing) != 3)
            return std::nullopt;
        // The slot's range is tested before it indexes the array; a slot already filled means its
        // number came twice, which is refused.
        if (slot < 1 || slot > kStampSlots || stamps[std::size_t(slot - 1)] || width < 1 || height < 1 ||
            width > kMapWidth || height > kMapHeight)
            return std::nullopt;
        const std::size_t start = at;
        // Steps over the cell lines to find where they end, so ParseRegionText gets just these.
        for (int y = 0; y < height; ++y)
            if (!nextLine(line)) return std::nullopt;
        RegionRead read = ParseRegionText(text.substr(start, at - start));
        // ParseRegionText allows blank lines at the end, so a stamp said to be 3 high whose third
        // line is blank comes back 2 high and is refused here.
        if (!read.region || read.region->width != width || read.region->height != height) return std::nullopt;
        for (int y = 0; y < height; ++y) {
            if (!nextLine(line) || line.size() != std::size_t(width) || line.find_first_not_of("01") != std::string_view::npos)
                return std::nullopt;
            // With width 3 and height 2, the third character of the second mask line sets entry 2
            // * 2 + 1 = 5.
            for (int x = 0; x < width; ++x)
                read.region->present[std::size_t(x) * std::size_t(height) + std::size_t(y)] = line[std::size_t(x)] == '1';
        }
        stamps[std::size_t(slot - 1)] = std::move(read.region);
    }
    return std::nullopt;  // no "end": cut short
}

}  // namespace game

#include "game/MapEditing.h"

namespace game {

// A region may hang over an edge: at topLeft (-1, 0) its first column is dropped and its second
// lands in column 0. Cells it lacks leave the map as it was.
void PlaceRegion(MapGrid& grid, Stroke& stroke, const Region& region, GridPoint topLeft) {
    for (int x = 0; x < region.width; ++x)
        for (int y = 0; y < region.height; ++y)
            if (region.has(x, y) && IsOnMap(topLeft.x + x, topLeft.y + y))
                stroke.put(grid, topLeft.x + x, topLeft.y + y, region.at(x, y));
}

void MoveSelectedCells(MapGrid& grid, Stroke& stroke, Selection& selection, int dx, int dy, bool copy) {
    if (selection.empty() || (dx == 0 && dy == 0)) return;
    // Lifted before anything is written, since the old and new places may overlap.
    const Region lifted = CopyRegion(grid, selection);
    const CellRect box = selection.bounds();
    // Clearing comes before placing. Columns 3 and 4 moved right by 1 are both cleared, then 4 and
    // 5 are written, so just column 3 stays default ground; the other order would wipe column 4
    // again.
    if (!copy)
        for (const GridPoint& p : SelectedCells(selection)) stroke.put(grid, p.x, p.y, kDefaultCell);
    PlaceRegion(grid, stroke, lifted, {box.left + dx, box.top + dy});
    // Comes last, as the clearing above needs the cells where they were.
    selection.moveBy(dx, dy);
}

}  // namespace game
