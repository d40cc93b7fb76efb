#pragma once
// How the game reports what an operation that can fail did: as a value, never as an exception or
// a text. The windows and the map tool turn outcomes into words, in the reader's language.
#include <string>
#include <vector>

namespace platform {

// `code` says what happened; its first enumerator (0) is success. The rest names what the outcome
// concerns, for the words that tell it.
template <class Code>
struct [[nodiscard]] Outcome {
    Code code{};
    std::string file;                 // the file concerned, when there is one
    int systemError = 0;              // errno of the system's refusal, 0 when there was none
    std::vector<std::string> values;  // what else the words name, in order (a layer, a cell, a size)

    bool ok() const { return code == Code{}; }
};

}  // namespace platform
