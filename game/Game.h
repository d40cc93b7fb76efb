#pragma once
// The game: the world, the map document that edits its grid and the play session that moves its
// characters, and their start-up. The windows talk to the document and the session; this only
// brings the three into being and wires the editor's lock to the chat entry.
#include <future>
#include <memory>
#include <string>

#include "game/MapDocument.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/PlaySession.h"
#include "game/World.h"
#include "platform/RegularFile.h"

namespace game {

class Game {
public:
    // An empty world with the default map; nothing is loaded or set up until start. editCode:
    // the access code that unlocks the editor.
    explicit Game(const std::string& mapPath = {}, std::string editCode = EditCode());
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Start-up, in the design's order: the four sprite sheets, the player's first set-up, the
    // wanderers (they draw from rand()), the map file and the six start objects. Returns the first
    // sheet that cannot be loaded (nothing after it is done, and the game cannot be played), else
    // Done. How the map file read is document().mapRead().
    platform::FileOutcome start();
    // The same in two halves, so that a window can show between them: startWithoutMap up to the
    // wanderers, then readMap (once; later calls do nothing).
    platform::FileOutcome startWithoutMap();
    void readMap();
    // Begins reading the sprite sheets on a thread of their own, so that a window can be made
    // meanwhile; the thread touches nothing shared, and startWithoutMap takes what it read.
    void beginReadingSheets();

    const World& world() const { return *world_; }
    // For setting up a world in tests and tools; the game itself changes it through the document
    // and the session.
    World& world() { return *world_; }
    MapDocument& document() { return document_; }
    const MapDocument& document() const { return document_; }
    PlaySession& play() { return play_; }
    const PlaySession& play() const { return play_; }

private:
    std::unique_ptr<World> world_;
    MapDocument document_;
    PlaySession play_;
    std::future<SheetsRead> sheetsRead_;  // see beginReadingSheets
};

}  // namespace game
