// One frame of the view: the composition of a busy scene, the texture refresh and the whole
// frame tick, each beside the plain copy of the same bytes measured in the same run, and the
// targets: composing at most 150 us, a refresh of a wholly changed scene at most 300 us, of a
// scene the composer says did not change at most 10 us, of one whose one map cell changed at
// most 30 us (beside the whole-scene comparison a refresh would otherwise make); and the panel's
// picture painted at x1, x2 and x3, at x2 at most 4 times its cost at x1 (its pixels), beside Qt
// and OpenGL scaling the same frame.
// The OpenGL parts need an X display large enough for x3: xvfb-run -a -s "-screen 0 2560x1600x24".
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SummaryReporter.h"
#include "platform/Fonts.h"
#include "platform/Clock.h"
#include "tests/support/TestClock.h"
#include "tests/view/SceneOracle.h"
#include "tests/view/ViewFixtures.h"
#include "view/FrameLoop.h"
#include "view/ViewPanel.h"

using namespace view;

using namespace game;

namespace {

using viewtest::ViewWorld;

constexpr std::size_t kViewBytes = 384 * 288 * 3;       // the view at 24 bits per pixel

// 192 varied tiles, objects in a dozen cells, ten named characters that are all due on every
// composition (the clock moves 100 ms per composition), eight chat lines with Chinese text.
void MakeBusy(ViewWorld& v) {
    World& w = v.w();
    for (int x = 0; x < kMapWidth; ++x)
        for (int y = 0; y < kMapHeight; ++y)
            w.grid.edit(x, y) = {0, std::uint8_t(x % 4 + 1), std::uint8_t(y % 4 + 1), -1, 0};
    const int objectCells[12][2] = {{1, 1}, {3, 1}, {5, 2}, {7, 3}, {9, 1}, {11, 4},
                                    {13, 2}, {2, 7}, {4, 9}, {6, 10}, {12, 8}, {14, 11}};
    for (int i = 0; i < 12; ++i) w.grid.edit(objectCells[i][0], objectCells[i][1]).objectId = std::int16_t(i % 2);
    const char* names[10] = {"勇者小明", "村長", "Alice", "商人阿福", "Bob", "守衛", "小花", "Carol", "旅人", "Dave"};
    const int slotOf[10] = {0, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    for (int i = 0; i < 10; ++i) {
        Character& c = v.addCharacter(slotOf[i], i == 0 ? 8 : 1 + i, i == 0 ? 6 : 2 + (i % 5) * 2);
        std::strncpy(c.name, names[i], sizeof c.name - 1);
        c.anims[2].playing = i % 2;
    }
    const char* chat[8] = {"勇者小明 說: 大家好!", "Alice says: hello there", "村長 說: 歡迎來到小鎮",
                           "Bob: where is the shop?", "商人阿福 說: 這裡這裡", "守衛 說: 請小心",
                           "小花: ^_^", "Carol: bye"};
    for (const char* line : chat) w.chatLog.push_back(line);
}

void BM_ComposeScene(benchmark::State& state) {
    testsupport::TestClock clock;
    ViewWorld v(clock);
    MakeBusy(v);
    for (auto _ : state) {
        clock.advance(100);
        v.compose();
    }
    benchmark::DoNotOptimize(v.scene.pixel(100, 100));
}

// The peer: a plain copy of the view's bytes. The target lies a cache line past a page boundary:
// copies between two page-aligned buffers of a whole number of pages run ten times slower on
// some processors (4K aliasing), which would flatter everything beside it.
void BM_CopyViewBytes(benchmark::State& state) {
    std::vector<std::uint8_t> from(kViewBytes, 7), to(kViewBytes + 64);
    for (auto _ : state) {
        std::memcpy(to.data() + 64, from.data(), kViewBytes);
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
        panel->setupGL();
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
    return shown->panel->isGLReady() ? shown : nullptr;
}

// The refresh of a scene that changed in every pixel since the last one, as when the view
// scrolls: two busy scenes, one the other with every colour nudged, take turns (a picture's copy
// shares its pixels, so the swap itself costs nothing).
void BM_RefreshTextureAllChanged(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    testsupport::TestClock clock;
    ViewWorld v(clock);
    MakeBusy(v);
    clock.advance(100);
    v.compose();
    platform::Bitmap nudged = v.scene;
    for (int y = 0; y < nudged.height(); ++y)
        for (int x = 0; x < nudged.width(); ++x) nudged.setPixel(x, y, nudged.pixel(x, y) ^ 0x010101);
    platform::Bitmap& scene = *p->panel->getSceneBitmap();
    SceneDamage all(QSize(512, 512));
    all.addAll();
    bool turn = false;
    for (auto _ : state) {
        scene = (turn = !turn) ? v.scene : nudged;
        p->panel->refreshTexture(all);
        glFinish();  // count the upload itself, not only its queueing
    }
}

// The busy world composed into the panel's scene and uploaded, its actor pass run once: composing
// it again changes nothing but what the caller changes.
struct ComposedBusyWorld {
    testsupport::TestClock clock;
    ViewWorld v{clock};
    platform::Bitmap& scene;
    explicit ComposedBusyWorld(ViewPanel& panel) : scene(*panel.getSceneBitmap()) {
        MakeBusy(v);
        clock.advance(100);
        v.game.play().advanceActors(clock.now);
        panel.refreshTexture(compose());
        compose();  // the chat lines' font size settles
    }
    SceneDamage compose() { return ComposeScene(v.w(), v.actors(), v.composer, scene); }
};

// The refresh after a composition that changed nothing: the busy scene composed again at once
// (the actor pass does not run within 60 ms, so nobody moves).
void BM_RefreshTextureUnchanged(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    ComposedBusyWorld world(*p->panel);
    const SceneDamage nothing = world.compose();
    if (!nothing.empty()) {
        std::string where;
        for (const QRect& r : nothing.regions())
            where += " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
                     std::to_string(r.y());
        return state.SkipWithError(("the composer says the unchanged scene changed:" + where).c_str());
    }
    for (auto _ : state) {
        p->panel->refreshTexture(nothing);
        glFinish();
    }
}

// The refresh after a composition in which one map cell was painted: two scenes that differ in
// that cell take turns, each uploaded where the composer said.
void BM_RefreshTextureOneCell(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    ComposedBusyWorld world(*p->panel);
    const platform::Bitmap before = world.scene;
    world.v.w().grid.edit(6, 4).tileCol = 4;
    const SceneDamage painted = world.compose();
    const platform::Bitmap after = world.scene;
    bool turn = false;
    for (auto _ : state) {
        world.scene = (turn = !turn) ? before : after;
        p->panel->refreshTexture(painted);
        glFinish();
    }
    int pixels = 0;
    for (const QRect& r : painted.regions()) pixels += r.width() * r.height();
    state.counters["pixels"] = pixels;
}

// The frame after a fill of the whole world, in the editor: every cell changed (the tile and, every
// other time, the passability, so the whole view is hatched), composed with the blocked cells'
// marks and uploaded whole, as the composer says.
void BM_FrameAfterWholeWorldFill(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    ComposedBusyWorld world(*p->panel);
    world.v.composer.marks.blockedCells = true;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++turn;
        world.v.w().grid.editEvery([&](MapCell& cell) {
            cell.tileCol = std::uint8_t(1 + turn % 4);
            cell.blocked = turn % 2;
        });
        state.ResumeTiming();
        const SceneDamage damage = world.compose();
        p->panel->refreshTexture(damage);
        glFinish();
    }
}

// The frame with a selection across the whole world, every other cell of it (the most outline
// there can be: every edge of every cell in view), composed and uploaded whole, as a change of the
// selection makes it.
void BM_FrameWithWholeWorldSelected(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    ComposedBusyWorld world(*p->panel);
    game::Selection selection;
    selection.applyWhere([](int x, int y) { return (x + y) % 2 == 0; }, game::SelectionMode::Replace);
    world.v.composer.marks.selection = &selection;
    for (auto _ : state) {
        state.PauseTiming();
        selection.applyWhere([](int x, int y) { return (x + y) % 2 == 0; }, game::SelectionMode::Replace);
        world.v.composer.marks.selectionRevision = selection.revision();  // a change: drawn anew, whole
        state.ResumeTiming();
        const SceneDamage damage = world.compose();
        p->panel->refreshTexture(damage);
        glFinish();
    }
    if (!world.v.composer.drawn || !world.v.composer.drawn->selection) state.SkipWithError("no selection drawn");
}

// The peer: what a refresh that is not told must do at the least, compare the whole scene with
// its last copy (here, two equal scenes).
void BM_CompareWholeScene(benchmark::State& state) {
    testsupport::TestClock clock;
    ViewWorld v(clock);
    MakeBusy(v);
    clock.advance(100);
    v.compose();
    platform::Bitmap copy(512, 512);
    copy.image() = v.scene.image().copy();  // pixels of its own, as a texture copy has
    for (auto _ : state) benchmark::DoNotOptimize(viewtest::DifferingRows(copy, v.scene));
}

// The reordering copy of the whole scene alone, and its peer: a plain copy of as many bytes.
void BM_ReorderCopyOnly(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    TextureBuffer copy;
    for (auto _ : state) CopySceneForTexture(*p->panel->getSceneBitmap(), copy);
    state.counters["bytes"] = double(copy.bytes.size());
}

void BM_MemcpyTextureBuffer(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    TextureBuffer copy;
    CopySceneForTexture(*p->panel->getSceneBitmap(), copy);
    std::vector<std::uint8_t> to(copy.bytes.size() + 64);  // as BM_CopyViewBytes
    for (auto _ : state) {
        std::memcpy(to.data() + 64, copy.bytes.data(), copy.bytes.size());
        benchmark::ClobberMemory();
    }
}

// Whole ticks of the 90 ms timer on the busy scene: compose + refresh + render into the panel's
// framebuffer object and read the frame back; msBetweenTicks 0 gives ticks that do not compose.
void FrameTicks(benchmark::State& state, std::uint32_t msBetweenTicks) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    testsupport::TestClock clock;
    ViewWorld v(clock);
    MakeBusy(v);
    FrameLoop loop;
    loop.clock = clock.source();
    FrameTick(loop, v.game.play(), *p->panel);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        clock.advance(msBetweenTicks);
        FrameTick(loop, v.game.play(), *p->panel);
        glFinish();
    }
    QCoreApplication::processEvents();
}
void BM_FrameTickComposing(benchmark::State& state) { FrameTicks(state, 90); }
void BM_FrameTickNotComposing(benchmark::State& state) { FrameTicks(state, 0); }

