/*
 * Supplies a wrapping 32-bit millisecond count from the monotonic clock, or from a replacement
 * function while one is set.
 */
#include "platform/TickCount.h"

#include <ctime>

namespace platform {

namespace {
std::function<std::uint32_t()>& Source() {
    static std::function<std::uint32_t()> source;
    return source;
}
}  // namespace

std::uint32_t GetTickCount() {
    if (auto& source = Source()) return source();
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const std::uint64_t ms = std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1'000'000u;
    // Keeps the low 32 bits, so 4294967296 ms (about 49.7 days) reads as 0.
    return std::uint32_t(ms);
}

void SetTickSource(std::function<std::uint32_t()> source) { Source() = std::move(source); }

}  // namespace platform
