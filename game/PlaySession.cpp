/*
 * Binds one world to the state a run of play needs between calls: keys, wanderers, the last actor
 * pass and the chat entry. Most calls pass straight on to the game's free functions with that
 * state. What the session adds is the signals: it compares a value before and after a call and
 * emits only on a difference.
 */
#include "game/PlaySession.h"

#include "game/Chat.h"
#include "game/EditCode.h"
#include "game/MapEditing.h"
#include "game/Nickname.h"
#include "game/RoutePlanner.h"
#include "game/World.h"

namespace game {

PlaySession::PlaySession(World& world, std::string editCode)
    : world_(world), editCode_(std::move(editCode)), routePlanner_(std::make_unique<RoutePlanner>()) {}

// Defined here because the header only declares RoutePlanner, and deleting it through unique_ptr
// needs the complete type.
PlaySession::~PlaySession() = default;

void PlaySession::login(std::string_view nickname, int kind) {
    StoreNickname(world_, nickname);
    SetupCharacter(world_, kPlayer, kind);
}

const ActorPass& PlaySession::advanceActors(std::uint32_t now) {
    const std::int32_t before = world_.characters[kPlayer].collected;
    RunActorPass(world_, actors_, now);
    if (const std::int32_t after = world_.characters[kPlayer].collected; after != before) emit collectedChanged(after);
    return actors_;
}

std::int32_t PlaySession::coins() const { return world_.characters[kPlayer].collected; }

void PlaySession::coinsRestored() { emit collectedChanged(coins()); }

void PlaySession::wanderTick(std::time_t now) { WanderTick(world_, wanderState_, now); }

void PlaySession::keyPressed(GameKey key) { PlayerKeyDown(world_, playerKeys_, key); }

void PlaySession::keyReleased(GameKey key) { PlayerKeyUp(playerKeys_, key); }

void PlaySession::routePlayerToMarker() { RoutePlayerToMarker(world_, *routePlanner_); }

void PlaySession::walkPlayerDown() { WalkPlayerDown(world_); }

void PlaySession::putCoinAhead() { PutCoinAhead(world_); }

bool PlaySession::putPlayerAt(GridPoint cell) {
    if (!IsOnMap(cell.x, cell.y)) return false;
    Character& player = world_.characters[kPlayer];
    while (!player.actions.empty()) player.actions.pop();
    player.cellX = cell.x;
    player.cellY = cell.y;
    // The walks are gone from the queue, so no step is left to finish: the offset and the
    // animation's playing flag are reset by hand.
    player.offsetX = player.offsetY = 0;
    player.anims[player.animIndex & 7].playing = 0;
    return true;
}

void PlaySession::setChatEntry(std::string text) {
    // The lock state is not stored but derived from the entry, so it must be read before the text
    // is replaced.
    const bool wasUnlocked = editorUnlocked();
    chatEntry_ = std::move(text);
    if (editorUnlocked() != wasUnlocked) emit editorUnlockedChanged(!wasUnlocked);
}

bool PlaySession::sendChatLine() { return SendChatLine(world_, chatEntry_, editCode_, chatLinePattern_); }

void PlaySession::setChatLinePattern(std::string pattern) { chatLinePattern_ = std::move(pattern); }

bool PlaySession::editorUnlocked() const { return IsEditCode(chatEntry_, editCode_); }

}  // namespace game
