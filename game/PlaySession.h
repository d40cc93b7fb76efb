#pragma once
// A run of play on the world: the player's login and keys, the wanderers, the actor pass that
// moves everything on the clock's time, and the chat entry, which unlocks the editor while it
// holds the access code. Input arrives as calls; it runs without a window.
#include <QObject>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "game/ActorPass.h"
#include "game/PlayerKeys.h"
#include "game/Wanderers.h"

namespace game {

class RoutePlanner;
struct World;

class PlaySession : public QObject {
    Q_OBJECT
public:
    // A session on `world`, which outlives it. editCode: the access code that unlocks the editor.
    PlaySession(World& world, std::string editCode);
    ~PlaySession() override;

    // The player logged in: names the player (UTF-8 as typed, accepted by CheckNickname) and sets it up
    // as `kind` (0..3).
    void login(std::string_view nickname, int kind);

    const World& world() const { return world_; }

    // --- Time ---
    // The actor pass at tick `now` (see RunActorPass); what it noted is what the frame draws.
    const ActorPass& advanceActors(std::uint32_t now);
    const ActorPass& actors() const { return actors_; }
    // The wander timer's tick; `now` is the calendar time the generator is reseeded with.
    void wanderTick(std::time_t now);
    const WanderState& wanderState() const { return wanderState_; }

    // --- The player ---
    void keyPressed(GameKey key);
    void keyReleased(GameKey key);
    const PlayerKeyState& playerKeys() const { return playerKeys_; }
    void routePlayerToMarker();
    void walkPlayerDown();
    void putCoinAhead();
    // Puts the player on `cell` at once, its walks dropped, where the view follows it (the
    // editor's way to any cell). A cell off the map changes nothing; returns whether it moved.
    bool putPlayerAt(GridPoint cell);

    // --- Chat ---
    // What the chat box holds (UTF-8): it is the line a send sends, and it unlocks the editor
    // while it equals the access code, byte for byte.
    void setChatEntry(std::string text);
    const std::string& chatEntry() const { return chatEntry_; }
    // Appends the player's line for the chat entry to the chat log, unless the entry is the access
    // code. Returns whether a line was appended.
    bool sendChatLine();
    // How a line is laid out (UTF-8; %1 the name, %2 the text): the interface's words, in the
    // player's language. Until it is set, "%1: %2".
    void setChatLinePattern(std::string pattern);
    bool editorUnlocked() const;

    // The coins the player holds: what was picked up, as the player's `collected` says.
    std::int32_t coins() const;
    // The count was set from outside a pass (a kept game put back): says so as a pick-up does.
    void coinsRestored();

signals:
    void editorUnlockedChanged(bool unlocked);
    // A pass picked up a coin (or a kept game was put back): the player holds `coins` now.
    void collectedChanged(std::int32_t coins);

private:
    World& world_;
    std::string editCode_;
    std::unique_ptr<RoutePlanner> routePlanner_;
    ActorPass actors_;
    WanderState wanderState_;
    PlayerKeyState playerKeys_;
    std::string chatEntry_;
    std::string chatLinePattern_ = "%1: %2";
};

}  // namespace game
