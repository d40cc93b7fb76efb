#include "game/MapText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace game {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads the groups of one line, [p, end), in a single pass, into row y of the grid. Each token
// reads like atol: white space, a sign, digits, anything else up to the next comma ignored. The
// shape notes how many whole groups the line holds (all of them, also past the 400th) and whether
// a partial group ends it; without a shape the reading stops at the 400th group.
void ParseLine(std::span<MapGrid::Column> columns, int y, const char* p, const char* end, MapTextShape* shape) {
    std::int32_t group[4];
    int filled = 0, x = 0;
    while (p < end) {
        if (*p == ',') {
            ++p;
            continue;
        }
        while (p < end && IsSpace(*p)) ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        std::uint32_t value = 0;  // wraps modulo 2^32 past 32 bits
        for (; p < end && unsigned(*p - '0') < 10u; ++p) value = value * 10u + std::uint32_t(*p - '0');
        while (p < end && *p != ',') ++p;
        group[filled++] = std::int32_t(negative ? 0u - value : value);
        if (filled == 4) {
            filled = 0;
            if (x < kMapWidth) {
                MapCell& cell = columns[std::size_t(x)][std::size_t(y)];
                cell.tileSheet = std::uint8_t(group[0]);
                cell.tileCol = std::uint8_t(group[1]);
                cell.tileRow = std::uint8_t(group[2]);
                cell.blocked = group[3];
            }
            ++x;
            if (x == kMapWidth && !shape) return;
        }
    }
    if (shape) {
        shape->rows[std::size_t(y)].groups = x;
        shape->rows[std::size_t(y)].partialGroup = filled != 0;
    }
}

void ReadLines(MapGrid& grid, std::string_view text, MapTextShape* shape) {
    // Up to every cell of the map: written as one change, not cell by cell.
    const std::span<MapGrid::Column> columns = grid.editColumns();
    const char* p = text.data();
    const char* const end = p + text.size();
    for (int y = 0; y < kMapHeight; ++y) {
        // A line holds at most kMapLineLimit characters before its LF or CR LF.
        const std::size_t rest = std::size_t(end - p);
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', std::min(rest, kMapLineLimit + 2)));
        std::size_t length;
        const char* next = nullptr;  // null: the reading ends after this line
        if (lf) {
            length = std::size_t(lf - p);
            if (length > 0 && p[length - 1] == '\r') --length;
            if (length <= kMapLineLimit)
                next = lf + 1;
            else
                length = kMapLineLimit;  // overlong: cut at the limit
        } else if (rest <= kMapLineLimit) {
            // End of file inside the line: the line is not used.
            if (shape) shape->unterminatedLastLine = rest > 0;
            return;
        } else {
            length = kMapLineLimit;
        }
        if (shape) {
            shape->rowsRead = y + 1;
            shape->rows[std::size_t(y)].cut = !next;
        }
        // The line is a C string: a zero byte ends it early.
        if (const void* zero = std::memchr(p, '\0', length)) length = std::size_t(static_cast<const char*>(zero) - p);
        ParseLine(columns, y, p, p + length, shape);
        if (!next) return;
        p = next;
    }
}

}  // namespace

void ParseMapText(MapGrid& grid, std::string_view text) { ReadLines(grid, text, nullptr); }

MapTextShape ScanMapText(MapGrid& grid, std::string_view text) {
    MapTextShape shape;
    ReadLines(grid, text, &shape);
    return shape;
}

namespace {

char* AppendUnsigned(char* out, std::uint32_t value) {
    char digits[10];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    while (n) *out++ = digits[--n];
    return out;
}

// Decimal text of every byte value, so the writer formats a tile field with one copy.
struct ByteText {
    char chars[4];
    std::uint8_t length;
};
constexpr auto kByteTexts = [] {
    std::array<ByteText, 256> table{};
    for (int v = 0; v < 256; ++v) {
        ByteText& t = table[std::size_t(v)];
        if (v >= 100) t.chars[t.length++] = char('0' + v / 100);
        if (v >= 10) t.chars[t.length++] = char('0' + v / 10 % 10);
        t.chars[t.length++] = char('0' + v % 10);
    }
    return table;
}();

char* AppendByte(char* out, std::uint8_t value) {
    const ByteText& t = kByteTexts[value];
    std::memcpy(out, t.chars, 4);  // the buffer always has room for the spare byte
    return out + t.length;
}

char* AppendSigned(char* out, std::int32_t value) {
    if (value < 0) {
        *out++ = '-';
        return AppendUnsigned(out, 0u - std::uint32_t(value));
    }
    return AppendUnsigned(out, std::uint32_t(value));
}

}  // namespace

std::string FormatMapText(const MapGrid& grid) {
    // Longest group: three 3-digit numbers, a signed 32-bit one, three commas and a separator.
    constexpr std::size_t kLongestGroup = 3 * 3 + 11 + 4;
    std::string text(std::size_t(kMapWidth) * kMapHeight * kLongestGroup + kMapHeight + 1, '\0');
    char* out = text.data();
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            const MapCell& cell = grid.at(x, y);
            if (x != 0 || y != 0) *out++ = ',';
            out = AppendByte(out, cell.tileSheet);
            *out++ = ',';
            out = AppendByte(out, cell.tileCol);
            *out++ = ',';
            out = AppendByte(out, cell.tileRow);
            *out++ = ',';
            if (cell.blocked == 0 || cell.blocked == 1)
                *out++ = char('0' + cell.blocked);
            else
                out = AppendSigned(out, cell.blocked);
        }
        *out++ = '\n';
    }
    *out++ = '\n';
    text.resize(std::size_t(out - text.data()));
    return text;
}

}  // namespace game
