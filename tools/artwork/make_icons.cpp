// make_icons <window_icon.bmp> <folder>: writes <folder>/<N>x<N>/apps/<name>.png for each of the
// hicolor theme's sizes, the layout the icon theme installs.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "tools/artwork/DesktopIcons.h"

// Exit code 2 means a wrong argument count, 1 an icon that could not be read or written. The first
// failure ends the loop, and sizes saved before it stay on disk.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <window_icon.bmp> <output folder> <icon name>\n", argv[0]);
        return 2;
    }
    const QImage windowIcon(QString::fromLocal8Bit(argv[1]), "BMP");
    if (windowIcon.isNull()) {
        std::fprintf(stderr, "make_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    for (const int size : art::kDesktopIconSizes) {
        // The second arg() fills both %2 marks, so folder "out" and a size of 48 would give
        // out/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        const QString file = folder + "/" + QString::fromLocal8Bit(argv[3]) + ".png";
        if (!QDir().mkpath(folder) || !art::DesktopIcon(windowIcon, size).save(file, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
