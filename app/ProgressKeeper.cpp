#include "app/ProgressKeeper.h"

#include <QString>
#include <filesystem>
#include <utility>

#include "game/Game.h"
#include "platform/RegularFile.h"
#include "ui/Messages.h"
#include "words/Words.h"

namespace app {

ProgressKeeper::ProgressKeeper(game::Game& game, QObject* parent) : QObject(parent), game_(game) {
    timer_.setInterval(kKeepIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ProgressKeeper::keep);
}

ProgressKeeper::~ProgressKeeper() = default;

std::optional<int> ProgressKeeper::keptCharacter(const std::string& nickname) const {
    const auto kept = game::PeekProgress(game::ProgressPathFor(game_.document().mapPath(), nickname));
    return kept ? std::optional<int>(kept->kind) : std::nullopt;
}

int ProgressKeeper::logIn(const std::string& nickname, int kind, bool afresh) {
    path_ = game::ProgressPathFor(game_.document().mapPath(), nickname);
    kind_ = kind;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // The lock first: a second copy must not read a save the first is about to replace.
    lock_ = platform::TakeLock(path_);
    if (!lock_) {
        ui::ShowMessage(words::ProgressHeldElsewhere(path_));
        return kind;
    }
    if (afresh) {
        keeping_ = afresh_ = true;
        return kind;
    }
    const game::ProgressLoad load = game::LoadProgress(path_);
    if (const QString problem = words::ProgressLoadProblem(load, path_); !problem.isEmpty()) ui::ShowError(problem);
    keeping_ = load.kind != game::ProgressLoad::Kind::Newer;
    if (load.kind != game::ProgressLoad::Kind::Continue) return kind;
    continued_ = true;
    toPut_ = kept_ = load.progress;
    return kind_;
}

void ProgressKeeper::play() {
    if (toPut_) {
        game::ApplyProgress(game_.world(), *std::exchange(toPut_, std::nullopt));
        game_.play().coinsRestored();
    }
    if (!keeping_) return;
    if (std::exchange(afresh_, false)) keep();  // the old game is gone at once, not at the next keep
    timer_.start();
}

void ProgressKeeper::keep() {
    if (!keeping_) return;
    game::Progress now = game::ProgressOf(game_.world());
    now.kind = kind_;
    if (kept_ == now) return;
    if (const platform::FileOutcome saved = game::SaveProgress(path_, now); !saved.ok()) {
        if (!std::exchange(failureTold_, true)) ui::ShowError(words::ProgressNotSaved(saved));
        return;
    }
    kept_ = std::move(now);
}

}  // namespace app