// A whole frame rendered and read back: the tilt changes before each.
void BM_WholeFrame(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    for (auto _ : state) {
        TiltView(*p->panel);
        p->panel->presentFrame();
        glFinish();
    }
    p->panel->setTiltAngle(0);
    QCoreApplication::processEvents();
}

// What follows a tick outside it: Qt paints the panel's new picture into the window's backing
// store and puts that region on the X server, for a 982 x 660 main window.
void BM_WindowComposition(benchmark::State& state) {
    PanelWindow* p = Panel();
    if (!p) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    for (auto _ : state) {
        p->panel->update();
        QCoreApplication::processEvents();
    }
}

// --- The picture at the window's scale ---

// A panel shown at `scale` times its frame, alone in a window, a busy scene's frame drawn.
struct ScaledPanel {
    QWidget window;
    ViewPanel* panel = new ViewPanel(&window);
    explicit ScaledPanel(int scale) {
        window.resize(512 * scale, 512 * scale);
        panel->setGeometry(0, 0, 512 * scale, 512 * scale);
        panel->setFrameScale(scale);
        panel->setupGL();
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        testsupport::TestClock clock;
        ViewWorld v(clock);
        MakeBusy(v);
        clock.advance(100);
        v.compose();
        *panel->getSceneBitmap() = v.scene;
        SceneDamage all(QSize(512, 512));
        all.addAll();
        panel->refreshTexture(all);
    }
};
ScaledPanel& PanelAt(int scale) {
    static std::map<int, ScaledPanel*> panels;  // live to the end of the program, past the application's
    ScaledPanel*& made = panels[scale];
    if (!made) made = new ScaledPanel(scale);
    return *made;
}

