#pragma once
// The settings window: the language, the window's scale and full screen, the keys and pad buttons
// of the game's actions with a live view of what a connected pad presses, and the stick's dead
// zone. Every change takes effect at once and is kept. It is played with the keyboard (Tab, the
// arrows, Enter or Space on a binding to change it) or with a pad alone: up and down go from
// control to control, left and right change the one in focus, south presses it or changes the
// binding, east or start closes the window (start also leaves a binding waiting for its button as
// it was, so that east can be bound).
#include <QWidget>

#include <optional>
#include <vector>

#include "ui/Bindings.h"
#include "ui/PadControl.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QTableWidget;

namespace ui {

struct SettingsWindowControls {
    QLabel* languageLabel = nullptr;
    QComboBox* language = nullptr;
    QLabel* scaleLabel = nullptr;
    QComboBox* scale = nullptr;
    QCheckBox* fullScreen = nullptr;
    // A row for each action: its first key, its second key and its pad button.
    QTableWidget* bindings = nullptr;
    QLabel* padLive = nullptr;     // what the connected pads press now
    QLabel* deadZoneLabel = nullptr;
    QSlider* deadZone = nullptr;   // in hundredths of the stick's travel
    QLabel* deadZoneValue = nullptr;
    QPushButton* restoreDefaults = nullptr;
    QPushButton* closeButton = nullptr;
};

// What the window is showing the choices of: the session's, read when it opens.
struct SettingsShown {
    std::vector<qreal> scales;  // the scales the screen holds
    qreal scale = 1;
    bool fullScreen = false;
};

class SettingsWindow : public QWidget, public PadWindow {
    Q_OBJECT
public:
    // Changes `bindings` and `pads` (their dead zone) in place; both outlive the window.
    SettingsWindow(Bindings& bindings, platform::GamePads& pads, const SettingsShown& shown, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    const SettingsWindowControls& controls() const { return c_; }
    // The binding waiting for its key or button, if one is.
    bool capturing() const { return capture_.has_value(); }

    void padPressed(platform::PadButton button, bool repeated) override;
    void padReleased(platform::PadButton) override {}

    // The display as it is now (a key may change it while the window is open).
    void showDisplay(const SettingsShown& shown);
    // Shown at the game's scale where the screen's available area holds it, else at the largest
    // scale it holds; where even x1 does not fit, as large as the area and scrolling.
    void setScale(qreal scale);
    qreal shownScale() const { return shownScale_; }

    // The dead zone kept in the settings file (0.35 when none is).
    static double keptDeadZone();

signals:
    void scaleChosen(qreal scale);
    void fullScreenChosen(bool fullScreen);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Capture {
        bool pad;
        Action action;
        int slot;
    };
    void retranslate();
    void showBindings();
    void showPadLive();
    void showDeadZone();
    void keepDeadZone();
    void startCapture(int row, int column);
    // The binding waiting for its key or button stays as it was.
    void leaveCapture();
    void finishKeyCapture(QKeyCombination key);
    void finishPadCapture(platform::PadButton button);
    // Asks the player to swap where needed, and says why a binding is refused.
    void bind(const QString& name, const std::function<BindResult(bool swap)>& attempt);
    void restoreDefaults();
    // A pad's left or right on the control in focus.
    void stepFocusedControl(int step);

    Bindings& bindings_;
    platform::GamePads& pads_;
    SettingsShown shown_;
    SettingsWindowControls c_;
    QScrollArea* scroller_ = nullptr;
    QWidget* content_ = nullptr;  // every control, in the scroller
    qreal shownScale_ = 1;
    std::optional<Capture> capture_;
};

// A pad button's name as the player sees it ("A / Cross").
QString PadButtonName(platform::PadButton button);
// A key's name as the player sees it ("Ctrl++").
QString KeyName(QKeyCombination key);

}  // namespace ui
