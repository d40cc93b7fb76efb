/*
 * Writes a message to stderr in the local encoding, under the program's name.
 */
#include "app/Telling.h"

#include <cstdio>

namespace app {

void TellTheTerminal(const QString& what) { std::fprintf(stderr, "tinybramble: %s\n", qPrintable(what)); }

}  // namespace app
