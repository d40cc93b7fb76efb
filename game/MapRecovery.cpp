/*
 * Turns paint that differs from the saved map into a byte string and back again. RecoveryBytes
 * writes a header, a map line, a cell count, fixed-size records and a closing hash; Parse accepts
 * that layout whole or not at all, so the two must change together. LoadRecovery runs Parse on the
 * file's bytes and fills in the painting only when Parse succeeds.
 */
#include "game/MapRecovery.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view kHeader = "TinyBramble painting 1\n";
// x and y take 2 bytes each, the three tile fields 1 each and blocked 4: 4 + 3 + 4 = 11.
constexpr std::size_t kCellBytes = 11;
constexpr std::size_t kHashLength = 64;  // HashOf, in hex
constexpr std::size_t kReadLimit = 4u << 20;  // every cell of the map, with room to spare

// Lowest byte first, whatever the machine's own order: 400 in 2 bytes is 0x90, 0x01.
void PutNumber(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

std::uint32_t NumberAt(std::string_view in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    // Without the uint8_t step, a char holding 0x90 could be negative and fill the higher bits
    // with ones.
    for (int i = 0; i < bytes; ++i) value |= std::uint32_t(std::uint8_t(in[at + std::size_t(i)])) << (8 * i);
    return value;
}

bool IsHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The painting in `bytes`, or none when they are not a whole kept painting.
std::optional<KeptPainting> Parse(std::string_view bytes) {
    if (!bytes.starts_with(kHeader)) return std::nullopt;
    std::string_view rest = bytes.substr(kHeader.size());
    // Takes the value of the next line if it starts with key, and moves rest past that line only
    // then. The keys hold no newline, so end cannot fall short of key.size().
    const auto line = [&](std::string_view key) -> std::optional<std::string_view> {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos || !rest.starts_with(key)) return std::nullopt;
        const std::string_view value = rest.substr(key.size(), end - key.size());
        rest.remove_prefix(end + 1);
        return value;
    };
    KeptPainting painting;
    const auto map = line("map ");
    if (!map || !(*map == "none" || (map->size() == kHashLength && IsHex(*map)))) return std::nullopt;
    if (*map != "none") painting.mapHash = std::string(*map);
    const auto count = line("cells ");
    std::size_t cells = 0;
    // The number must reach exactly to the line's end, so "12x" is refused; the cap keeps the
    // multiplication below from overflowing.
    if (!count || count->empty() ||
        std::from_chars(count->data(), count->data() + count->size(), cells).ptr != count->data() + count->size() ||
        cells > std::size_t(kMapWidth) * kMapHeight)
        return std::nullopt;
    const std::size_t body = bytes.size() - rest.size();
    const std::size_t checked = body + cells * kCellBytes;
    constexpr std::size_t kCheckLineBytes = sizeof("check ") - 1 + kHashLength + 1;
    // The exact size, for 2 cells 22 bytes of records plus the check line, keeps the record reads
    // below inside bytes.
    if (bytes.size() != checked + kCheckLineBytes) return std::nullopt;
    if (bytes.substr(checked) != "check " + platform::HashOf(bytes.substr(0, checked)) + "\n") return std::nullopt;
    painting.cells.reserve(cells);
    for (std::size_t i = 0, at = body; i < cells; ++i, at += kCellBytes) {
        CellChange c;
        c.x = int(NumberAt(bytes, at, 2));
        c.y = int(NumberAt(bytes, at + 2, 2));
        if (!IsOnMap(c.x, c.y)) return std::nullopt;
        c.after.tileSheet = std::uint8_t(bytes[at + 4]);
        c.after.tileCol = std::uint8_t(bytes[at + 5]);
        c.after.tileRow = std::uint8_t(bytes[at + 6]);
        c.after.objectId = -1;
        c.after.blocked = std::int32_t(NumberAt(bytes, at + 7, 4));
        painting.cells.push_back(c);
    }
    return painting;
}

}  // namespace

std::string RecoveryPathFor(const std::string& mapPath) { return mapPath + ".recovery"; }

std::vector<CellChange> UnsavedCells(const MapGrid& now, const SavedPaint& saved) {
    std::vector<CellChange> cells;
    saved.forEachNoted([&](int x, int y, const MapCell& was) {
        // A noted cell that was painted back to its saved look is left out.
        if (!SamePaint(now.at(x, y), was)) cells.push_back({x, y, was, now.at(x, y)});
    });
    return cells;
}

std::string RecoveryBytes(const KeptPainting& painting) {
    std::string out(kHeader);
    out += "map " + (painting.mapHash.empty() ? std::string("none") : painting.mapHash) + "\n";
    out += "cells " + std::to_string(painting.cells.size()) + "\n";
    out.reserve(out.size() + painting.cells.size() * kCellBytes + kHashLength + 8);
    for (const CellChange& c : painting.cells) {
        PutNumber(out, std::uint32_t(c.x), 2);
        PutNumber(out, std::uint32_t(c.y), 2);
        out += char(c.after.tileSheet);
        out += char(c.after.tileCol);
        out += char(c.after.tileRow);
        PutNumber(out, std::uint32_t(c.after.blocked), 4);
    }
    // The hash covers out as it stands before this line is appended, the same range Parse hashes.
    out += "check " + platform::HashOf(out) + "\n";
    return out;
}

RecoveryLoad LoadRecovery(const std::string& path) {
    RecoveryLoad load;
    // Assigns only the KeptLoad part, so the painting the callback stored in load survives.
    static_cast<platform::KeptLoad&>(load) = platform::LoadKept(path, kReadLimit, [&](std::string_view bytes) {
        std::optional<KeptPainting> painting = bytes.size() <= kReadLimit ? Parse(bytes) : std::nullopt;
        if (!painting) return platform::Verdict::SetAside;
        load.painting = std::move(*painting);
        return platform::Verdict::Take;
    });
    return load;
}

}  // namespace game
