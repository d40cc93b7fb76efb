// The map file's text, both ways; plain C++ so the fuzzer builds it alone.
#include <cstdint>

#include "game/MapFile.h"

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atol on [p, end): white space, a sign, digits; wraps modulo 2^32 past 32 bits.
std::int32_t ParseNumber(const char* p, const char* end) {
    while (p < end && IsSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::uint32_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) value = value * 10u + std::uint32_t(*p - '0');
    return std::int32_t(negative ? 0u - value : value);
}

void ParseLine(MapGrid& grid, int y, const char* p, const char* end) {
    std::int32_t group[4];
    int filled = 0, x = 0;
    while (p < end && x < kMapWidth) {
        if (*p == ',') {
            ++p;
            continue;
        }
        const char* tokenEnd = p;
        while (tokenEnd < end && *tokenEnd != ',') ++tokenEnd;
        group[filled++] = ParseNumber(p, tokenEnd);
        p = tokenEnd;
        if (filled == 4) {
            MapCell& cell = grid[x++][y];
            cell.tileSheet = std::uint8_t(group[0]);
            cell.tileCol = std::uint8_t(group[1]);
            cell.tileRow = std::uint8_t(group[2]);
            cell.blocked = group[3];
            filled = 0;
        }
    }
}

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

char* AppendSigned(char* out, std::int32_t value) {
    if (value < 0) {
        *out++ = '-';
        return AppendUnsigned(out, 0u - std::uint32_t(value));
    }
    return AppendUnsigned(out, std::uint32_t(value));
}

}  // namespace

void ParseMapText(MapGrid& grid, std::string_view text) {
    const char* const end = text.data() + text.size();
    const char* next = text.data();
    for (int y = 0; y < kMapHeight; ++y) {
        const char* const lineStart = next;
        const char* p = lineStart;
        bool truncated = false;
        while (true) {
            if (p == end) return;  // end of file inside the line: the line is not used
            if (*p == '\n') {
                next = p + 1;
                break;
            }
            if (*p == '\r' && p + 1 < end && p[1] == '\n') {
                next = p + 2;
                break;
            }
            if (std::size_t(p - lineStart) == kMapLineLimit) {
                truncated = true;
                break;
            }
            ++p;
        }
        // The line is a C string: a zero byte ends it early.
        const char* lineEnd = lineStart;
        while (lineEnd < p && *lineEnd != '\0') ++lineEnd;
        ParseLine(grid, y, lineStart, lineEnd);
        if (truncated) return;  // an overlong line ends the reading
    }
}

std::string FormatMapText(const MapGrid& grid) {
    // Longest group: three 3-digit numbers, a signed 32-bit one, three commas and a separator.
    constexpr std::size_t kLongestGroup = 3 * 3 + 11 + 4;
    std::string text(std::size_t(kMapWidth) * kMapHeight * kLongestGroup + kMapHeight + 1, '\0');
    char* out = text.data();
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            const MapCell& cell = grid[x][y];
            if (x != 0 || y != 0) *out++ = ',';
            out = AppendUnsigned(out, cell.tileSheet);
            *out++ = ',';
            out = AppendUnsigned(out, cell.tileCol);
            *out++ = ',';
            out = AppendUnsigned(out, cell.tileRow);
            *out++ = ',';
            out = AppendSigned(out, cell.blocked);
        }
        *out++ = '\n';
    }
    *out++ = '\n';
    text.resize(std::size_t(out - text.data()));
    return text;
}
