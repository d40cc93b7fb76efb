#pragma once
// The language the windows speak: Traditional Chinese, the game's own, or English. The texts in the
// code are English; the Chinese comes from the game's translation file.
#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

enum class Language { English, TraditionalChinese };

// The desktop's choice, from its list of preferred languages (QLocale::system().uiLanguages(), which
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG): Traditional Chinese when the first is a Chinese
// one, English for every other language.
Language DesktopLanguage(const QStringList& uiLanguages);

// "zh_TW" and "en" (the command line's and the settings file's names), either way.
std::optional<Language> LanguageNamed(const QString& code);
QString LanguageCode(Language language);
// A language's name in that language, for the login dialog's choice.
QString LanguageName(Language language);

// The language a start speaks: the command line's when given, else the one last chosen on the login
// dialog, else the desktop's.
Language StartLanguage(const std::optional<Language>& commandLine);

// Where the translation files are: a translations folder beside the program or above it (the build
// tree) or in the installed data (programDir/../share/tinybramble/translations). Empty when none.
QString FindTranslationsFolder(const QString& programDir);
void SetTranslationsFolder(const QString& folder);

// Puts a language in force for the whole application; every open window re-translates at once.
// Returns false (and speaks English) when the Chinese translation file cannot be loaded.
bool SetLanguage(Language language);
Language CurrentLanguage();

// Remembers a language for the next start (the login dialog's choice).
void RememberLanguage(Language language);

}  // namespace ui
