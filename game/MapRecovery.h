#pragma once
// Painting not yet saved, kept beside the map as it goes, so that a game that ends without a save
// (killed, its session ended, its display gone) loses none of it. Never the map file itself: a
// file of the map's own (RecoveryPathFor) holds the cells that differ from the map as saved, and
// the hash of that map file, so a later start knows whether the map changed since.
#include <cstdint>
#include <string>
#include <vector>

#include "game/MapEditing.h"
#include "game/MapGrid.h"
#include "game/SavedPaint.h"
#include "platform/KeptFile.h"
#include "platform/RegularFile.h"

namespace game {

struct KeptPainting {
    std::string mapHash;            // HashOf the map file painted on; empty: there was none
    std::vector<CellChange> cells;  // each cell's paint as `after` (the object and `before` are not kept)
};

// Where the painting on the map at mapPath is kept.
std::string RecoveryPathFor(const std::string& mapPath);

// The cells whose terrain or passability in `now` differs from the map as saved, column by column:
// only the cells painted since the save are looked at.
std::vector<CellChange> UnsavedCells(const MapGrid& now, const SavedPaint& saved);

// The file's bytes: a header, 11 bytes a cell, and a hash of all before it, so that a file cut
// short or changed by hand is known as broken.
std::string RecoveryBytes(const KeptPainting& painting);

// What was kept of the painting: as every kept file's load (KeptLoad: Nothing; Taken, `painting`
// is what was kept; SetAside or CannotSetAside, something is there that is no kept painting).
struct RecoveryLoad : platform::KeptLoad {
    KeptPainting painting;
};
// Reads what is kept at `path`; a file that cannot be taken is set aside.
RecoveryLoad LoadRecovery(const std::string& path);

}  // namespace game
