#pragma once
// At the game's end no box may hold it up (nobody may be there to click it): what the keepers
// must say then goes to the terminal. While it plays, a failure is told in a box.
#include <QString>

#include "platform/KeptFile.h"
#include "ui/Messages.h"

namespace app {

void TellTheTerminal(const QString& what);

// While the game plays: the kept file's failure not told yet, in a box, in `words`.
template <class Value, class Words>
void TellFailureInABox(platform::KeptFile<Value>& file, Words words) {
    if (const auto failure = file.failureToTell()) ui::ShowError(words(*failure));
}

// At the game's end: waits for the kept file's writes, then says a failure not told yet on the
// terminal, in `words`.
template <class Value, class Words>
void FinishTellingTheTerminal(platform::KeptFile<Value>& file, Words words) {
    if (!file.finish().ok())
        if (const auto failure = file.failureToTell()) TellTheTerminal(words(*failure));
}

}  // namespace app
