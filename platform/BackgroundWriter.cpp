/*
 * Callers put a job in the one slot, pending_, and wake the thread in run(), which empties the
 * slot, does the job unlocked and stores its outcome in last_. mutex_ guards the slot, both flags
 * and last_.
 */
#include "platform/BackgroundWriter.h"

#include <cerrno>
#include <cstdio>

namespace platform {

// thread_ is declared last, so everything run() uses is built before it starts.
BackgroundWriter::BackgroundWriter(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundWriter::write(std::function<std::string()> make) {
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(std::move(make));
    }
    wake_.notify_one();
}

void BackgroundWriter::remove() {
    {
        std::lock_guard lock(mutex_);
        // An engaged optional holding an empty function, unlike nullopt, which means no job.
        pending_.emplace(nullptr);
    }
    wake_.notify_one();
}

FileOutcome BackgroundWriter::finish() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job under way, whose slot is already empty.
    done_.wait(lock, [this] { return !pending_ && !busy_; });
    return last_;
}

FileOutcome BackgroundWriter::lastOutcome() {
    std::lock_guard lock(mutex_);
    return last_;
}

std::optional<FileOutcome> BackgroundWriter::newestOutcome() {
    std::lock_guard lock(mutex_);
    if (pending_ || busy_) return std::nullopt;
    return last_;
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // Testing pending_ rather than stopping_ lets the destructor's join wait for a last job.
        if (!pending_) return;  // stopping, with nothing left to do
        const std::function<std::string()> make = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        // Stays Done when the file to remove is already absent (ENOENT).
        FileOutcome outcome{FileStatus::Done, {}, 0, {}};
        if (make) {
            const std::string bytes = make();
            outcome = WriteRegularFiles({{path_, bytes, nullptr, {}, false}});
        } else if (std::remove(path_.c_str()) != 0 && errno != ENOENT) {
            outcome = {FileStatus::Unwritable, path_, errno, {}};
        }
        lock.lock();
        busy_ = false;
        last_ = std::move(outcome);
        done_.notify_all();
    }
}

}  // namespace platform
