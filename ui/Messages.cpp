#include "ui/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

void Show(MessageKind kind, const std::string& text) {
    if (Sink()) {
        Sink()(kind, text);
        return;
    }
    const QString title = QApplication::applicationName();
    const QString body = QString::fromStdString(text);
    if (kind == MessageKind::Error)
        QMessageBox::critical(nullptr, title, body);
    else
        QMessageBox::information(nullptr, title, body);
}
}  // namespace

void ShowMessage(const std::string& text) { Show(MessageKind::Information, text); }
void ShowError(const std::string& text) { Show(MessageKind::Error, text); }
void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }
void SetQuestionSink(QuestionSink sink) { Questions() = std::move(sink); }

int AskQuestion(const std::string& text, const std::vector<std::string>& answers, int escapeAnswer) {
    if (Questions()) return Questions()(text, answers, escapeAnswer);
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), QString::fromStdString(text));
    std::vector<QPushButton*> buttons;
    for (const std::string& answer : answers)
        buttons.push_back(box.addButton(QString::fromStdString(answer), QMessageBox::AcceptRole));
    if (!buttons.empty()) box.setDefaultButton(buttons.front());
    if (escapeAnswer >= 0 && escapeAnswer < int(buttons.size())) box.setEscapeButton(buttons[std::size_t(escapeAnswer)]);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return int(i);
    return escapeAnswer;
}

}  // namespace ui
