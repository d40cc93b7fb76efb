#include "platform/Big5.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

std::string ToBig5(const QString& text) {
    QStringEncoder encoder("Big5");
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::string Utf8ToBig5(std::string_view utf8) {
    return ToBig5(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

QString FromBig5(std::string_view big5) {
    // One decoder per thread: building one costs far more than decoding a name. Each text is
    // decoded on its own: a lone lead byte left over from the last one must not join this one.
    thread_local QStringDecoder decoder("Big5");
    decoder.resetState();
    return decoder.decode(QByteArrayView(big5.data(), qsizetype(big5.size())));
}

std::string Big5ToUtf8(std::string_view big5) { return FromBig5(big5).toStdString(); }

}  // namespace platform
