/*
 * Joins monotonic seconds and nanoseconds in 64 bits, then keeps the low 32 bits of milliseconds.
 */
#include "platform/Clock.h"

#include <ctime>

namespace platform {

std::uint32_t MillisecondsSinceBoot() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const std::uint64_t ms = std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1'000'000u;
    return std::uint32_t(ms);
}

}  // namespace platform
