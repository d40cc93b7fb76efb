// A scale change as the player makes it (Ctrl+Plus, then Ctrl+Minus) in the game's one window,
// against the limiting peer side by side in the same run: the windows made anew at the new scale
// (the choice kept, the login dialog and the game's window made, the view's OpenGL context, the
// game's frame drawn into the new view), as the game once did for every scale change. Each is timed from the key (or the
// start of the rebuild) to the first paint of the game's view at the new size. Prints one
// "key value" line per figure, and the ratio.
//
// Needs a display; run it from the source tree: it plays a copy of its images/ and map/ in a
// temporary folder (a login keeps the player's progress beside the map), with settings of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/Game.h"
#include "ui/LoginDialog.h"
#include "ui/MainWindow.h"
#include "app/Session.h"
#include "ui/WindowScale.h"
#include "view/ViewPanel.h"

namespace {

// Notes when a panel is painted at a given width.
class PaintWatch : public QObject {
public:
    void watch(view::ViewPanel* panel, int width) {
        if (panel_) panel_->removeEventFilter(this);
        panel_ = panel;
        width_ = width;
        painted_ = false;
        panel_->installEventFilter(this);
    }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == panel_ && event->type() == QEvent::Paint && panel_->width() == width_) painted_ = true;
        return false;
    }

private:
    QPointer<view::ViewPanel> panel_;  // a window made anew may be gone
    int width_ = 0;
    bool painted_ = false;
};

bool RunUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    return done();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int PanelWidthAt(qreal scale) { return int(std::lround((5 + 512) * scale)) - int(std::lround(5 * scale)); }

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir config, play;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    for (const char* folder : {"images", "map"})
        std::filesystem::copy(folder, std::filesystem::path(play.path().toStdString()) / folder,
                              std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(std::filesystem::path(play.path().toStdString()) / "map" / "progress");
    std::filesystem::current_path(play.path().toStdString());
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    app::Session session;
    if (!session.create("map/mapdata.map", {1, false, true})) return 1;
    session.finishStart();
    session.loginDialog()->show();
    session.loginDialog()->controls().nicknameBox->setText(QStringLiteral("Bench"));
    session.loginDialog()->controls().okButton->click();
    ui::MainWindow& window = *session.mainWindow();
    if (!RunUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 5000)) return 1;
    if (session.windowScales().size() < 2) {
        std::fprintf(stderr, "scale_change: the screen holds x1 only; use a larger one (2560x1600)\n");
        return 1;
    }
    const qreal larger = session.windowScales()[1];
    session.loop()->stop();  // the frames this measures are the ones the change asks for
    session.loop()->frame();
    RunUntil([] { return false; }, 200);

    PaintWatch watch;
    std::vector<double> inPlace, madeAnew;
    const auto key = [&](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::ControlModifier);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::ControlModifier);
        QApplication::sendEvent(&window, &press);
        QApplication::sendEvent(&window, &release);
    };
    std::unique_ptr<ui::LoginDialog> peerLogin;
    std::unique_ptr<ui::MainWindow> peerWindow;
    for (int round = 0; round < rounds; ++round) {
        // In place: larger, then back.
        for (const auto& [k, scale] : {std::pair{Qt::Key_Plus, larger}, std::pair{Qt::Key_Minus, qreal(1)}}) {
            watch.watch(window.controls().viewPanel, PanelWidthAt(scale));
            QElapsedTimer timer;
            timer.start();
            key(k);
            if (!RunUntil([&] { return watch.painted(); }, 3000)) return 1;
            inPlace.push_back(timer.nsecsElapsed() / 1e6);
            RunUntil([] { return false; }, 30);
        }
        // Made anew at the larger scale, then at x1: what went before is destroyed first.
        for (const qreal scale : {larger, qreal(1)}) {
            QElapsedTimer timer;
            timer.start();
            ui::RememberDisplay({scale, false, true});  // kept for the next start, as the key does
            peerWindow.reset();
            peerLogin.reset();
            peerLogin = std::make_unique<ui::LoginDialog>();
            peerLogin->setScale(scale);
            peerWindow = std::make_unique<ui::MainWindow>(*session.game(), session.bindings());
            peerWindow->prepareView();
            peerWindow->show();
            peerWindow->setDisplay({scale, false, true});
            watch.watch(peerWindow->controls().viewPanel, PanelWidthAt(scale));
            session.loop()->showIn(peerWindow->controls().viewPanel);
            session.loop()->frame();
            if (!RunUntil([&] { return watch.painted(); }, 3000)) return 1;
            madeAnew.push_back(timer.nsecsElapsed() / 1e6);
            session.loop()->showIn(window.controls().viewPanel);
            RunUntil([] { return false; }, 30);
        }
    }
    peerWindow.reset();
    peerLogin.reset();
    const double place = Median(inPlace), anew = Median(madeAnew);
    std::printf("scale_change_in_place_ms %.2f\n", place);
    std::printf("scale_change_made_anew_ms %.2f\n", anew);
    std::printf("scale_change_in_place_over_made_anew %.3f\n", place / anew);
    std::printf("scale_change_target_ms 90 (one frame tick), ratio <= 0.5\n");
    session.loginDialog()->close();
    return 0;
}
