/*
 * Puts up modal boxes for messages and questions, or hands them to an installed sink instead. The
 * two sinks and the parent window are function-local statics shared by the whole program; they are
 * read when a box is asked for, so a change takes effect with the next one. A box is owned by the
 * current parent, takes its scale and blocks the caller in a nested event loop until it is
 * answered.
 */
#include "ui/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ui/FormScale.h"

namespace ui {

namespace {
MessageSink& Sink() {
    static MessageSink sink;
    return sink;
}

QuestionSink& Questions() {
    static QuestionSink sink;
    return sink;
}

// A QPointer turns null by itself when its window is destroyed, so a later box opens without a
// parent instead of through a dangling pointer.
QPointer<QWidget>& Parent() {
    static QPointer<QWidget> parent;
    return parent;
}

// Runs a box's own event loop, at the scale of the window it opens over.
void RunBox(QMessageBox& box) {
    ScaleForm(box, FormScaleOf(Parent()));
    box.exec();
}

// A box laid out at its final size and placed with its centre on the parent's (the window system
// keeps a position given before the box is shown).
void CentreOverParent(QMessageBox& box) {
    if (!Parent() || !Parent()->isVisible()) return;
    box.adjustSize();
    box.move(Parent()->frameGeometry().center() - box.rect().center());
}

void Show(MessageKind kind, const QString& text) {
    if (Sink()) {
        Sink()(kind, text.toStdString());
        return;
    }
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationName(), text, QMessageBox::Ok, Parent());
    CentreOverParent(box);
    RunBox(box);
}
}  // namespace

void ShowMessage(const QString& text) { Show(MessageKind::Information, text); }
void ShowError(const QString& text) { Show(MessageKind::Error, text); }
void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }
void SetMessageParent(QWidget* window) { Parent() = window; }

// The earlier parent is read before the body replaces it. Nested objects must end in reverse
// order, or an inner window comes back as the parent.
MessagesOver::MessagesOver(QWidget* window) : before_(Parent()) { Parent() = window; }
MessagesOver::~MessagesOver() { Parent() = before_; }
void SetQuestionSink(QuestionSink sink) { Questions() = std::move(sink); }

int AskQuestion(const QString& text, const QStringList& answers, int defaultAnswer, int escapeAnswer) {
    if (Questions()) {
        std::vector<std::string> utf8;
        for (const QString& answer : answers) utf8.push_back(answer.toStdString());
        return Questions()(text.toStdString(), utf8, defaultAnswer, escapeAnswer);
    }
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton, Parent());
    std::vector<QPushButton*> buttons;
    for (const QString& answer : answers) buttons.push_back(box.addButton(answer, QMessageBox::AcceptRole));
    // An index outside the answers, such as -1, marks no button and leaves that choice to Qt.
    const auto valid = [&](int i) { return i >= 0 && i < int(buttons.size()); };
    if (valid(defaultAnswer)) box.setDefaultButton(buttons[std::size_t(defaultAnswer)]);
    if (valid(escapeAnswer)) box.setEscapeButton(buttons[std::size_t(escapeAnswer)]);
    CentreOverParent(box);
    RunBox(box);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return int(i);
    return escapeAnswer;
}

}  // namespace ui
