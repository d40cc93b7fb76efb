/*
 * Chooses the application's language and keeps it in force through one QTranslator held in a
 * shared State. StartLanguage picks a language without applying it; SetLanguage applies it but
 * does not store it, which is left to RememberLanguage. SetTranslationsFolder has to come before
 * SetLanguage, which loads from that folder.
 */
#include "ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <memory>

#include "platform/Settings.h"

namespace ui {

namespace {

const QString kLanguageKey = QStringLiteral("language");

struct State {
    QString folder;
    Language current = Language::English;
    std::unique_ptr<QTranslator> translator;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

Language DesktopLanguage(const QStringList& uiLanguages) {
    // Only the first entry counts: a list of en-US, zh-TW gives English. The match is on the
    // prefix, so zh-CN and zh-Hant both give Traditional Chinese.
    if (!uiLanguages.isEmpty() && uiLanguages.front().startsWith(QLatin1String("zh"), Qt::CaseInsensitive))
        return Language::TraditionalChinese;
    return Language::English;
}

// The match is exact: zh-TW with a hyphen or an empty text gives none, which lets StartLanguage
// fall through to the desktop when nothing was stored.
std::optional<Language> LanguageNamed(const QString& code) {
    if (code == QLatin1String("zh_TW")) return Language::TraditionalChinese;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

// Also the end of the translation file's name in SetLanguage, so a changed code needs a renamed
// file, and the name in FindTranslationsFolder changed too.
QString LanguageCode(Language language) {
    return language == Language::TraditionalChinese ? QStringLiteral("zh_TW") : QStringLiteral("en");
}

QString LanguageName(Language language) {
    return language == Language::TraditionalChinese ? QString::fromUtf8("繁體中文") : QStringLiteral("English");
}

Language StartLanguage(const std::optional<Language>& commandLine) {
    if (commandLine) return *commandLine;
    if (const auto remembered = LanguageNamed(platform::ReadSetting(kLanguageKey).toString())) return *remembered;
    return DesktopLanguage(QLocale::system().uiLanguages());
}

QString FindTranslationsFolder(const QString& programDir) {
    const QDir program(programDir);
    for (const QString& candidate : {QStringLiteral("translations"), QStringLiteral("../translations"),
                                     QStringLiteral("../share/tinybramble/translations")}) {
        // cleanPath folds the dots: from /opt/game/bin, ../translations becomes
        // /opt/game/translations. The first folder that holds the file wins.
        const QString folder = QDir::cleanPath(program.filePath(candidate));
        if (QFileInfo(folder + "/tinybramble_zh_TW.qm").isFile()) return folder;
    }
    return {};
}

void SetTranslationsFolder(const QString& folder) { Current().folder = folder; }

bool SetLanguage(Language language) {
    State& state = Current();
    // The old translator is taken out of the application before it is destroyed.
    if (state.translator) {
        QCoreApplication::removeTranslator(state.translator.get());
        state.translator.reset();
    }
    // Set before loading, so that a failed load leaves English as the current language, matching
    // the untranslated texts on show.
    state.current = Language::English;
    if (language == Language::English) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("tinybramble_") + LanguageCode(language), state.folder)) return false;
    // Installing (or removing) a translator sends every widget a LanguageChange event.
    QCoreApplication::installTranslator(translator.get());
    // Qt does not own an installed translator; the state must keep it alive while it is in use.
    state.translator = std::move(translator);
    state.current = language;
    return true;
}

Language CurrentLanguage() { return Current().current; }

void RememberLanguage(Language language) { platform::WriteSetting(kLanguageKey, LanguageCode(language)); }

}  // namespace ui
