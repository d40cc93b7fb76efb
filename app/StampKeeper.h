#pragma once
// The editor's stamps 1 to 9, kept for later games beside the settings (stamps.txt in the
// settings' folder): read once at the start, bounded; a file that is not a stamps file is said once
// and set aside; written whole, off the frame's thread, whenever a stamp is kept.
#include <QObject>
#include <string>

#include "game/Region.h"
#include "platform/KeptFile.h"

namespace game {
class MapDocument;
}

namespace app {

class StampKeeper : public QObject {
    Q_OBJECT
public:
    // Keeps the stamps of `document`, which outlives it, in the file at `path`.
    StampKeeper(game::MapDocument& document, std::string path, QObject* parent = nullptr);
    ~StampKeeper() override;
    // Reads the kept stamps into the document and keeps them from now on.
    void start();
    // Waits for the writes asked for (the game's end).
    void finish();
    // Where the stamps are kept for this player.
    static std::string defaultPath();

private:
    void keep();

    game::MapDocument& document_;
    std::string path_;
    platform::KeptFile<game::Stamps> file_;
    bool keeping_ = false;
};

}  // namespace app
