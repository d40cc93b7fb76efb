#pragma once
// Unsaved painting kept beside the map as it goes (within a second of a stroke's end, written on a
// thread of its own, never in a frame), so that a game that ends without a save loses none of it;
// and at the next start, the question whether to bring it back. A second copy of the game on the
// same map keeps nothing and offers nothing: the first one's file is not its own. The file is kept
// by the one piece every kept file uses (platform/KeptFile.h); until the player has answered the
// question, nothing is written over it or removed.
#include <QObject>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "game/MapRecovery.h"
#include "platform/KeptFile.h"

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
    // failure not told yet is said on the terminal. While the question at the start is open,
    // the file is left as it is. Without `finishStroke`, a stroke being painted is left out (the
    // program ends at once, its display gone: the stroke was cut, not ended).
    void keepNow(bool finishStroke = true);
    // The player chose to throw the unsaved painting away: the kept copy goes, and nothing more
    // is kept.
    void throwAway();

    bool keeping() const { return keeping_; }
    const std::string& path() const { return path_; }

private:
    // What the file keeps: the same when the same cells have the same paint.
    struct Painting {
        game::KeptPainting kept;
        friend bool operator==(const Painting& a, const Painting& b) {
            const auto same = [](const game::CellChange& x, const game::CellChange& y) {
                return x.x == y.x && x.y == y.y && game::SamePaint(x.after, y.after);
            };
            return a.kept.mapHash == b.kept.mapHash && std::ranges::equal(a.kept.cells, b.kept.cells, same);
        }
    };

    // Hands what is unsaved to the writer, when it changed since it was last handed over or its
    // write failed; an earlier write that failed is told once, when `tellFailure`.
    void keep(bool tellFailure);
    void offer(const game::KeptPainting& painting);
    // Removes the file, and waits until it is gone.
    void removeNow();
    QString failureWords(const platform::FileOutcome& failure) const;

    game::MapDocument& document_;
    std::string path_;
    platform::KeptFile<Painting> file_;
    QTimer timer_;
    bool started_ = false;
    bool keeping_ = false;
    bool offering_ = false;  // the question is open: the file is the player's to answer for
};

}  // namespace app
