#pragma once
// The languages the windows speak. The texts in the code are English; every other language comes
// from its translation file (translations/tinybramble_<code>.ts), listed in the language table.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ui {

enum class Language { English, TraditionalChinese, SimplifiedChinese, Japanese, Korean, Spanish, German, French, BrazilianPortuguese };

// Every language the game speaks, in the order the choices list them: Traditional Chinese, the
// design's own, first.
const std::vector<Language>& Languages();

// The desktop's choice, from its list of preferred languages (QLocale::system().uiLanguages(), which
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the first the game speaks, with the usual
// fallbacks (Portuguese is Brazilian; Chinese of Singapore simplified, of Hong Kong and Macau
// traditional); English when none is.
Language DesktopLanguage(const QStringList& uiLanguages);
// The language a locale name ("pt-BR", "zh_HK.UTF-8", "de") stands for, when the game speaks it.
std::optional<Language> LanguageOfLocale(const QString& localeName);

// "zh_TW", "en", "ja", "pt_BR"... (the command line's and the settings file's names), either way.
std::optional<Language> LanguageNamed(const QString& code);
QString LanguageCode(Language language);
// A language's name in that language, for the login dialog's and the settings window's choice.
QString LanguageName(Language language);
// Every code, for a message that lists them: "zh_TW, en, zh_CN, ...".
QString LanguageCodes();

// The language a start speaks: the command line's when given, else the one last chosen on the login
// dialog, else the desktop's.
Language StartLanguage(const std::optional<Language>& commandLine);

// Where the translation files are: a translations folder beside the program or above it (the build
// tree) or in the installed data (programDir/../share/tinybramble/translations). Empty when none.
QString FindTranslationsFolder(const QString& programDir);
void SetTranslationsFolder(const QString& folder);

// Puts a language in force for the whole application: its texts, Qt's own texts (standard buttons,
// a text box's menu) from Qt's translations when installed, and the faces that draw its letters.
// Every open window re-translates at once. Returns false (and speaks English) when the game's
// translation file cannot be loaded.
bool SetLanguage(Language language);
Language CurrentLanguage();

// Remembers a language for the next start (the login dialog's choice).
void RememberLanguage(Language language);

}  // namespace ui