// The frame rendered and read back (at the frame's size, whatever the scale), then the panel's
// picture painted by Qt at the window's scale and put on the X server: what a frame that changed
// everywhere costs, by scale. Process CPU: the rasteriser's threads count.
void BM_WholeFrameShownAtScale(benchmark::State& state) {
    const int scale = int(state.range(0));
    ScaledPanel& p = PanelAt(scale);
    if (!p.panel->isGLReady()) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    for (auto _ : state) {
        TiltView(*p.panel);
        p.panel->presentFrame();
        QCoreApplication::processEvents();
    }
    p.panel->setTiltAngle(0);
}

// Its part that draws the picture: Qt's paint of the whole panel at the scale and its flush.
void BM_PanelPaintAtScale(benchmark::State& state) {
    const int scale = int(state.range(0));
    ScaledPanel& p = PanelAt(scale);
    if (!p.panel->isGLReady()) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    p.panel->presentFrame();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        p.panel->update();
        QCoreApplication::processEvents();
    }
}

// The peer: the same frame scaled by Qt's own drawing into a picture of the panel's size, as the
// panel painted it before it put the blocks itself.
void BM_QtScaledDrawAtScale(benchmark::State& state) {
    const int scale = int(state.range(0));
    ScaledPanel& p = PanelAt(scale);
    if (!p.panel->isGLReady() || p.panel->shownFrame().isNull()) return state.SkipWithError("no frame: run under xvfb-run");
    QImage picture(p.panel->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        painter.drawImage(picture.rect(), p.panel->shownFrame());
    }
}

