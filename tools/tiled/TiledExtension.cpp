/*
 * Puts the tool's path into the script text, then sets a comment line in front that carries the
 * SHA-256 of everything after it. The check recomputes that sum from the same bytes, so both sides
 * must hash exactly what follows the first line break.
 */
#include "tools/tiled/TiledExtension.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace mapbridge {

namespace {

constexpr char kHeader[] = "// Installed by tinybramble-map tiled-extension; the SHA-256 of the lines below as installed: ";

QByteArray Checksum(const QByteArray& body) { return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex(); }

// The path as a JavaScript string, quotes and all.
QByteArray ScriptString(const QString& text) {
    // Wrapped in an array to be a whole JSON document; the brackets are cut off again.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

}  // namespace

QByteArray TiledExtension(const QByteArray& text, const QString& toolPath) {
    QByteArray body = text;
    body.replace("\"@MAP_TOOL@\"", ScriptString(toolPath));
    return kHeader + Checksum(body) + '\n' + body;
}

bool IsAsInstalled(const QByteArray& installed) {
    const qsizetype lineEnd = installed.indexOf('\n');
    if (lineEnd < 0 || !installed.startsWith(kHeader)) return false;
    // sizeof counts the closing zero, hence the 1.
    const QByteArray sum = installed.mid(qsizetype(sizeof kHeader - 1), lineEnd - qsizetype(sizeof kHeader - 1));
    return sum == Checksum(installed.mid(lineEnd + 1));
}

}  // namespace mapbridge
