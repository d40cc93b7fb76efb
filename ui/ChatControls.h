#pragma once
// The main window's chat controls: the bar that opens the chat box, and the box.
#include <QLineEdit>
#include <QPushButton>

namespace ui {

// The chat box: Enter sends, Escape closes it, every other key is the edit's own; it holds at most 40
// bytes as the design counts them, and its whole text is selected whenever it gets the focus.
class ChatBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ChatBox(QWidget* parent);

signals:
    void enterPressed();
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// The chat button: any mouse button pressed on it opens the chat box, and so do Space and Enter
// once Tab has given it the focus.
class ChatButton : public QPushButton {
    Q_OBJECT
public:
    ChatButton(const QString& caption, QWidget* parent);

signals:
    void pressedWith(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ui
