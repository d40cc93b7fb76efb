#pragma once
// Message boxes: the windows show what the game reports.
#include <functional>
#include <string>

namespace ui {

enum class MessageKind { Information, Error };

// A modal message box titled with the application's name (texts are UTF-8).
void ShowMessage(const std::string& text);
// The error box that start-up and the message loop show for an exception.
void ShowError(const std::string& text);

// Tests record messages instead of blocking on a modal box; an empty sink restores the box.
using MessageSink = std::function<void(MessageKind, const std::string&)>;
void SetMessageSink(MessageSink sink);

}  // namespace ui
