/*
 * A black top-level window that keeps its content centred. Both its own resize and the content's,
 * seen through an event filter, lead to centre() before the matching signal is emitted; a close is
 * only passed on as a signal.
 */
#include "ui/FullScreenStage.h"

#include <QCloseEvent>
#include <QResizeEvent>

namespace ui {

FullScreenStage::FullScreenStage() : QWidget(nullptr, Qt::Window) {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void FullScreenStage::setContent(QWidget* content) {
    content_ = content;
    content_->installEventFilter(this);
    centre();
}

void FullScreenStage::closeEvent(QCloseEvent* event) {
    // The close box leaves the game, as the game's own window's does.
    event->ignore();
    emit closeRequested();
}

void FullScreenStage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centre();
    if (isVisible()) emit sizeGiven(event->size());
}

bool FullScreenStage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) {
        centre();
        emit contentResized();
    }
    return QWidget::eventFilter(watched, event);
}

void FullScreenStage::centre() {
    // A resize may come before setContent, hence the test. Content larger than the stage gets a
    // negative offset: 1000 in 800 starts at -100.
    if (content_) content_->move((width() - content_->width()) / 2, (height() - content_->height()) / 2);
}

}  // namespace ui
