#pragma once
// Unsaved painting kept beside the map as it goes (within a second of a stroke's end, written on a
// thread of its own, never in a frame), so that a game that ends without a save loses none of it;
// and at the next start, the question whether to bring it back. A second copy of the game on the
// same map keeps nothing and offers nothing: the first one's file is not its own.
#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "game/MapRecovery.h"
#include "platform/BackgroundWriter.h"

namespace game {
class MapDocument;
}

namespace app {

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kKeepDelayMs = 250;

    explicit RecoveryKeeper(game::MapDocument& document, QObject* parent = nullptr);
    // Keeps what is unsaved, unless it was thrown away.
    ~RecoveryKeeper() override;

    // Once the map is read: takes the kept painting's lock, and offers what an earlier run kept.
    void start();
    // Keeps now what is unsaved (a stroke being painted is finished first), or removes the kept
    // file when nothing is; returns once it is written. At the game's end no box may hold it up: a
    // failure not told yet is said on the terminal.
    void keepNow();
    // The player chose to throw the unsaved painting away: the kept copy goes, and nothing more
    // is kept.
    void throwAway();

    bool keeping() const { return keeping_; }
    const std::string& path() const { return path_; }

private:
    // Hands what is unsaved to the writer, when it changed since it was last handed over; an
    // earlier write that failed is told once, when `tellFailure`.
    void keep(bool tellFailure);
    void offer();
    // Removes the file, and waits until it is gone.
    void removeNow();

    game::MapDocument& document_;
    std::string path_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<platform::BackgroundWriter> writer_;
    QTimer timer_;
    std::optional<game::KeptPainting> handedOver_;  // what the file holds, as last handed over; none: no file
    bool keeping_ = false;
    bool failureTold_ = false;
};

}  // namespace app
