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

void Show(MessageKind kind, const QString& text) {
    if (Sink()) {
        Sink()(kind, text.toStdString());
        return;
    }
    const QString title = QApplication::applicationName();
    if (kind == MessageKind::Error)
        QMessageBox::critical(nullptr, title, text);
    else
        QMessageBox::information(nullptr, title, text);
}
}  // namespace

void ShowMessage(const QString& text) { Show(MessageKind::Information, text); }
void ShowError(const QString& text) { Show(MessageKind::Error, text); }
void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }
void SetQuestionSink(QuestionSink sink) { Questions() = std::move(sink); }

int AskQuestion(const QString& text, const QStringList& answers, int defaultAnswer, int escapeAnswer) {
    if (Questions()) {
        std::vector<std::string> utf8;
        for (const QString& answer : answers) utf8.push_back(answer.toStdString());
        return Questions()(text.toStdString(), utf8, defaultAnswer, escapeAnswer);
    }
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text);
    std::vector<QPushButton*> buttons;
    for (const QString& answer : answers) buttons.push_back(box.addButton(answer, QMessageBox::AcceptRole));
    const auto valid = [&](int i) { return i >= 0 && i < int(buttons.size()); };
    if (valid(defaultAnswer)) box.setDefaultButton(buttons[std::size_t(defaultAnswer)]);
    if (valid(escapeAnswer)) box.setEscapeButton(buttons[std::size_t(escapeAnswer)]);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return int(i);
    return escapeAnswer;
}

}  // namespace ui
