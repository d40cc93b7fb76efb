#include "app/RecoveryKeeper.h"

#include <QUndoStack>
#include <algorithm>
#include <cstdio>

#include "game/MapDocument.h"
#include "game/MapRecovery.h"
#include "platform/RegularFile.h"
#include "ui/Messages.h"
#include "words/Words.h"

namespace app {

namespace {

// At the game's end no box may hold it up: the terminal is told instead.
void TellTheTerminal(const QString& what) { std::fprintf(stderr, "tinybramble: %s\n", qPrintable(what)); }

}  // namespace

RecoveryKeeper::RecoveryKeeper(game::MapDocument& document, QObject* parent)
    : QObject(parent), document_(document), path_(game::RecoveryPathFor(document.mapPath())) {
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
    if (lock_) return;
    lock_ = platform::TakeLock(path_);
    if (!lock_) return;  // another running copy keeps this map's painting
    writer_ = std::make_unique<platform::BackgroundWriter>(path_);
    keeping_ = true;
    offer();
}

void RecoveryKeeper::offer() {
    const game::RecoveryLoad load = game::LoadRecovery(path_);
    if (load.kind == game::RecoveryLoad::Kind::None) return;
    if (load.kind == game::RecoveryLoad::Kind::Broken) {
        ui::ShowError(words::KeptPaintingBroken(path_, load.keptAside));
        return;
    }
    handedOver_ = load.painting;  // the file is there, whatever comes of it
    const bool mapChanged = load.painting.mapHash != document_.savedStamp().hash;
    enum { kBringBack, kThrowAway };
    enum { kThrowAwayForGood, kKeepIt };
    for (;;) {
        // Both questions' defaults and their escapes keep the painting: a reflexive key loses nothing.
        const int answer = ui::AskQuestion(words::KeptPaintingQuestion(load.painting.cells.size(), path_, mapChanged),
                                       {words::BringBackAnswer(), words::ThrowAwayAnswer()}, kBringBack, kBringBack);
        if (answer != kThrowAway) {
            document_.restorePainting(load.painting.cells);
            return;
        }
        if (ui::AskQuestion(words::ThrowAwayPaintingQuestion(), {words::ThrowAwayAnswer(), words::KeepItAnswer()}, kKeepIt,
                        kKeepIt) == kThrowAwayForGood) {
            removeNow();
            return;
        }
    }
}

void RecoveryKeeper::keep(bool tellFailure) {
    if (!keeping_) return;
    if (document_.isPainting()) {
        timer_.start();  // a stroke is kept whole, once it ends
        return;
    }
    const platform::FileOutcome last = writer_->lastOutcome();
    if (!last.ok() && tellFailure && !std::exchange(failureTold_, true)) ui::ShowError(words::PaintingNotKept(last));
    game::KeptPainting now{document_.savedStamp().hash, game::UnsavedCells(document_.grid(), document_.savedPaint())};
    if (now.cells.empty()) {
        if (handedOver_) writer_->remove();
        handedOver_.reset();
        return;
    }
    const auto same = [](const game::CellChange& a, const game::CellChange& b) {
        return a.x == b.x && a.y == b.y && game::SamePaint(a.after, b.after);
    };
    if (handedOver_ && handedOver_->mapHash == now.mapHash && std::ranges::equal(handedOver_->cells, now.cells, same))
        return;
    // The bytes and their hash are made on the writer's thread, from a copy of the cells.
    writer_->write([painting = now] { return game::RecoveryBytes(painting); });
    handedOver_ = std::move(now);
}

void RecoveryKeeper::keepNow() {
    if (!keeping_) return;
    document_.endStroke();
    timer_.stop();
    keep(false);
    if (const platform::FileOutcome done = writer_->finish(); !done.ok() && !std::exchange(failureTold_, true))
        TellTheTerminal(handedOver_ ? words::PaintingNotKept(done) : words::KeptPaintingNotRemoved(done));
}

void RecoveryKeeper::throwAway() {
    if (!keeping_) return;
    timer_.stop();
    removeNow();
    keeping_ = false;
}

void RecoveryKeeper::removeNow() {
    writer_->remove();
    if (const platform::FileOutcome done = writer_->finish(); !done.ok()) TellTheTerminal(words::KeptPaintingNotRemoved(done));
    handedOver_.reset();
}

}  // namespace app
