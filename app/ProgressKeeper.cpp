#include "app/ProgressKeeper.h"

#include <QString>
#include <filesystem>
#include <utility>

#include "app/Telling.h"
#include "game/Game.h"
#include "platform/FolderTrust.h"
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
    // Nothing is made, read or written where another user could put a link of theirs.
    if (const platform::Trust trust = platform::CheckFoldersOf(path_); !trust.ok()) {
        ui::ShowError(words::ProgressNotKeptHere({platform::FileStatus::NotTrusted, path_, trust.systemError, {trust.where}}));
        return kind;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // The lock first: a second copy must not read a save the first is about to replace.
    file_.emplace(path_, [](const game::ProgressSnapshot& snapshot) { return game::ProgressText(snapshot); });
    if (const platform::FileOutcome taken = file_->start(); !taken.ok()) {
        if (taken.code == platform::FileStatus::Locked)
            ui::ShowMessage(words::ProgressHeldElsewhere(path_));
        else
            ui::ShowError(words::ProgressNotKeptHere(taken));
        return kind;
    }
    if (afresh) {
        keeping_ = afresh_ = true;
        return kind;
    }
    const game::ProgressLoad load = game::LoadProgress(path_);
    if (const QString problem = words::ProgressLoadProblem(load, path_); !problem.isEmpty()) ui::ShowError(problem);
    // A save left as it is (a newer game's, or one that could not be moved aside) is never written over.
    keeping_ = load.writable();
    if (load.kind != game::ProgressLoad::Kind::Taken) return kind;
    continued_ = true;
    toPut_ = load.progress;
    return kind_;
}

void ProgressKeeper::play() {
    if (toPut_) {
        game::ApplyProgress(game_.world(), *std::exchange(toPut_, std::nullopt));
        game_.play().coinsRestored();
    }
    if (!keeping()) return;
    if (std::exchange(afresh_, false)) keep();  // the old game is gone at once, not at the next keep
    timer_.start();
}

game::ProgressSnapshot ProgressKeeper::now() { return taker_.take(game_.world(), kind_, file_->handed()); }

void ProgressKeeper::follow() {
    if (keeping()) taker_.follow(game_.world().grid);
}

void ProgressKeeper::keep() {
    if (!keeping()) return;
    TellFailureInABox(*file_, words::ProgressNotSaved);
    file_->keep(now());
}

void ProgressKeeper::keepNow() {
    if (!keeping()) return;
    file_->keep(now());
    FinishTellingTheTerminal(*file_, words::ProgressNotSaved);
}

}  // namespace app
