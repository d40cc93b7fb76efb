// How long a pad's press takes to reach the game: from the moment the pad's button goes down (SDL's
// virtual pad in this process) to GamePads' pressed signal, which the windows turn into the game's
// key call in the same call. The presses fall at random moments, with the real event loop running:
// for a pad whose device says when it changes, and beside it for one read on the timer alone, whose
// limit is the polling interval.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "SummaryReporter.h"
#include "platform/GamePads.h"
#include "tests/support/VirtualPad.h"

namespace {

using Kind = testsupport::VirtualPad::Kind;
std::map<Kind, std::vector<double>> latenciesMs;

void BM_PadPressToKeyCall(benchmark::State& state) {
    const Kind kind = Kind(state.range(0));
    state.SetLabel(kind == Kind::LikeADevice ? "device watched" : "read on the timer");
    platform::GamePads pads;
    if (!pads.available()) return state.SkipWithError("SDL's game controllers cannot be started here");
    testsupport::VirtualPad pad(kind);
    pads.poll();
    if (pads.connected() != 1) return state.SkipWithError("the virtual pad was not taken up");

    std::mt19937 random(7);
    std::uniform_int_distribution<int> phase(0, platform::GamePads::kPollMs * 4);
    QEventLoop loop;
    QElapsedTimer clock;
    bool down = false;
    QObject::connect(&pads, &platform::GamePads::pressed, &loop, [&] {
        if (down) loop.quit();
    });
    QObject::connect(&pads, &platform::GamePads::released, &loop, [&] {
        if (!down) loop.quit();
    });
    for (auto _ : state) {
        // Somewhere in the timer's period: the press is made from the event loop, as a pad's is seen.
        QTimer::singleShot(phase(random), Qt::PreciseTimer, &loop, [&] {
            down = true;
            pad.button(SDL_CONTROLLER_BUTTON_A, true);
            clock.start();
        });
        loop.exec();
        const double ms = clock.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000);
        latenciesMs[kind].push_back(ms);
        down = false;
        pad.button(SDL_CONTROLLER_BUTTON_A, false);
        loop.exec();
    }
}

// One reading of one connected pad, untouched: what each tick of the polling timer costs beside the
// event loop's wake-up.
void BM_PollOnePad(benchmark::State& state) {
    platform::GamePads pads;
    if (!pads.available()) return state.SkipWithError("SDL's game controllers cannot be started here");
    testsupport::VirtualPad pad;
    pads.poll();
    for (auto _ : state) pads.poll();
}

BENCHMARK(BM_PollOnePad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PadPressToKeyCall)
    ->Arg(int(Kind::LikeADevice))
    ->Arg(int(Kind::Silent))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace

void PrintSummary(const SummaryReporter& r) {
    constexpr double kTargetMs = 16;
    std::printf("\nA pad's press to the game's key call, presses at random moments (target: at most one polling "
                "interval, %d ms, and at most %.0f ms):\n",
                platform::GamePads::kPollMs, kTargetMs);
    for (const Kind kind : {Kind::LikeADevice, Kind::Silent}) {
        const char* title = kind == Kind::LikeADevice ? "device watched:" : "read on the timer:";
        const std::string name = "BM_PadPressToKeyCall/" + std::to_string(int(kind)) + "/iterations:200/manual_time";
        std::vector<double>& ms = latenciesMs[kind];
        if (std::isnan(r.time(name)) || ms.empty()) {
            std::printf("  %-17s NO FIGURE: NOT MEASURED\n", title);
            continue;
        }
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double one : ms) sum += one;
        const double worst = ms.back(), median = ms[ms.size() / 2];
        const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        std::printf("  %-17s %zu presses: mean %.2f ms, median %.2f ms, 99th percentile %.2f ms, worst %.2f ms "
                    "(%.2fx the interval): %s\n",
                    title, ms.size(), sum / ms.size(), median, p99, worst, worst / platform::GamePads::kPollMs,
                    Verdict(worst, kTargetMs));
    }
    std::printf("One reading of a connected, untouched pad: %s us\n", Shown(r.time("BM_PollOnePad"), 2).c_str());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv, PrintSummary);
}
