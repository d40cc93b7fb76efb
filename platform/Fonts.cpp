#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace platform {

// Fontconfig keeps one configuration for the process and takes the first one made, so Qt's own
// FcInit either finds this one or, if it comes first, makes this one do nothing.
FontConfigurationReader::FontConfigurationReader() : reading_([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader() { reading_.join(); }

namespace {

int facesChanged = 0;

// Qt keeps the faces it found for a family until its font database changes, and offers no other
// way to forget them: the new face, added as an application's font and taken away again, changes
// it twice, and every text is laid out afresh.
void ForgetLaidOutFonts(const QString& face) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.toUtf8().constData()));
    if (!pattern) return;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(reinterpret_cast<const char*>(file)));
        if (id >= 0) QFontDatabase::removeApplicationFont(id);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
}

// The face named after each family, so that no CJK letter is left to whatever face fontconfig
// would pick for it.
void Substitute(const QString& cjkFace) {
    const QStringList traditional{"AR PL UMing TW", "AR PL UMing TW MBE"};
    const QList<std::pair<QString, QStringList>> families = {
        {QString::fromUtf8("新細明體"), QStringList{cjkFace} + traditional},
        {"Tahoma", {"DejaVu Sans", cjkFace}},
        {"Arial", {"Liberation Sans", cjkFace}},
        {"Arial Black", {"DejaVu Sans", "Liberation Sans", cjkFace}},
    };
    for (const auto& [family, faces] : families) {
        QFont::removeSubstitutions(family);
        QStringList unique;
        for (const QString& face : faces)
            if (!unique.contains(face)) unique << face;
        QFont::insertSubstitutions(family, unique);
    }
}

}  // namespace

int FacesChanged() { return facesChanged; }

void InstallFontSubstitutions() { Substitute(QStringLiteral("AR PL UMing TW")); }

void UseFontsFor(const QString& cjkFace) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;  // no text drawn: --help
    // The start's language comes before any text is laid out, and pays nothing more; a change
    // afterwards lays every text out afresh.
    static QString current;
    if (cjkFace == current) return;
    const bool laidOutBefore = !current.isEmpty();
    current = cjkFace;
    Substitute(cjkFace);
    ++facesChanged;
    if (laidOutBefore) ForgetLaidOutFonts(cjkFace);
}

}  // namespace platform
