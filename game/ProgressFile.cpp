#include "game/ProgressFile.h"

#include <filesystem>

#include "platform/Big5.h"

namespace game {

std::string ProgressPathFor(const std::string& mapPath, std::string_view nickname) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const bool big5 = platform::Big5Holds(nickname);
    const std::string bytes = big5 ? platform::Utf8ToBig5(nickname) : std::string(nickname);
    std::string name = big5 ? "" : "u";
    for (const unsigned char byte : bytes) {
        name += kDigits[byte >> 4];
        name += kDigits[byte & 15];
    }
    const std::filesystem::path folder = std::filesystem::path(mapPath).parent_path() / "progress";
    return (folder / (name + ".progress")).string();
}

ProgressLoad LoadProgress(const std::string& path) {
    ProgressLoad load;
    platform::FileContents contents = platform::ReadRegularFile(path, kMaxProgressBytes + 1);
    load.read = contents.outcome;
    if (contents.outcome.code == platform::FileStatus::Missing) return load;
    if (contents.outcome.ok()) {
        const ProgressRead read = ParseProgress(contents.bytes);
        load.problem = read.problem;
        if (read.problem == ProgressProblem::None) {
            load.kind = ProgressLoad::Kind::Continue;
            load.progress = read.progress;
            return load;
        }
        if (read.problem == ProgressProblem::NewerVersion) {
            load.kind = ProgressLoad::Kind::Newer;
            return load;
        }
    }
    load.kind = ProgressLoad::Kind::Broken;
    load.keptAside = platform::SetAside(path);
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
    std::error_code ignored;
    if (const auto folder = std::filesystem::path(path).parent_path(); !std::filesystem::is_directory(folder, ignored))
        std::filesystem::create_directories(folder, ignored);
    // Kept every half minute while playing: replaced whole, not waited for on the disk.
    const std::string text = ProgressText(progress);
    return platform::WriteRegularFiles({{path, text, nullptr, {}, false}});
}

}  // namespace game
