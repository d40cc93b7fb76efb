#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// The game keeps its text as Big5 bytes; lengths are counted in bytes.
std::string ToBig5(const QString& text);          // unmappable characters become '?'
std::string Utf8ToBig5(std::string_view utf8);
QString FromBig5(std::string_view big5);
std::string Big5ToUtf8(std::string_view big5);

}  // namespace platform
