#include "app/RecoveryKeeper.h"

#include <QUndoStack>

#include "app/Telling.h"
#include "game/MapDocument.h"
#include "game/MapRecovery.h"
#include "platform/RegularFile.h"
#include "ui/Messages.h"
#include "words/Words.h"

namespace app {

RecoveryKeeper::RecoveryKeeper(game::MapDocument& document, QObject* parent)
    : QObject(parent),
      document_(document),
      path_(game::RecoveryPathFor(document.mapPath())),
      file_(path_, [](const Painting& painting) { return game::RecoveryBytes(painting.kept); }) {
    timer_.setSingleShot(true);
    timer_.setInterval(kKeepDelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] { keep(true); });
    // Every stroke, undo, redo, save and reload changes the history or its clean point.
    connect(&document_.undoStack(), &QUndoStack::indexChanged, &timer_, qOverload<>(&QTimer::start));
    connect(&document_.undoStack(), &QUndoStack::cleanChanged, &timer_, qOverload<>(&QTimer::start));
}

RecoveryKeeper::~RecoveryKeeper() {
    if (keeping_) keepNow();
}

void RecoveryKeeper::start() {
    if (std::exchange(started_, true)) return;
    if (const platform::FileOutcome taken = file_.start(); !taken.ok()) {
        // Another running copy keeps this map's painting, or the folder is not the player's alone.
        ui::ShowError(taken.code == platform::FileStatus::Locked ? words::PaintingHeldElsewhere(path_)
                                                                  : words::PaintingNotKept(taken));
        return;
    }
    const game::RecoveryLoad load = game::LoadRecovery(path_);
    keeping_ = load.writable();
    if (!keeping_) file_.stop();  // what stands there could not be moved aside: never written over
    if (load.kind == game::RecoveryLoad::Kind::SetAside || load.kind == game::RecoveryLoad::Kind::CannotSetAside)
        ui::ShowError(words::KeptPaintingBroken(path_, load));
    if (load.kind != game::RecoveryLoad::Kind::Taken) return;
    file_.holds(Painting{load.painting});
    offer(load.painting);
}

void RecoveryKeeper::offer(const game::KeptPainting& painting) {
    // Until the player answers, the file stays as it is, whatever ends the game meanwhile.
    offering_ = true;
    const bool mapChanged = painting.mapHash != document_.savedStamp().hash;
    enum { kBringBack, kThrowAway };
    enum { kThrowAwayForGood, kKeepIt };
    for (;;) {
        // Both questions' defaults and their escapes keep the painting: a reflexive key loses nothing.
        const int answer = ui::AskQuestion(words::KeptPaintingQuestion(painting.cells.size(), path_, mapChanged),
                                           {words::BringBackAnswer(), words::ThrowAwayAnswer()}, kBringBack, kBringBack);
        if (answer != kThrowAway) {
            document_.restorePainting(painting.cells);
            break;
        }
        if (ui::AskQuestion(words::ThrowAwayPaintingQuestion(), {words::ThrowAwayAnswer(), words::KeepItAnswer()},
                            kKeepIt, kKeepIt) == kThrowAwayForGood) {
            offering_ = false;
            removeNow();
            break;
        }
    }
    offering_ = false;
}

QString RecoveryKeeper::failureWords(const platform::FileOutcome& failure) const {
    return file_.handed() ? words::PaintingNotKept(failure) : words::KeptPaintingNotRemoved(failure);
}

void RecoveryKeeper::keep(bool tellFailure) {
    if (!keeping_ || offering_) return;
    if (document_.isPainting()) {
        timer_.start();  // a stroke is kept whole, once it ends
        return;
    }
    if (tellFailure) TellFailureInABox(file_, [this](const auto& failure) { return failureWords(failure); });
    game::KeptPainting now{document_.savedStamp().hash, game::UnsavedCells(document_.grid(), document_.savedPaint())};
    // The bytes and their hash are made on the writer's thread, from a copy of the cells.
    if (now.cells.empty())
        file_.clear();
    else
        file_.keep(Painting{std::move(now)});
}

void RecoveryKeeper::keepNow(bool finishStroke) {
    if (!keeping_ || offering_) return;
    if (finishStroke) document_.endStroke();
    timer_.stop();
    keep(false);
    FinishTellingTheTerminal(file_, [this](const auto& failure) { return failureWords(failure); });
}

void RecoveryKeeper::throwAway() {
    if (!keeping_) return;
    timer_.stop();
    removeNow();
    keeping_ = false;
    file_.stop();
}

void RecoveryKeeper::removeNow() {
    file_.clear();
    FinishTellingTheTerminal(file_, words::KeptPaintingNotRemoved);
}

}  // namespace app
