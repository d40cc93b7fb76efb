#pragma once
// The access code that, typed into the chat box, unlocks the map editor.
#include <string>
#include <string_view>

namespace game {

// The environment variable that sets the editor's access code, and the code without it.
inline constexpr const char* kEditCodeVariable = "TINYBRAMBLE_EDIT_CODE";
inline constexpr const char* kDefaultEditCode = "mapforge";

// The access code as Big5 bytes, from the environment variable when it holds a code that can be
// typed into the chat box (not empty, every character representable in Big5, at most the chat
// box's 40 bytes), else the default. Read once.
const std::string& EditCode();
// The same rule on a given value (for the start-up read and for tests); null means "not set".
std::string EditCodeFrom(const char* utf8Setting);

// Edit mode holds while the chat box's text equals the code, byte for byte.
inline bool IsEditCode(std::string_view big5Text, std::string_view big5Code) { return big5Text == big5Code; }

}  // namespace game
