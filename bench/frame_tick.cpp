// One frame of the view: the composition of a busy scene, the texture refresh and the whole
// frame tick, each beside the plain copy of the same bytes measured in the same run.
// The OpenGL parts need an X display: run under xvfb-run -a -s "-screen 0 1280x1024x24".
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/Big5.h"
#include "platform/Fonts.h"
#include "platform/Clock.h"
#include "tests/support/TestClock.h"
#include "tests/view/ViewFixtures.h"
#include "view/FrameLoop.h"
#include "view/ViewPanel.h"

using namespace view;

using namespace game;

namespace {

using viewtest::ViewWorld;

constexpr std::size_t kViewBytes = 384 * 288 * 3;       // the view at 24 bits per pixel
constexpr std::size_t kTextureBytes = 512 * 512 * 3;    // one upload

// 192 varied tiles, objects in a dozen cells, ten named characters that are all due on every
// composition (the clock moves 100 ms per composition), eight chat lines with Chinese text.
void MakeBusy(ViewWorld& v) {
    World& w = v.W();
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y)
            w.grid.at(x, y) = {0, std::uint8_t(x % 4 + 1), std::uint8_t(y % 4 + 1), -1, 0};
    const int objectCells[12][2] = {{1, 1}, {3, 1}, {5, 2}, {7, 3}, {9, 1}, {11, 4},
                                    {13, 2}, {2, 7}, {4, 9}, {6, 10}, {12, 8}, {14, 11}};
    for (int i = 0; i < 12; ++i) w.grid.at(objectCells[i][0], objectCells[i][1]).objectId = std::int16_t(i % 2);
    const char* names[10] = {"勇者小明", "村長", "Alice", "商人阿福", "Bob", "守衛", "小花", "Carol", "旅人", "Dave"};
    const int slotOf[10] = {0, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    for (int i = 0; i < 10; ++i) {
        Character& c = v.AddCharacter(slotOf[i], i == 0 ? 8 : 1 + i, i == 0 ? 6 : 2 + (i % 5) * 2);
        const std::string big5 = platform::Utf8ToBig5(names[i]);
        std::memcpy(c.name, big5.data(), std::min(big5.size(), sizeof c.name - 1));
        c.anims[2].playing = i % 2;
    }
    const char* chat[8] = {"勇者小明 說: 大家好!", "Alice says: hello there", "村長 說: 歡迎來到小鎮",
                           "Bob: where is the shop?", "商人阿福 說: 這裡這裡", "守衛 說: 請小心",
                           "小花: ^_^", "Carol: bye"};
    for (const char* line : chat) w.chatLog.push_back(platform::Utf8ToBig5(line));
}

void BM_ComposeScene(benchmark::State& state) {
    testsupport::TestClock clock;
    ViewWorld v(clock);
    MakeBusy(v);
    for (auto _ : state) {
        clock.Advance(100);
        v.Compose();
    }
    benchmark::DoNotOptimize(v.scene.Pixel(100, 100));
}

// The peer: a plain copy of the view's bytes.
void BM_CopyViewBytes(benchmark::State& state) {
    std::vector<std::uint8_t> from(kViewBytes, 7), to(kViewBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kViewBytes);
        benchmark::ClobberMemory();
    }
}

// A shown panel in a window, as the game has it.
struct PanelWindow {
    QWidget window;
    ViewPanel* panel = new ViewPanel(&window);
    PanelWindow() {
        window.resize(982, 660);
        panel->setGeometry(5, 140, 512, 512);
        panel->SetupGL();
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }
};

PanelWindow* Panel() {
    // Without an X display there is no OpenGL context, and the panel stays not ready.
    static PanelWindow* shown = new PanelWindow;  // lives to the end of the program
    return shown->panel->IsGLReady() ? shown : nullptr;
}

void BM_RefreshTexture(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    for (auto _ : state) {
        p->panel->RefreshTexture();
        glFinish();  // count the upload itself, not only its queueing
    }
}

// The two halves of the refresh: the reordering copy alone ...
void BM_ReorderCopyOnly(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    TextureBuffer copy;
    for (auto _ : state) CopySceneForTexture(*p->panel->GetSceneBitmap(), copy);
}

