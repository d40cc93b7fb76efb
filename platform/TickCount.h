#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds of a clock that started long before the process, wrapping at 2^32.
std::uint32_t GetTickCount();

// At least n ms have passed since tick `since` (modulo 2^32, so a stored 0 is long ago).
inline bool TicksElapsed(std::uint32_t now, std::uint32_t since, std::uint32_t n) { return now - since >= n; }

// Tests replace the clock; an empty function restores the real one.
void SetTickSource(std::function<std::uint32_t()> source);

}  // namespace platform
