#include "game/MapFile.h"

#include <QSaveFile>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "game/World.h"

namespace game {

void ReadMapFile(World& world, const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return;
    // Only the first kMapReadLimit bytes can matter, however large the file.
    struct stat info {};
    const std::size_t size = fstat(fileno(file.get()), &info) == 0 && info.st_size > 0
                                 ? std::min<std::size_t>(std::size_t(info.st_size), kMapReadLimit)
                                 : kMapReadLimit;
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    const std::size_t got = std::fread(buffer.get(), 1, size, file.get());
    ParseMapText(world.grid, std::string_view(buffer.get(), got));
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
