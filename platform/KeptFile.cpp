/*
 * Sorts a kept file by read outcome and verdict, which decides whether its keeper may write.
 */
#include "platform/KeptFile.h"

namespace platform {

KeptLoad LoadKept(const std::string& path, std::size_t maxBytes, const std::function<Verdict(std::string_view)>& judge) {
    KeptLoad load;
    // The extra byte shows the judge an overlong file: with a limit of 100, 250 bytes arrive as
    // 101.
    const FileContents contents = ReadRegularFile(path, maxBytes + 1);
    load.read = contents.outcome;
    if (contents.outcome.code == FileStatus::Missing) return load;
    if (contents.outcome.ok()) {
        switch (judge(contents.bytes)) {
            case Verdict::Take: load.kind = KeptLoad::Kind::Taken; return load;
            case Verdict::LeaveAsIs: load.kind = KeptLoad::Kind::LeftAsIs; return load;
            case Verdict::SetAside: break;
        }
    }
    // A missing file must have returned by now: its failed rename would make a new start
    // unwritable.
    load.keptAside = SetAside(path);
    load.kind = load.keptAside.empty() ? KeptLoad::Kind::CannotSetAside : KeptLoad::Kind::SetAside;
    return load;
}

}  // namespace platform
