#pragma once
// Writes one file on a thread of its own, so that a slow disk never holds up a frame. Only the
// newest bytes asked for are written: a write still waiting is replaced by the next one.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/RegularFile.h"

namespace platform {

class BackgroundWriter {
public:
    // Writes (WriteRegularFiles, not waited for on the disk: a killed game leaves the old file or
    // the new, whole) or removes the file at `path`.
    explicit BackgroundWriter(std::string path);
    ~BackgroundWriter();  // after the last write asked for
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Writes what `make` returns, made on the writer's thread: the frame's thread hands over only
    // what the bytes are made of.
    void write(std::function<std::string()> make);
    void remove();
    // Waits until everything asked for is done; returns how the last write or removal went.
    FileOutcome finish();
    // How the last write or removal done went (Done before any).
    FileOutcome lastOutcome();
    // How the newest write or removal asked for went; none while it is still to be done.
    std::optional<FileOutcome> newestOutcome();

private:
    void run();

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::optional<std::function<std::string()>> pending_;  // what makes the bytes to write; empty: remove
    bool busy_ = false;
    bool stopping_ = false;
    FileOutcome last_{FileStatus::Done, {}, 0, {}};
    std::thread thread_;
};

}  // namespace platform
