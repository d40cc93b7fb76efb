#pragma once
// The player's progress while the game plays: taken at the login, and kept at every orderly end
// and, while it changes, on a timer of its own (never in a frame of the game). Two copies of the
// game playing the same nickname on the same world: the second cannot take the save's lock, says
// so and plays without keeping progress.
#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "game/ProgressFile.h"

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
    // Writes the progress now when it changed since it was last kept (and may be kept at all);
    // a failure is told once.
    void keep();

    bool continued() const { return continued_; }
    const std::string& path() const { return path_; }

private:
    game::Game& game_;
    std::string path_;
    std::optional<game::Progress> kept_;  // what the file holds, as far as this run knows
    std::optional<game::Progress> toPut_;  // read at the login, put on the world by play()
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    int kind_ = 0;
    bool keeping_ = false;
    bool continued_ = false;
    bool afresh_ = false;
    bool failureTold_ = false;
};

}  // namespace app
