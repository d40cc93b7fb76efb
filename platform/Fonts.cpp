#include "platform/Fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace platform {

// Fontconfig keeps one configuration for the process and takes the first one made, so Qt's own
// FcInit either finds this one or, if it comes first, makes this one do nothing.
FontConfigurationReader::FontConfigurationReader() : reading_([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader() { reading_.join(); }

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(QString::fromUtf8("新細明體"), QStringList{"AR PL UMing TW", "AR PL UMing TW MBE"});
    QFont::insertSubstitutions("Tahoma", QStringList{"DejaVu Sans"});
    QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans"});
    QFont::insertSubstitutions("Arial Black", QStringList{"DejaVu Sans", "Liberation Sans"});
}

}  // namespace platform
