#pragma once
#include <cstdint>

#include "platform/Clock.h"

namespace testsupport {

// A hand-driven tick count for what reads a platform::Clock. It starts well above 0, so that a
// stored tick of 0 counts as long ago.
struct TestClock {
    std::uint32_t now = 1'000'000;
    void advance(std::uint32_t ms) { now += ms; }
    platform::Clock source() {
        return [this] { return now; };
    }
};

}  // namespace testsupport
