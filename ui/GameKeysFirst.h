#pragma once
// The key preview of the game's window: its game keys act before the focused control sees them.
#include <QObject>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace ui {

// Forwards every key press and release whose target lies in one window to that window's key
// handlers first, and lets the key go on unchanged to the focused control. Auto-repeat releases
// are dropped: the game expects repeated presses and one release when the key really goes up.
class GameKeysFirst : public QObject {
    Q_OBJECT
public:
    using KeyHandler = std::function<void(QKeyEvent& event)>;
    GameKeysFirst(QWidget* window, KeyHandler keyDown, KeyHandler keyUp);
    ~GameKeysFirst() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    KeyHandler keyDown_;
    KeyHandler keyUp_;
    // A key the focused control ignores travels on to its parents, through this filter again;
    // these recognise that second sighting of the same event.
    const QEvent* lastEvent_ = nullptr;
    QObject* lastTarget_ = nullptr;
    int lastType_ = 0;
    int lastKey_ = 0;
    quint64 lastTimestamp_ = 0;
};

}  // namespace ui
