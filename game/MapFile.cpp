#include "game/MapFile.h"

#include <QSaveFile>

#include "game/World.h"
#include "platform/RegularFile.h"

namespace game {

MapReadResult ReadMapFile(World& world, const std::string& path) {
    // Only the first kMapReadLimit bytes can matter, however large the file.
    const platform::FileContents file = platform::ReadRegularFile(path, kMapReadLimit);
    switch (file.status) {
        case platform::FileStatus::Read:
            ParseMapText(world.grid, file.bytes);
            return {MapReadStatus::Read, 0};
        case platform::FileStatus::Missing:
        case platform::FileStatus::NotAFile:
            return {MapReadStatus::Missing, file.error};
        case platform::FileStatus::Directory:
        case platform::FileStatus::Unreadable:
            break;
    }
    return {MapReadStatus::Unreadable, file.error};
}

SaveResult WriteMapFile(const World& world, const std::string& path) {
    const std::string text = FormatMapText(world.grid);
    QSaveFile file(QString::fromStdString(path));
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
    if (saved) return {true, {}};
    return {false, file.errorString().toStdString()};
}

}  // namespace game
