#pragma once
// The chat entry's rules as plain functions of the world.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

struct World;

// The chat box holds at most 40 bytes of Big5 text.
constexpr std::size_t kChatMaxBytes = 40;

// "<name> 說: <text>" in Big5 bytes; the name is the player's zero-terminated name field.
std::string FormatChatLine(const char* big5Name, std::string_view big5Text);

// Appends the player's line for the chat box's text to the chat log, unless the text is the
// editor's access code: that one is a secret and never shows over the scene. Returns whether a
// line was appended.
bool SendChatLine(World& world, std::string_view big5Text, std::string_view big5EditCode);

}  // namespace game
