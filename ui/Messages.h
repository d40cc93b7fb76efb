#pragma once
// Message boxes: the windows show what the game reports.
#include <functional>
#include <string>
#include <vector>

namespace ui {

enum class MessageKind { Information, Error };

// A modal message box titled with the application's name (texts are UTF-8).
void ShowMessage(const std::string& text);
// The error box that start-up and the message loop show for an exception.
void ShowError(const std::string& text);

// A modal question with one button per answer (texts are UTF-8); returns the index of the answer
// chosen, or `escapeAnswer` when the box is closed without one.
int AskQuestion(const std::string& text, const std::vector<std::string>& answers, int escapeAnswer);

// Tests record messages and answer questions instead of blocking on a modal box; an empty sink
// restores the box.
using MessageSink = std::function<void(MessageKind, const std::string&)>;
void SetMessageSink(MessageSink sink);
using QuestionSink =
    std::function<int(const std::string& text, const std::vector<std::string>& answers, int escapeAnswer)>;
void SetQuestionSink(QuestionSink sink);

}  // namespace ui
