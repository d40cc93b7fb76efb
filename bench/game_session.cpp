// A measured session of the real game, for bench/measure_game.sh: the game's own start-up
// (ui::RunApplication with the game's application object), the first paint of the login dialog,
// a login, a warm-up, then the main window idling while CPU time is counted, and the end through
// the login dialog's close. Prints one "key value" line per figure.
//
// --bare runs the limiting peer instead: a Qt application that shows one empty window of the login
// dialog's size and ends, so the script can put the game's start-up and memory beside the least
// this stack costs.
//
// BENCH_LAUNCH_NS (nanoseconds of CLOCK_REALTIME taken by the script just before starting the
// process) lets the start-up figure include loading the program. Needs an X display.
#include <sys/resource.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

#include "ui/Startup.h"
#include "ui/MainWindow.h"
#include "ui/LoginDialog.h"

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

int RunBare(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(426, 449);
    new FirstPaint(&window, [] {
        std::printf("startup_to_login_ms %.1f\n", SinceLaunchMs());
        QTimer::singleShot(200, qApp, &QCoreApplication::quit);
    });
    window.show();
    app.exec();
    std::printf("peak_rss_kb %ld\n", PeakRssKb());
    return 0;
}

}  // namespace

// The session's login dialog: start-up shows it first.
ui::LoginDialog* FindLoginDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* login = qobject_cast<ui::LoginDialog*>(w)) return login;
    return nullptr;
}

int main(int argc, char** argv) {
    int idleSeconds = 10;
    bool bare = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0) bare = true;
        if (std::strcmp(argv[i], "--idle-seconds") == 0 && i + 1 < argc) idleSeconds = std::atoi(argv[++i]);
    }
    SinceLaunchMs();
    if (bare) return RunBare(argc, argv);

    ui::GameApplication app(argc, argv);

    double idleCpuStart = 0, idleWallStart = 0;
    // Runs once the message loop has started: the forms exist and the login dialog is shown.
    QTimer::singleShot(0, [&] {
        auto* login = FindLoginDialog();
        if (!login) return;
        new FirstPaint(login, [&, login] {
            std::printf("startup_to_login_ms %.1f\n", SinceLaunchMs());
            std::fflush(stdout);
            QTimer::singleShot(300, [&] {
                login->controls().nicknameBox->setText(QStringLiteral("Bench"));
                login->controls().okButton->click();
                QTimer::singleShot(3000, [&] {  // warm-up: first frames, fonts, the wanderers' first walks
                    idleCpuStart = CpuMs();
                    idleWallStart = NowMs();
                    QTimer::singleShot(idleSeconds * 1000, [&] {
                        const double cpu = CpuMs() - idleCpuStart, wall = NowMs() - idleWallStart;
                        std::printf("idle_cpu_percent %.2f\n", 100.0 * cpu / wall);
                        std::fflush(stdout);
                        login->close();  // ends the application as the exit controls do
                    });
                });
            });
        });
    });
    const int result = ui::RunApplication(app, "map/mapdata.map");
    std::printf("peak_rss_kb %ld\n", PeakRssKb());
    return result;
}
