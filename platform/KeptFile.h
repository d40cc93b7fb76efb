#pragma once
// A file the game keeps for the player as it plays (the progress, the kept copy of unsaved
// painting, any file of the kind), by the rules all of them follow:
// - a lock the kernel drops with the process (TakeLock), so a second copy of the game leaves the
//   file alone and a lock file left by a power cut is nobody's;
// - each value written on a thread of its own as a whole new file (WriteRegularFiles): the
//   frame's thread only hands the value over, and the bytes are made on the writer's thread;
// - the value last handed over known: an unchanged value is not written again, and a value
//   counts as kept only once written: one whose write failed is handed over again at the next keep;
// - a failure told once, until a write succeeds again (failureToTell); the owner says it in words,
//   in a box while the game plays and on the terminal at its end, never by a box then.
// Its reading is LoadKept: one shape and one rule for what cannot be taken.
//
//   platform::KeptFile<Stamps> file(path, [](const Stamps& s) { return StampsBytes(s); });
//   if (const platform::FileOutcome taken = file.start(); !taken.ok()) tell(taken);  // the lock
//   const platform::KeptLoad load = platform::LoadKept(path, limit, judge);         // then read
//   file.keep(stamps);                   // whenever it may have changed: cheap when it has not
//   if (auto failure = file.failureToTell()) tell(*failure);
//   const platform::FileOutcome last = file.finish();  // at the end: waits for the writes
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/BackgroundWriter.h"
#include "platform/RegularFile.h"

namespace platform {

// What the keeper's own reader says of the bytes kept at its path.
enum class Verdict {
    Take,       // the keeper's value
    SetAside,   // not the keeper's: moved aside, kept for the player, and the file is free again
    LeaveAsIs,  // the keeper's, but not to be written over (a newer game's): left as it is
};

struct KeptLoad {
    enum class Kind {
        Nothing,         // nothing kept: a new start
        Taken,           // the reader took the bytes
        SetAside,        // something stood there that is not the keeper's; it is `keptAside` now
        CannotSetAside,  // as SetAside, but it could not be moved: it must not be written over
        LeftAsIs,        // the reader's LeaveAsIs: not to be written over
    };
    Kind kind = Kind::Nothing;
    FileOutcome read{FileStatus::Missing, {}, 0, {}};  // how the reading went (Done: read)
    std::string keptAside;
    // Whether the keeper may write its file from now on.
    bool writable() const { return kind == Kind::Nothing || kind == Kind::Taken || kind == Kind::SetAside; }
};

// Reads at most maxBytes + 1 bytes kept at `path` and asks `judge`. Whatever stands there and is
// not taken (bytes the judge refuses, a folder, a named pipe or device, a file that cannot be read;
// a link as what it leads to) is moved aside to `path.broken-N`, never removed or written over.
KeptLoad LoadKept(const std::string& path, std::size_t maxBytes, const std::function<Verdict(std::string_view)>& judge);

template <class Value>
class KeptFile {
public:
    using Bytes = std::function<std::string(const Value&)>;

    KeptFile(std::string path, Bytes bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}
    // After the writes asked for; the lock goes with it.
    ~KeptFile() = default;

    // Takes the file's lock: Done, and the file is kept from now on; else why not (Locked:
    // another running copy keeps it), and nothing is ever written.
    FileOutcome start() {
        const FileOutcome taken = TakeLock(path_, lock_);
        if (taken.ok()) writer_ = std::make_unique<BackgroundWriter>(path_);
        return taken;
    }
    bool keeping() const { return writer_ != nullptr; }
    // No more keeping: nothing handed over later is written (the writes asked for still are).
    void stop() { stopped_ = true; }

    // What the file holds as the keeper starts, as its reader took it: not written again.
    void holds(Value value) { handed_ = std::make_shared<const Value>(std::move(value)); }
    // Keeps `value`: hands it to the writer unless it is the value last handed over, written or
    // on its way. Returns whether it was handed over.
    bool keep(Value value) {
        if (!writable() || (handed_ && *handed_ && **handed_ == value && !lastFailed())) return false;
        auto kept = std::make_shared<const Value>(std::move(value));
        handed_ = kept;
        writer_->write([this, kept] { return bytes_(*kept); });  // the writer goes before bytes_
        return true;
    }
    // Nothing to keep: the file is removed (unless already gone as far as this keeper knows).
    bool clear() {
        if (!writable() || (handed_ && !*handed_ && !lastFailed())) return false;
        handed_ = std::shared_ptr<const Value>();
        writer_->remove();
        return true;
    }
    // The value last handed over (none before any, or after clear).
    const Value* handed() const { return handed_ ? handed_->get() : nullptr; }

    // The failure of the last write done, once: none when it went well or was told already. A
    // write that goes well makes the next failure news again.
    std::optional<FileOutcome> failureToTell() {
        if (!writer_) return std::nullopt;
        const FileOutcome last = writer_->lastOutcome();
        if (last.ok()) told_ = false;
        if (last.ok() || std::exchange(told_, true)) return std::nullopt;
        return last;
    }
    // Waits until everything handed over is written; how the last write went (Done when none).
    FileOutcome finish() { return writer_ ? writer_->finish() : FileOutcome{FileStatus::Done, path_, 0, {}}; }

    const std::string& path() const { return path_; }

private:
    bool writable() const { return writer_ && !stopped_; }
    bool lastFailed() {
        const std::optional<FileOutcome> newest = writer_->newestOutcome();
        return newest && !newest->ok();
    }

    std::string path_;
    Bytes bytes_;
    FileLock lock_;
    std::unique_ptr<BackgroundWriter> writer_;  // destroyed first: its writes before the lock goes
    // The value last handed over: none yet; a null one: the removal of the file.
    std::optional<std::shared_ptr<const Value>> handed_;
    bool told_ = false;
    bool stopped_ = false;
};

}  // namespace platform
