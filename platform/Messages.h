#pragma once
#include <functional>
#include <string>

namespace platform {

enum class MessageKind { Information, Error };

// A modal message box titled with the application's name (texts are UTF-8).
void ShowMessage(const std::string& text);
// The error box that start-up shows for an exception.
void ShowException(const std::string& text);

// Tests record messages instead of blocking on a modal box; an empty sink restores the box.
using MessageSink = std::function<void(MessageKind, const std::string&)>;
void SetMessageSink(MessageSink sink);

}  // namespace platform
