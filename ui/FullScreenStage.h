#pragma once
// Full screen: a black window over the whole screen with the game's window in its middle, at its
// designed size (the display scale makes it large).
#include <QWidget>

namespace ui {

class FullScreenStage : public QWidget {
    Q_OBJECT
public:
    FullScreenStage();
    // The game's window, made a child of the stage and kept in its middle as either changes size.
    void setContent(QWidget* content);

signals:
    void closeRequested();   // the window's close
    void contentResized();   // the game's window changed its size (the editor opened or closed)
    // The window system gave the shown stage this size. A compositor may give less than the
    // screen (a panel kept, a tiling compositor's tile) whatever the program asks.
    void sizeGiven(QSize size);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();
    QWidget* content_ = nullptr;
};

}  // namespace ui
