#pragma once
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace platform {

// The game keeps a player's text as typed, in UTF-8; the design's limits measure it as Big5 bytes
// (a wide character 2). Big5 itself is left for the names of files that earlier runs made.
std::string ToBig5(const QString& text);          // unmappable characters become '?'
std::string Utf8ToBig5(std::string_view utf8);
QString FromBig5(std::string_view big5);
std::string Big5ToUtf8(std::string_view big5);

// The text's length as the design counts it: each character Big5 holds by its Big5 bytes (1 or
// 2), any other character as a wide one (2).
std::size_t Big5Length(QStringView text);
std::size_t Big5LengthOfUtf8(std::string_view utf8);

// Whether Big5 holds every character of the text, so that it comes back from Big5 unchanged.
bool Big5Holds(std::string_view utf8);

}  // namespace platform
