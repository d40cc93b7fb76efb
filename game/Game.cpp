/*
 * Creates the world before the document, which keeps a reference to its grid, then fills it in two
 * halves that start() runs in turn.
 */
#include "game/Game.h"

#include <QObject>

#include "game/Wanderers.h"

namespace game {

Game::Game(const std::string& mapPath, std::string editCode)
    : world_(std::make_unique<World>()), document_(world_->grid, mapPath), play_(*world_, std::move(editCode)) {
    // The signal reports only later changes, so the present state is copied once here.
    document_.setUnlocked(play_.editorUnlocked());
    QObject::connect(&play_, &PlaySession::editorUnlockedChanged, &document_, &MapDocument::setUnlocked);
}

Game::~Game() = default;

platform::FileOutcome Game::start() {
    platform::FileOutcome started = startWithoutMap();
    if (started.ok()) readMap();
    return started;
}

void Game::beginReadingSheets() {
    if (!sheetsRead_.valid()) sheetsRead_ = std::async(std::launch::async, &ReadSpriteSheets);
}

platform::FileOutcome Game::startWithoutMap() {
    // get() waits for a read still running and empties the future, so a further call would read
    // the sheets here.
    const platform::FileOutcome sheets = PutSpriteSheets(*world_, sheetsRead_.valid() ? sheetsRead_.get() : ReadSpriteSheets());
    if (!sheets.ok()) return sheets;
    SetupPlayerAtStart(*world_);
    SpawnWanderers(*world_);
    return {};
}

void Game::readMap() {
    // Set even when the read fails, so the start objects are placed without a map file too, but
    // not twice.
    if (document_.readDone()) return;
    document_.read();
    PlaceStartObjects(*world_);
}

}  // namespace game
