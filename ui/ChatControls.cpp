#include "ui/ChatControls.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "game/Chat.h"
#include "ui/FormControls.h"

namespace ui {

ChatBox::ChatBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Big5LengthValidator(game::kChatMaxBytes, this));
}

void ChatBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit escapePressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ChatBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();  // typing replaces the text last sent
}

ChatButton::ChatButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it was; Tab reaches it
}

void ChatButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressedWith(event->button());
}

void ChatButton::mouseReleaseEvent(QMouseEvent* event) {
    // The release of the press that opened the chat box; the window places it (see eventFilter).
    event->accept();
}

}  // namespace ui
