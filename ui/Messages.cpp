#include "ui/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
MessageSink& Sink() {
    static MessageSink sink;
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

}  // namespace ui
