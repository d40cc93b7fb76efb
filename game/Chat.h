#pragma once
// The chat entry's rules as plain functions of the world.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

struct World;

// The chat box holds at most 40 bytes as the design counts them (platform::Big5Length).
constexpr std::size_t kChatMaxBytes = 40;

// A chat line as the pattern lays it out (UTF-8): %1 stands for the name (the player's
// zero-terminated name field), %2 for the text. Each is put in once, as it is: a "%2" inside the
// name stays as typed.
std::string FormatChatLine(std::string_view pattern, const char* playerName, std::string_view text);

// The chat log's lines drawn over the scene: its first ones.
inline constexpr int kChatLinesShown = 8;

// Appends the player's line for the chat box's text to the chat log, unless the text is the
// editor's access code: that one is a secret and never shows over the scene. Returns whether a
// line was appended.
bool SendChatLine(World& world, std::string_view text, std::string_view editCode, std::string_view pattern);

}  // namespace game
