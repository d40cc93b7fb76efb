// A measured session of the real game, for bench/measure_game.sh: the game's own start-up (as
// main() does it: translations, language, folders, then app::RunApplication with the game's
// application object), the first paint of the login dialog, a login (timed to the game's view first
// painted: the player's progress read, when kept) and a warm-up; then CPU time counted while the
// main window idles shown, minimised and wholly covered by another window; then where the
// resident memory lies, and the end through the login dialog's close. Prints one
// "key value" line per figure.
//
// On Wayland a program can neither place a window over another nor bring a minimised window back:
// there the session ends after the minimised stretch, which is the window not exposed (the
// compositor stops asking it for frames).
//
// --scale N shows the game's window at N times its size (as the game's own --scale), where the
// screen holds it.
// --startup-only stops dead at the login dialog's first paint: start-up alone, many times over.
// --bare runs the limiting peer instead: a Qt application that shows one empty window of the login
// dialog's size and ends, so the script can put the game's start-up and memory beside the least
// this stack costs; with --with-text the window shows a line in each of the dialog's two fonts,
// the least a window with text pays.
// --pads off starts no game controllers; --pads virtual connects one pad (SDL's virtual pad, with a
// pipe that says when it changes, as a real pad's device file does) and leaves it untouched: what
// the game's pads cost an idle window, beside the default. --pads silent connects one without: a
// pad whose device cannot be watched, read on the timer. --wake-every MS adds a timer that does
// nothing every MS milliseconds: what waking the game that often costs.
//
// BENCH_LAUNCH_NS (nanoseconds of CLOCK_REALTIME taken by the script just before starting the
// process) lets the start-up figure include loading the program. Needs a display (X11 or Wayland);
// run it from the source tree, whose images/ and map/ it plays with.
#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MemoryBreakdown.h"
#include "platform/DisplayServer.h"
#include "platform/Fonts.h"
#include "platform/GameFolders.h"
#include "platform/GamePads.h"
#include "tests/support/VirtualPad.h"
#include "ui/FormControls.h"
#include "ui/Language.h"
#include "view/ViewPanel.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "ui/WindowScale.h"
#include "app/Startup.h"

namespace {

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Milliseconds from the script's launch stamp (or, without one, from this function's first call).
double SinceLaunchMs() {
    static const double fallback = NowMs();
    const char* launch = std::getenv("BENCH_LAUNCH_NS");
    const double start = launch ? std::strtod(launch, nullptr) / 1e6 : fallback;
    return NowMs() - start;
}

// The resident memory now, by where it is mapped from: the software rasteriser's code (Mesa's
// driver and the LLVM it compiles with), the rest of the files mapped (libraries, fonts), and the
// anonymous memory of the process (the heap of the game, Qt and Mesa, stacks, textures).
void PrintMemoryBreakdown() {
    const auto coarse = [](const std::string& path) -> std::string {
        if (path.find("swrast_dri") != std::string::npos || path.find("libLLVM") != std::string::npos ||
            path.find("libgallium") != std::string::npos)
            return "rasteriser_files";
        return !path.empty() && path[0] == '/' ? "other_files" : "anonymous";  // also [heap] and [stack]
    };
    for (const auto& [name, value] : benchmemory::ResidentByPart(coarse)) std::printf("rss_%s_kb %ld\n", name.c_str(), value);
    // Of the anonymous memory, what the allocator holds: in use, and free but kept.
    const struct mallinfo2 heap = mallinfo2();
    std::printf("heap_in_use_kb %zu\nheap_free_kb %zu\n", (heap.uordblks + heap.hblkhd) / 1024, heap.fordblks / 1024);
    benchmemory::PrintResidentByPart();  // finer, beside the window peers' (bench_window_peer)
}

// Calls `onFirstPaint` once, right after `widget` has first been painted.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* widget, std::function<void()> onFirstPaint)
        : QObject(widget), widget_(widget), onFirstPaint_(std::move(onFirstPaint)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint && onFirstPaint_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, std::exchange(onFirstPaint_, {}));
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> onFirstPaint_;
};

// Steps run one after the other, each a given number of milliseconds after the one before.
class Schedule {
public:
    void add(int afterMs, std::function<void()> step) { steps_.emplace_back(afterMs, std::move(step)); }
    void start() {
        if (next_ >= steps_.size()) return;
        const std::size_t i = next_++;
        QTimer::singleShot(steps_[i].first, [this, i] {
            steps_[i].second();
            start();
        });
    }

private:
    std::vector<std::pair<int, std::function<void()>>> steps_;
    std::size_t next_ = 0;
};

// CPU time as a share of one core over a stretch of wall-clock time.
class CpuMeter {
public:
    void start() {
        cpu_ = CpuMs();
        wall_ = NowMs();
    }
    double percent() const { return 100.0 * (CpuMs() - cpu_) / (NowMs() - wall_); }

private:
    double cpu_ = 0, wall_ = 0;
};

