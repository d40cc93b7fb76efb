#pragma once
#include <cstdint>

#include "platform/TickCount.h"

namespace testsupport {

// A hand-driven tick count. It starts well above 0, so that a stored tick of 0 counts as long ago.
struct TestClock {
    std::uint32_t now = 1'000'000;
    TestClock() { platform::SetTickSource([this] { return now; }); }
    ~TestClock() { platform::SetTickSource({}); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;
    void Advance(std::uint32_t ms) { now += ms; }
};

}  // namespace testsupport
