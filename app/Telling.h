#pragma once
// At the game's end no box may hold it up (nobody may be there to click it): what the keepers
// must say then goes to the terminal.
#include <QString>

namespace app {

void TellTheTerminal(const QString& what);

}  // namespace app