int RunBare(int argc, char** argv, bool withText) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(426, 449);
    if (withText) {
        // The least a window with the login dialog's text pays: the font system, two faces.
        platform::InstallFontSubstitutions();
        auto* latin = new QLabel(QStringLiteral("Nickname"), &window);
        latin->setFont(ui::PixelFont("Tahoma", 11));
        latin->setGeometry(37, 40, 120, 16);
        auto* chinese = new QLabel(QString::fromUtf8("您的暱稱"), &window);
        chinese->setFont(ui::PixelFont("新細明體", 16));
        chinese->setGeometry(37, 72, 120, 16);
    }
    new FirstPaint(&window, [] {
        std::printf("startup_to_login_ms %.1f\n", SinceLaunchMs());
        QTimer::singleShot(200, qApp, &QCoreApplication::quit);
    });
    window.show();
    app.exec();
    std::printf("peak_rss_kb %ld\n", PeakRssKb());
    return 0;
}

template <typename Window>
Window* FindTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w)) return found;
    return nullptr;
}

void Report(const char* key, double value) {
    std::printf("%s %.2f\n", key, value);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int idleSeconds = 10;
    bool bare = false, withText = false, startupOnly = false;
    const char* pads = "on";
    int wakeEveryMs = 0;
    std::optional<qreal> scale;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0) bare = true;
        if (std::strcmp(argv[i], "--with-text") == 0) withText = true;
        if (std::strcmp(argv[i], "--startup-only") == 0) startupOnly = true;
        if (std::strcmp(argv[i], "--idle-seconds") == 0 && i + 1 < argc) idleSeconds = std::atoi(argv[++i]);
        if (std::strcmp(argv[i], "--pads") == 0 && i + 1 < argc) pads = argv[++i];
        if (std::strcmp(argv[i], "--wake-every") == 0 && i + 1 < argc) wakeEveryMs = std::atoi(argv[++i]);
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) scale = std::atof(argv[++i]);
    }
    if (std::strcmp(pads, "off") == 0) platform::GamePads::disableAll();
    // One pad connected and left untouched: SDL's virtual pad in this process, which the game's
    // pads take up as any other.
    std::unique_ptr<testsupport::VirtualPad> virtualPad;
    const bool silent = std::strcmp(pads, "silent") == 0;
    if (std::strcmp(pads, "virtual") == 0 || silent) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        using Kind = testsupport::VirtualPad::Kind;
        virtualPad = std::make_unique<testsupport::VirtualPad>(silent ? Kind::Silent : Kind::LikeADevice);
    }
    SinceLaunchMs();
    if (bare) return RunBare(argc, argv, withText);

    const platform::FontConfigurationReader fonts;
    app::GameApplication app(argc, argv);
    ui::SetTranslationsFolder(ui::FindTranslationsFolder(QCoreApplication::applicationDirPath()));
    ui::SetLanguage(ui::StartLanguage({}));
    const platform::FolderChoice folders = platform::ChooseGameFolders(
        QDir::currentPath().toStdString(), QCoreApplication::applicationDirPath().toStdString(),
        platform::UserDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    platform::SetGameFolders(folders.folders);

    const int idleMs = idleSeconds * 1000;
    QTimer wake;
    if (wakeEveryMs > 0) {
        wake.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wake, &QTimer::timeout, [] {});
        wake.start(wakeEveryMs);
    }
    Schedule schedule;
    CpuMeter meter;
    QWidget cover;
    ui::LoginDialog* login = nullptr;
    ui::MainWindow* game = nullptr;
    schedule.add(300, [&] {
        login->controls().nicknameBox->setText(QStringLiteral("Bench"));
        QElapsedTimer loggingIn;
        loggingIn.start();
        login->controls().okButton->click();  // reads the player's progress, when kept
        game = FindTopLevel<ui::MainWindow>();
        new FirstPaint(game->controls().viewPanel,
                       [loggingIn] { Report("login_to_game_ms", loggingIn.nsecsElapsed() / 1e6); });
    });
    schedule.add(3000, [&] {  // after a warm-up: first frames, fonts, the first walks
        Report("shown_scale", game->shownScale());
        meter.start();
    });
    schedule.add(idleMs, [&] {
        Report("idle_cpu_percent", meter.percent());
        game->window()->showMinimized();
    });
    schedule.add(1000, [&] { meter.start(); });
    const bool wayland = platform::OnWayland();
    auto end = [&] {
        PrintMemoryBreakdown();
        login->close();  // ends the application as the exit controls do
    };
    schedule.add(idleMs, [&] {
        Report("idle_cpu_minimised_percent", meter.percent());
        // Whether the stretch measured what it says: a window still exposed is drawn.
        Report("exposed_while_minimised", game->window()->windowHandle()->isExposed() ? 1 : 0);
        if (wayland) return end();
        game->window()->showNormal();
        cover.setGeometry(game->window()->frameGeometry().adjusted(-20, -20, 20, 20));
        cover.show();
        cover.raise();
    });
    if (!wayland) {
        schedule.add(1000, [&] { meter.start(); });
        schedule.add(idleMs, [&] {
            Report("idle_cpu_covered_percent", meter.percent());
            cover.hide();
            end();
        });
    }

    // Runs once the message loop has started: the forms exist and the login dialog is shown.
    QTimer::singleShot(0, [&] {
        login = FindTopLevel<ui::LoginDialog>();
        if (!login) return;
        new FirstPaint(login, [&] {
            Report("startup_to_login_ms", SinceLaunchMs());
            if (startupOnly) std::_Exit(0);  // nothing after the paint, not even the end
            schedule.start();
        });
    });
    const int result = app::RunApplication(app, platform::MapFilePath(), ui::StartDisplay(scale));
    std::printf("peak_rss_kb %ld\n", PeakRssKb());
    virtualPad.reset();
    return result;
}
