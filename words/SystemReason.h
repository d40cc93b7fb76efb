#pragma once
// Why the system refused to read or write a file, in words: the one place errno becomes words, for
// the windows and the map tool alike.
#include <QString>

namespace words {

enum class FileAccess { Reading, Writing };

QString SystemReason(int error, FileAccess access);

}  // namespace words