// The other peer: OpenGL scaling the frame to the window's size (the panel's framebuffer copied
// into one of the panel's size, nearest) and the result read back, as the panel would have to
// before Qt copies it into the window unscaled. Process CPU: the rasteriser's threads count.
void BM_GLScaledFrameAtScale(benchmark::State& state) {
    const int scale = int(state.range(0));
    ScaledPanel& p = PanelAt(scale);
    if (!p.panel->isGLReady() || !p.panel->makeCurrent()) return state.SkipWithError("no OpenGL context: run under xvfb-run");
    auto* gl = p.panel->context()->extraFunctions();
    const int size = 512 * scale;
    GLint panelFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &panelFramebuffer);
    GLuint framebuffer = 0, colour = 0;
    gl->glGenFramebuffers(1, &framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->glGenRenderbuffers(1, &colour);
    gl->glBindRenderbuffer(GL_RENDERBUFFER, colour);
    gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size, size);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    QImage picture(size, size, QImage::Format_RGBA8888);
    for (auto _ : state) {
        gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(panelFramebuffer));
        gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        gl->glBlitFramebuffer(0, 0, 512, 512, 0, 0, size, size, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, picture.bits());
    }
    gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(panelFramebuffer));
    gl->glDeleteRenderbuffers(1, &colour);
    gl->glDeleteFramebuffers(1, &framebuffer);
}

