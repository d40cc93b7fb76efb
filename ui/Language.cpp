#include "ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <iterator>
#include <memory>

#include "platform/Fonts.h"
#include "platform/Settings.h"

namespace ui {

namespace {

// The language table: one row a language. `code` names its translation file and is what the
// command line and the settings take; `qt` names Qt's own translation (qtbase_<qt>.qm), none for
// English; `face` draws its CJK letters in its own glyph forms (the same code point differs between
// Japanese, Simplified and Traditional Chinese and Korean): a Ming face as the design's 新細明體, but
// for Korean, whose Nanum Myeongjo lacks the hanja a name may hold.
struct LanguageRow {
    Language language;
    const char* code;
    const char* name;  // UTF-8, in the language itself
    const char* qt;
    const char* face;
};

constexpr LanguageRow kLanguageTable[] = {
    {Language::TraditionalChinese, "zh_TW", "繁體中文", "zh_TW", "AR PL UMing TW"},
    {Language::English, "en", "English", nullptr, "AR PL UMing TW"},
    {Language::SimplifiedChinese, "zh_CN", "简体中文", "zh_CN", "AR PL UMing CN"},
    {Language::Japanese, "ja", "日本語", "ja", "IPAexMincho"},
    {Language::Korean, "ko", "한국어", "ko", "NanumGothic"},
    {Language::Spanish, "es", "Español", "es", "AR PL UMing TW"},
    {Language::German, "de", "Deutsch", "de", "AR PL UMing TW"},
    {Language::French, "fr", "Français", "fr", "AR PL UMing TW"},
    {Language::BrazilianPortuguese, "pt_BR", "Português (Brasil)", "pt_BR", "AR PL UMing TW"},
};

const LanguageRow& RowOf(Language language) {
    return *std::find_if(std::begin(kLanguageTable), std::end(kLanguageTable),
                         [&](const LanguageRow& row) { return row.language == language; });
}

const QString kLanguageKey = QStringLiteral("language");

struct State {
    QString folder;
    Language current = Language::English;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<QTranslator> qtTranslator;
};

State& Current() {
    static State state;
    return state;
}

void Uninstall(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

const std::vector<Language>& Languages() {
    static const std::vector<Language> languages = [] {
        std::vector<Language> all;
        for (const LanguageRow& row : kLanguageTable) all.push_back(row.language);
        return all;
    }();
    return languages;
}

std::optional<Language> LanguageOfLocale(const QString& localeName) {
    // language[_-]Script[_-]REGION[.encoding][@modifier]
    const QString bare = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QStringList parts = bare.split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return std::nullopt;
    const QString language = parts.front().toLower();
    QString script, region;
    for (const QString& part : parts.mid(1)) (part.size() == 4 ? script : region) = part;
    if (language == QLatin1String("zh")) {
        if (script.compare(QLatin1String("Hans"), Qt::CaseInsensitive) == 0) return Language::SimplifiedChinese;
        if (script.compare(QLatin1String("Hant"), Qt::CaseInsensitive) == 0) return Language::TraditionalChinese;
        const QString r = region.toUpper();
        if (r == QLatin1String("CN") || r == QLatin1String("SG")) return Language::SimplifiedChinese;
        return Language::TraditionalChinese;  // TW, HK, MO, and a Chinese without a region: the design's own
    }
    if (language == QLatin1String("pt")) return Language::BrazilianPortuguese;
    for (const LanguageRow& row : kLanguageTable)
        if (QString::fromLatin1(row.code) == language) return row.language;
    return std::nullopt;
}

Language DesktopLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages)
        if (const auto language = LanguageOfLocale(name)) return *language;
    return Language::English;
}

std::optional<Language> LanguageNamed(const QString& code) {
    for (const LanguageRow& row : kLanguageTable)
        if (code == QLatin1String(row.code)) return row.language;
    return std::nullopt;
}

QString LanguageCode(Language language) { return QString::fromLatin1(RowOf(language).code); }

QString LanguageName(Language language) { return QString::fromUtf8(RowOf(language).name); }

QString LanguageCodes() {
    QStringList codes;
    for (const LanguageRow& row : kLanguageTable) codes << QString::fromLatin1(row.code);
    return codes.join(QLatin1String(", "));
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
    Uninstall(state.qtTranslator);
    Uninstall(state.translator);
    state.current = Language::English;
    const LanguageRow* row = &RowOf(language);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("tinybramble_") + row->code, state.folder)) {
        platform::UseFontsFor(QString::fromUtf8(RowOf(Language::English).face));
        // English is the code's own: without its file only its plural forms are plain.
        return language == Language::English;
    }
    platform::UseFontsFor(QString::fromUtf8(row->face));
    // Qt's own texts where the game has none of its own: a Recommends of the package, so without
    // them Qt speaks English.
    if (auto qt = std::make_unique<QTranslator>();
        row->qt && qt->load(QStringLiteral("qtbase_") + row->qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        state.qtTranslator = std::move(qt);
    }
    // Installing (or removing) a translator sends every widget a LanguageChange event; the game's
    // own translator, installed last, is asked first.
    QCoreApplication::installTranslator(translator.get());
    state.translator = std::move(translator);
    state.current = language;
    return true;
}

Language CurrentLanguage() { return Current().current; }

void RememberLanguage(Language language) { platform::WriteSetting(kLanguageKey, LanguageCode(language)); }

}  // namespace ui
