/*
 * Spells a map path and a nickname into a progress file's path, and carries a Progress between
 * that path and memory. The text is made and checked by ProgressText and ParseProgress; reading
 * and replacing go through the platform calls. Loading rules on what becomes of the file, while
 * peeking just gives the progress or nothing.
 */
#include "game/ProgressFile.h"

#include <filesystem>

#include "platform/Big5.h"

namespace game {

std::string ProgressPathFor(const std::string& mapPath, std::string_view nickname) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const bool big5 = platform::Big5Holds(nickname);
    const std::string bytes = big5 ? platform::Utf8ToBig5(nickname) : std::string(nickname);
    std::string name = big5 ? "" : "u";
    // Two digits a byte, high half first: the byte 0xA4 becomes "a4".
    for (const unsigned char byte : bytes) {
        name += kDigits[byte >> 4];
        name += kDigits[byte & 15];
    }
    const std::filesystem::path folder = std::filesystem::path(mapPath).parent_path() / "progress";
    return (folder / (name + ".progress")).string();
}

ProgressLoad LoadProgress(const std::string& path) {
    ProgressLoad load;
    // Only the KeptLoad part of `load` is assigned from the result, so the problem and progress
    // the callback writes into it stay.
    static_cast<platform::KeptLoad&>(load) = platform::LoadKept(path, kMaxProgressBytes, [&](std::string_view bytes) {
        ProgressRead read = ParseProgress(bytes);
        load.problem = read.problem;
        if (read.problem == ProgressProblem::NewerVersion) return platform::Verdict::LeaveAsIs;
        if (read.problem != ProgressProblem::None) return platform::Verdict::SetAside;
        load.progress = std::move(read.progress);
        return platform::Verdict::Take;
    });
    return load;
}

std::optional<Progress> PeekProgress(const std::string& path) {
    const platform::FileContents contents = platform::ReadRegularFile(path, kMaxProgressBytes + 1);
    if (!contents.outcome.ok()) return std::nullopt;
    ProgressRead read = ParseProgress(contents.bytes);
    if (read.problem != ProgressProblem::None) return std::nullopt;
    return std::move(read.progress);
}

platform::FileOutcome SaveProgress(const std::string& path, const Progress& progress) {
    // A folder that cannot be made is not reported here: the outcome returned is the write's.
    std::error_code ignored;
    if (const auto folder = std::filesystem::path(path).parent_path(); !std::filesystem::is_directory(folder, ignored))
        std::filesystem::create_directories(folder, ignored);
    // Kept every half minute while playing: replaced whole, not waited for on the disk.
    const std::string text = ProgressText(progress);
    return platform::WriteRegularFiles({{path, text, nullptr, {}, false}});
}

}  // namespace game
