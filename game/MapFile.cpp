#include "game/MapFile.h"

#include <QSaveFile>
#include <cstdio>
#include <memory>

#include "game/MyOnlineRPG.h"
#include "platform/Messages.h"

void ReadMapFile(MyOnlineRPG& world, const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return;
    std::string text(kMapReadLimit, '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
    text.resize(got);
    ParseMapText(world.grid, text);
}

bool WriteMapFile(const MyOnlineRPG& world, const std::string& path) {
    const std::string text = FormatMapText(world.grid);
    QSaveFile file(QString::fromStdString(path));
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
    platform::ShowMessage(saved ? "儲存檔案完成!" : "檔案無法寫入!");
    return saved;
}
