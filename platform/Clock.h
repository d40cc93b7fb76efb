#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds of the system's monotonic clock, which started long before the process (at boot),
// wrapping at 2^32.
std::uint32_t MillisecondsSinceBoot();

// At least n ms have passed since tick `since` (modulo 2^32, so a stored 0 is long ago).
inline bool TicksElapsed(std::uint32_t now, std::uint32_t since, std::uint32_t n) { return now - since >= n; }

// Where a loop reads the time: MillisecondsSinceBoot in the game, a hand-driven clock in tests.
using Clock = std::function<std::uint32_t()>;

}  // namespace platform