constexpr int kRepetitions = 9;
#define BRAMBLE_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)
BRAMBLE_BENCHMARK(BM_ComposeScene);
BRAMBLE_BENCHMARK(BM_CopyViewBytes);
BRAMBLE_BENCHMARK(BM_RefreshTextureAllChanged);
BRAMBLE_BENCHMARK(BM_RefreshTextureUnchanged);
BRAMBLE_BENCHMARK(BM_RefreshTextureOneCell);
BRAMBLE_BENCHMARK(BM_CompareWholeScene);
BRAMBLE_BENCHMARK(BM_FrameAfterWholeWorldFill);
BRAMBLE_BENCHMARK(BM_FrameWithWholeWorldSelected);
BRAMBLE_BENCHMARK(BM_ReorderCopyOnly);
BRAMBLE_BENCHMARK(BM_MemcpyTextureBuffer);
BRAMBLE_BENCHMARK(BM_FrameTickComposing);
BRAMBLE_BENCHMARK(BM_FrameTickNotComposing);
BRAMBLE_BENCHMARK(BM_WholeFrame);
BRAMBLE_BENCHMARK(BM_WindowComposition);
BRAMBLE_BENCHMARK(BM_WholeFrameShownAtScale)->Arg(1)->Arg(2)->Arg(3)->MeasureProcessCPUTime();
BRAMBLE_BENCHMARK(BM_PanelPaintAtScale)->Arg(1)->Arg(2)->Arg(3)->MeasureProcessCPUTime();
BRAMBLE_BENCHMARK(BM_QtScaledDrawAtScale)->Arg(1)->Arg(2)->Arg(3);
BRAMBLE_BENCHMARK(BM_GLScaledFrameAtScale)->Arg(1)->Arg(2)->Arg(3)->MeasureProcessCPUTime();

}  // namespace

