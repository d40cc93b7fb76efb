#pragma once
// Message boxes: the windows show what the game reports.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace ui {

enum class MessageKind { Information, Error };

// A modal message box titled with the application's name.
void ShowMessage(const QString& text);
// The error box that start-up and the message loop show for a failure.
void ShowError(const QString& text);

// A modal question with one button per answer; returns the index of the answer chosen, or
// `escapeAnswer` when the box is closed without one. Enter chooses `defaultAnswer`.
int AskQuestion(const QString& text, const QStringList& answers, int defaultAnswer, int escapeAnswer);

// The window messages and questions open centred over, at its scale (the game's window while it
// is shown); none centres them on the screen.
void SetMessageParent(QWidget* window);
// While it lives, messages and questions open over `window` (a window of its own, as the settings
// window); the one before is back afterwards.
class MessagesOver {
public:
    explicit MessagesOver(QWidget* window);
    ~MessagesOver();
    MessagesOver(const MessagesOver&) = delete;
    MessagesOver& operator=(const MessagesOver&) = delete;

private:
    QWidget* before_;
};

// Tests record messages and answer questions instead of blocking on a modal box; an empty sink
// restores the box. Texts reach the sinks as UTF-8.
using MessageSink = std::function<void(MessageKind, const std::string&)>;
void SetMessageSink(MessageSink sink);
using QuestionSink = std::function<int(const std::string& text, const std::vector<std::string>& answers,
                                       int defaultAnswer, int escapeAnswer)>;
void SetQuestionSink(QuestionSink sink);

}  // namespace ui
