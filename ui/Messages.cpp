#include "ui/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ui/FormScale.h"
#include "ui/WindowScale.h"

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

// Runs a box's own event loop at the scale of the window it opens over, where the screen holds the
// box at it (else at the largest scale it holds), centred over that window and wholly on the screen.
// A message box takes its size only once shown (and again when its text is set): it is shown, fitted
// and placed before its loop runs.
void RunBox(QMessageBox& box) {
    box.setWindowModality(Qt::ApplicationModal);
    ScaleForm(box, FormScaleOf(Parent()));
    box.show();
    const auto sizeAt = [&box](qreal at) {
        ScaleForm(box, at);
        box.setText(box.text());  // lays the box out again, at its new font
        return box.size();
    };
    sizeAt(FittingScale(FormScaleOf(Parent()), AvailableArea(Parent()).size(), FrameAround(box, Parent()), sizeAt));
    PlaceOnScreen(box, Parent());
    box.exec();
}

void Show(MessageKind kind, const QString& text) {
    if (Sink()) {
        Sink()(kind, text.toStdString());
        return;
    }
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationName(), text, QMessageBox::Ok, Parent());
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
    const auto valid = [&](int i) { return i >= 0 && i < int(buttons.size()); };
    if (valid(defaultAnswer)) box.setDefaultButton(buttons[std::size_t(defaultAnswer)]);
    if (valid(escapeAnswer)) box.setEscapeButton(buttons[std::size_t(escapeAnswer)]);
    RunBox(box);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return int(i);
    return escapeAnswer;
}

}  // namespace ui