// Prints each target beside its peer, from the medians of this run.
void Summary(const SummaryReporter& r) {
    const auto t = [&](const char* name) { return r.time(std::string(name) + "/repeats:9"); };
    const auto cpu = [&](const char* name) { return r.cpuTime(std::string(name) + "/repeats:9"); };
    // "wall (CPU)" of one benchmark, a figure or why there is none.
    const auto both = [&](const char* name) {
        char text[96];
        std::snprintf(text, sizeof text, "%8s (%6s)", Shown(t(name)).c_str(), Shown(cpu(name)).c_str());
        return std::string(text);
    };
    std::printf("\nMedians, wall clock (main thread CPU) in us:\n");
    std::printf("ComposeScene, busy scene:        %s  target <= 150: %s; %sx a plain copy of the view's %zu bytes (%s)\n",
                both("BM_ComposeScene").c_str(), Verdict(t("BM_ComposeScene"), 150),
                Shown(t("BM_ComposeScene") / t("BM_CopyViewBytes")).c_str(), kViewBytes, Shown(t("BM_CopyViewBytes")).c_str());
    std::printf("RefreshTexture, all changed:     %s  target <= 300: %s; the reordering copy alone %s, "
                "a memcpy of the same bytes %s\n",
                both("BM_RefreshTextureAllChanged").c_str(), Verdict(t("BM_RefreshTextureAllChanged"), 300),
                Shown(t("BM_ReorderCopyOnly")).c_str(), Shown(t("BM_MemcpyTextureBuffer")).c_str());
    const double compare = t("BM_CompareWholeScene");
    std::printf("RefreshTexture, nothing changed: %s  target <= 10: %s; %sx comparing the whole scene (%s)\n",
                both("BM_RefreshTextureUnchanged").c_str(), Verdict(t("BM_RefreshTextureUnchanged"), 10),
                Shown(t("BM_RefreshTextureUnchanged") / compare, 2).c_str(), Shown(compare).c_str());
    std::printf("RefreshTexture, one cell painted:%s  target <= 30: %s; %sx comparing the whole scene\n",
                both("BM_RefreshTextureOneCell").c_str(), Verdict(t("BM_RefreshTextureOneCell"), 30),
                Shown(t("BM_RefreshTextureOneCell") / compare, 2).c_str());
    const double budget = 150 + 300;
    std::printf("Frame after a whole-world fill:  %s  target <= %.0f (composing and a whole upload): %s; "
                "%sx an ordinary busy composition and whole upload\n",
                both("BM_FrameAfterWholeWorldFill").c_str(), budget, Verdict(t("BM_FrameAfterWholeWorldFill"), budget),
                Shown(t("BM_FrameAfterWholeWorldFill") / (t("BM_ComposeScene") + t("BM_RefreshTextureAllChanged")), 2).c_str());
    std::printf("Frame, a selection outlined:     %s  target <= %.0f (composing and a whole upload): %s; "
                "%sx an ordinary busy composition and whole upload\n",
                both("BM_FrameWithWholeWorldSelected").c_str(), budget, Verdict(t("BM_FrameWithWholeWorldSelected"), budget),
                Shown(t("BM_FrameWithWholeWorldSelected") / (t("BM_ComposeScene") + t("BM_RefreshTextureAllChanged")), 2)
                    .c_str());
    std::printf("FrameTick, composing:            %s  %s%% of the 90 ms tick\n", both("BM_FrameTickComposing").c_str(),
                Shown(t("BM_FrameTickComposing") / 900.0, 2).c_str());
    std::printf("FrameTick, not composing:        %s  %s%% of the 90 ms tick\n", both("BM_FrameTickNotComposing").c_str(),
                Shown(t("BM_FrameTickNotComposing") / 900.0, 2).c_str());
    std::printf("a whole frame rendered, read:    %s\n", both("BM_WholeFrame").c_str());
    std::printf("Qt's window composition:         %s  after each tick that renders\n", both("BM_WindowComposition").c_str());
    // By scale, the process's CPU (the rasteriser's threads too).
    const auto at = [&](const char* name, int scale) { return r.cpuTime(std::string(name) + "/" + std::to_string(scale)); };
    std::printf("\nThe panel at the window's scale, CPU in us (x1 / x2 / x3):\n");
    std::printf("  whole frame rendered and shown:   %s / %s / %s\n", Shown(at("BM_WholeFrameShownAtScale", 1)).c_str(),
                Shown(at("BM_WholeFrameShownAtScale", 2)).c_str(), Shown(at("BM_WholeFrameShownAtScale", 3)).c_str());
    const double x1 = at("BM_PanelPaintAtScale", 1), x2 = at("BM_PanelPaintAtScale", 2), x3 = at("BM_PanelPaintAtScale", 3);
    std::printf("  the picture painted and put on the X server: %s / %s / %s: x2 %sx x1 (target <= 4, its pixels: %s), "
                "x3 %sx x1 (its pixels 9x: %s)\n",
                Shown(x1).c_str(), Shown(x2).c_str(), Shown(x3).c_str(), Shown(x2 / x1, 2).c_str(), Verdict(x2 / x1, 4),
                Shown(x3 / x1, 2).c_str(), Verdict(x3 / x1, 9));
    std::printf("  the peer, Qt scaling the same frame into a picture of the panel's size: %s / %s / %s\n",
                Shown(at("BM_QtScaledDrawAtScale", 1)).c_str(), Shown(at("BM_QtScaledDrawAtScale", 2)).c_str(),
                Shown(at("BM_QtScaledDrawAtScale", 3)).c_str());
    std::printf("  the other peer, OpenGL scaling it to the panel's size and reading that back (Qt's copy into the "
                "window not counted): %s / %s / %s\n",
                Shown(at("BM_GLScaledFrameAtScale", 1)).c_str(), Shown(at("BM_GLScaledFrameAtScale", 2)).c_str(),
                Shown(at("BM_GLScaledFrameAtScale", 3)).c_str());
}

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 1);
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    return RunBenchmarks(argc, argv, Summary);
}
