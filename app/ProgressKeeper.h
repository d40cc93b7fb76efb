#pragma once
// The player's progress while the game plays: taken at the login, and kept at every orderly end
// and, while it changes, on a timer of its own (never in a frame of the game). A keep takes the
// progress from a copy of the map's objects the keeper follows frame by frame, and hands it to the
// writer's thread, where its text is made and written (platform/KeptFile.h). Two copies of the game playing the same nickname on the same
// world: the second cannot take the save's lock, says so and plays without keeping progress.
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "game/Progress.h"
#include "game/ProgressFile.h"
#include "platform/KeptFile.h"

namespace game {
class Game;
}

namespace app {

class ProgressKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kKeepIntervalMs = 30000;

    explicit ProgressKeeper(game::Game& game, QObject* parent = nullptr);
    ~ProgressKeeper() override;

    // The login of `nickname` as the character `kind` (a continued game plays the character
    // chosen, and keeps it): reads what is kept of it on the game's world and says in words what
    // could not be taken. Returns `kind`. `afresh`: the player chose to start a kept game anew;
    // what was kept is replaced.
    int logIn(const std::string& nickname, int kind, bool afresh = false);
    // The character `nickname` plays on the game's world when a login continues it; none for
    // a new game (nothing kept, or nothing that can be continued).
    std::optional<int> keptCharacter(const std::string& nickname) const;
    // Once the player is set up: puts the kept progress on the world, and keeps it from now on.
    void play();
    // Hands the progress to the writer when it changed since it was last kept, or when its last
    // write failed; an earlier write's failure is told once, in a box.
    void keep();
    // Brings the keeper's copy of the map's objects up to date with what was written on the map
    // since: called after each frame, it costs what the frame wrote, and a keep need not look at
    // the whole map.
    void follow();
    // Keeps the progress now and waits until it is written: every end of the game, however it
    // comes. No box may hold the end up: a failure not told yet is said on the terminal.
    void keepNow();

    bool continued() const { return continued_; }
    // Whether this run keeps the player's progress.
    bool keeping() const { return file_ && file_->keeping() && keeping_; }
    const std::string& path() const { return path_; }

private:
    game::ProgressSnapshot now();

    game::Game& game_;
    std::string path_;
    std::optional<platform::KeptFile<game::ProgressSnapshot>> file_;
    std::optional<game::Progress> toPut_;  // read at the login, put on the world by play()
    game::ProgressTaker taker_;
    QTimer timer_;
    int kind_ = 0;
    bool keeping_ = false;
    bool continued_ = false;
    bool afresh_ = false;
};

}  // namespace app
