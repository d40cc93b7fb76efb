#pragma once
// The access code that, typed into the chat box, unlocks the map editor.
#include <string>
#include <string_view>

namespace game {

// The environment variable that sets the editor's access code, and the code without it.
inline constexpr const char* kEditCodeVariable = "TINYBRAMBLE_EDIT_CODE";
inline constexpr const char* kDefaultEditCode = "mapforge";

// The access code (UTF-8), from the environment variable when it holds a code that can be typed
// into the chat box (not empty, valid UTF-8, at most the chat box's 40 bytes as the design counts
// them), else the default. Read once.
const std::string& EditCode();
// The same rule on a given value (for the start-up read and for tests); null means "not set".
std::string EditCodeFrom(const char* utf8Setting);

// Edit mode holds while the chat box's text equals the code, byte for byte.
inline bool IsEditCode(std::string_view text, std::string_view code) { return text == code; }

}  // namespace game
