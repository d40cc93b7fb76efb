#pragma once
// The Tiled extension that opens and saves the game's map file, as it is installed: the map tool's
// path written in, and a first line that lets a later install tell our copy from one the user
// changed.
#include <QByteArray>
#include <QString>

namespace mapbridge {

inline constexpr char kTiledExtensionFile[] = "tinybramble.js";  // in Tiled's extensions folder

// The extension for the map tool at toolPath, made from its text with "@MAP_TOOL@" in place of the
// path.
QByteArray TiledExtension(const QByteArray& text, const QString& toolPath);

// Whether an extension file is as some map tool installed it: its first line's checksum holds for
// the rest. False for a copy changed since, or one of anyone else's making.
bool IsAsInstalled(const QByteArray& installed);

}  // namespace mapbridge
