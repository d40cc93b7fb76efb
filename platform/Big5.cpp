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

std::size_t Big5Length(QStringView text) {
    thread_local QStringEncoder encoder("Big5");
    std::size_t length = 0;
    for (qsizetype i = 0; i < text.size();) {
        // One character, a surrogate pair included.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = text.mid(i, n);
        i += n;
        if (character.size() == 1 && character[0].unicode() < 0x80) {
            ++length;
            continue;
        }
        // A character Big5 lacks comes out as '?': it counts as a wide character.
        encoder.resetState();
        const QByteArray bytes = encoder.encode(character);
        length += bytes.size() == 2 ? 2 : bytes.size() == 1 && bytes[0] != '?' ? 1 : 2;
    }
    return length;
}

std::size_t Big5LengthOfUtf8(std::string_view utf8) {
    return Big5Length(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

bool Big5Holds(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return text.toUtf8() == QByteArrayView(utf8.data(), qsizetype(utf8.size())) && FromBig5(ToBig5(text)) == text;
}

}  // namespace platform