// The peer: a plain copy of the upload's bytes.
void BM_Memcpy786432(benchmark::State& state) {
    std::vector<std::uint8_t> from(kTextureBytes, 7), to(kTextureBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kTextureBytes);
        benchmark::ClobberMemory();
    }
}

// Whole ticks of the 90 ms timer: compose + refresh + render into the panel's framebuffer object
// and read the frame back; msBetweenTicks 0 gives render-only ticks.
void FrameTicks(benchmark::State& state, std::uint32_t msBetweenTicks) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    testsupport::TestClock clock;
    ViewWorld v(clock);
    MakeBusy(v);
    FrameLoop loop;
    loop.clock = clock.Source();
    OnFrameTimer(loop, v.game, *p->panel);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        clock.Advance(msBetweenTicks);
        OnFrameTimer(loop, v.game, *p->panel);
        glFinish();
    }
    QCoreApplication::processEvents();
}
void BM_FrameTickComposing(benchmark::State& state) { FrameTicks(state, 90); }
void BM_FrameTickRenderOnly(benchmark::State& state) { FrameTicks(state, 0); }

// What follows every tick outside it: Qt paints the panel's new picture into the window's
// backing store and puts that region on the X server, for a 982 x 660 main window.
void BM_WindowComposition(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    for (auto _ : state) {
        p->panel->update();
        QCoreApplication::processEvents();
    }
}

constexpr int kRepetitions = 9;
BENCHMARK(BM_ComposeScene)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_CopyViewBytes)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_RefreshTexture)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReorderCopyOnly)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Memcpy786432)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameTickComposing)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameTickRenderOnly)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowComposition)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

// Prints each target beside its peer, from the medians of this run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median") {
                real_[run.run_name.function_name] = run.GetAdjustedRealTime();
                cpu_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto t = [&](const char* name) {
            const auto it = real_.find(name);
            return it == real_.end() ? -1.0 : it->second;
        };
        const auto cpu = [&](const char* name) {
            const auto it = cpu_.find(name);
            return it == cpu_.end() ? -1.0 : it->second;
        };
        const auto verdict = [](double us, double limit) { return us < 0 ? "not run" : us <= limit ? "met" : "MISSED"; };
        std::printf("\nMedians, wall clock (main thread CPU) in us:\n");
        std::printf("ComposeScene, busy scene:  %8.1f (%6.1f)  target <= 1000: %s; %.1fx a plain copy of the view's %zu bytes (%.1f)\n",
                    t("BM_ComposeScene"), cpu("BM_ComposeScene"), verdict(t("BM_ComposeScene"), 1000),
                    t("BM_ComposeScene") / t("BM_CopyViewBytes"), kViewBytes, t("BM_CopyViewBytes"));
        std::printf("RefreshTexture (llvmpipe): %8.1f (%6.1f)  target <= 1000: %s; %.1fx memcpy of %zu bytes (%.1f); "
                    "the reordering copy alone %.1f\n",
                    t("BM_RefreshTexture"), cpu("BM_RefreshTexture"), verdict(t("BM_RefreshTexture"), 1000),
                    t("BM_RefreshTexture") / t("BM_Memcpy786432"), kTextureBytes, t("BM_Memcpy786432"),
                    t("BM_ReorderCopyOnly"));
        const double composing = t("BM_FrameTickComposing"), renderOnly = t("BM_FrameTickRenderOnly"),
                     window = t("BM_WindowComposition");
        std::printf("FrameTick, composing:      %8.1f (%6.1f)  %.1f%% of the 90 ms tick\n", composing,
                    cpu("BM_FrameTickComposing"), composing / 900.0);
        std::printf("FrameTick, render only:    %8.1f (%6.1f)  %.1f%% of the 90 ms tick\n", renderOnly,
                    cpu("BM_FrameTickRenderOnly"), renderOnly / 900.0);
        std::printf("Qt's window composition:   %8.1f (%6.1f)  after each tick; with a composing tick %.1f%% of the 90 ms\n",
                    window, cpu("BM_WindowComposition"), (composing + window) / 900.0);
    }

private:
    std::map<std::string, double> real_, cpu_;
};

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 1);
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
