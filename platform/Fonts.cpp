#include "platform/Fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(QString::fromUtf8("新細明體"), QStringList{"AR PL UMing TW", "AR PL UMing TW MBE"});
    QFont::insertSubstitutions("Tahoma", QStringList{"DejaVu Sans"});
    QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans"});
    QFont::insertSubstitutions("Arial Black", QStringList{"DejaVu Sans", "Liberation Sans"});
}

}  // namespace platform
