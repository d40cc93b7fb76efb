// The game in the player's language: how the language is chosen, English through a whole play
// without a Chinese character, the login dialog's choice, and every text fitting its control.
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QFontInfo>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "UiTestSupport.h"
#include "game/World.h"
#include "ui/FormControls.h"
#include "view/ViewPanel.h"
#include "platform/Settings.h"
#include "app/CommandLine.h"
#include "ui/Language.h"
#include "ui/SettingsWindow.h"

using namespace ui;
using namespace uitest;
using app::CommandLine;
using app::ParseCommandLine;

namespace {

// The windows speak `language` while it lives; the suite's own (Traditional Chinese) afterwards.
struct SpeakingIn {
    // A constructor returns nothing a fatal assertion could use, so a language that fails to load
    // is recorded as a failure and the test runs on, in whatever language is then in force.
    explicit SpeakingIn(Language language) { EXPECT_TRUE(SetLanguage(language)); }
    // Goes to Traditional Chinese, not to the language in force before, and does so on an early
    // return from a failed ASSERT as well. Two of these must not be nested: the end of the inner
    // one would leave the outer one's scope speaking Traditional Chinese.
    ~SpeakingIn() { SetLanguage(Language::TraditionalChinese); }
};

// Answers true at the first character that belongs to Chinese or Japanese writing, full-width
// punctuation included: "，" (U+FF0C) counts although it is no ideograph. Korean syllables start at
// U+AC00, between the first two ranges, so a text in Hangul alone answers false.
bool HasCjk(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A character beyond U+FFFF arrives here as two surrogate units, which lie in none of the
        // three ranges. Any surrogate counts as a hit, so the rarer ideographs are found, and an
        // emoji would be reported too.
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF) ||
            c.isSurrogate())
            return true;
    }
    return false;
}

// Every text a window shows: its title, and each shown widget's text and tooltip.
QStringList ShownTexts(QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so a window that is
        // not open at the moment still gives up its texts, while controls hidden inside it are
        // left out.
        if (!w->isVisibleTo(&window)) continue;
        texts << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) texts << edit->text() << edit->placeholderText();
        if (auto* choice = qobject_cast<QComboBox*>(w)) texts << choice->currentText();
        // Each cell must hold an item and each column a header item, since both are followed
        // without a null check. The headings are added once per row: repeats do no harm to a
        // search for characters, but a table without rows contributes no headings.
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    texts << table->item(row, column)->text() << table->horizontalHeaderItem(column)->text();
    }
    return texts;
}

// Keeps each offending text whole, so that a failed check can print the sentence to look for and
// not just the character.
QStringList Cjk(const QStringList& texts) {
    QStringList found;
    for (const QString& t : texts)
        if (HasCjk(t)) found << t;
    return found;
}
// The message recorder keeps its texts as std::string. They are read as UTF-8 here and handed to
// the overload above, so both kinds are judged by the same rule.
QStringList Cjk(const std::vector<std::string>& texts) {
    QStringList all;
    for (const std::string& t : texts) all << QString::fromStdString(t);
    return Cjk(all);
}

}  // namespace

// --- Which language ---

TEST(Language, TheDesktopsFirstLanguageDecides) {
    // Each list is in the order of the desktop's preference, and entries the game has no language
    // for are passed over: from "nl-NL", "it", "fr" the third decides. If none fits, as with "ru"
    // and "pl" or an empty list, the answer is English. Both separators occur, "zh-TW" and
    // "zh_SG", and endings such as ".UTF-8" or "@euro" must not disturb the match.
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{"zh-TW", "zh-Hant-TW", "zh"}, Language::TraditionalChinese},
        {{"zh-Hant-HK"}, Language::TraditionalChinese},
        {{"zh_HK.UTF-8"}, Language::TraditionalChinese},
        {{"zh-MO"}, Language::TraditionalChinese},
        {{"zh"}, Language::TraditionalChinese},  // a Chinese without a region: the design's own
        {{"zh-CN", "zh-Hans-CN"}, Language::SimplifiedChinese},
        {{"zh_SG"}, Language::SimplifiedChinese},
        {{"zh-Hans-HK"}, Language::SimplifiedChinese},  // the script decides before the region
        {{"en-US", "zh-TW"}, Language::English},
        {{"de-DE", "de"}, Language::German},
        {{"ja-JP"}, Language::Japanese},
        {{"ko_KR.UTF-8"}, Language::Korean},
        {{"es-MX"}, Language::Spanish},
        {{"fr-CA", "en"}, Language::French},
        {{"pt-BR"}, Language::BrazilianPortuguese},
        {{"pt_PT"}, Language::BrazilianPortuguese},  // the one Portuguese the game speaks
        {{"pt"}, Language::BrazilianPortuguese},
        {{"nl-NL", "it", "fr"}, Language::French},  // the first one the game has wins
        {{"sv_SE@euro", "de_AT"}, Language::German},
        {{"ru", "pl"}, Language::English},
        {{"C"}, Language::English},
        {{}, Language::English},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopLanguage(c.uiLanguages), c.expected) << c.uiLanguages.join(',').toStdString();
}

// Walks down the order of precedence with one settings store: first nothing remembered, then each
// of two choices remembered, each time with and without a language from the command line, and at
// last a remembered value that names no language.
TEST(Language, TheCommandLineWinsThenTheRememberedChoiceThenTheDesktop) {
    const testsupport::TempConfigDir config;
    // What the desktop speaks depends on the machine running the suite, so the expected value is
    // worked out by the function tested above and not written down.
    EXPECT_EQ(StartLanguage(std::nullopt), DesktopLanguage(QLocale::system().uiLanguages())) << "nothing remembered yet";
    RememberLanguage(Language::TraditionalChinese);
    // The setting holds the language's code as text, the same code the command line takes, and not
    // the number of the enum value. Settings already on disk depend on that spelling.
    EXPECT_EQ(platform::ReadSetting("language").toString(), "zh_TW");
    EXPECT_EQ(StartLanguage(std::nullopt), Language::TraditionalChinese);
    EXPECT_EQ(StartLanguage(Language::English), Language::English);
    RememberLanguage(Language::English);
    EXPECT_EQ(StartLanguage(std::nullopt), Language::English);
    EXPECT_EQ(StartLanguage(Language::TraditionalChinese), Language::TraditionalChinese);
    // A code the game does not know counts as no choice at all: the start falls through to the
    // desktop's language instead of failing.
    platform::WriteSetting("language", "klingon");  // a settings file edited by hand
    EXPECT_EQ(StartLanguage(std::nullopt), DesktopLanguage(QLocale::system().uiLanguages()));
    platform::WriteSetting("language", QVariant());
}

TEST(CommandLine, OptionsAreReadAndAnythingElseIsRefusedWithTheUsage) {
    // Read before any language is in force, as a start reads it.
    const SpeakingIn english(Language::English);
    using Action = CommandLine::Action;
    // The last column is a part of the text to look for, not the whole of it. A refused language
    // leaves the language field empty, while "--language ja --help" still carries Japanese beside
    // its answer, so the two fields are checked apart from each other.
    const struct {
        QStringList arguments;
        Action action;
        std::optional<Language> language;
        const char* says;
    } cases[] = {
        {{}, Action::Play, std::nullopt, ""},
        {{"--language", "en"}, Action::Play, Language::English, ""},
        {{"--language=zh_TW"}, Action::Play, Language::TraditionalChinese, ""},
        {{"--language", "zh_CN"}, Action::Play, Language::SimplifiedChinese, ""},
        {{"--language", "ja"}, Action::Play, Language::Japanese, ""},
        {{"--language", "ko"}, Action::Play, Language::Korean, ""},
        {{"--language", "es"}, Action::Play, Language::Spanish, ""},
        {{"--language", "de"}, Action::Play, Language::German, ""},
        {{"--language=fr"}, Action::Play, Language::French, ""},
        {{"--language", "pt_BR"}, Action::Play, Language::BrazilianPortuguese, ""},
        {{"-platform", "offscreen", "--language", "en"}, Action::Play, Language::English, ""},  // Qt's own
        {{"--help"}, Action::Answer, std::nullopt, "--language <language>"},
        {{"-h"}, Action::Answer, std::nullopt, "Usage:"},
        {{"--version"}, Action::Answer, std::nullopt, "tinybramble " BRAMBLE_VERSION},
        {{"--bogus"}, Action::Refuse, std::nullopt, "Unknown option 'bogus'"},
        {{"stray"}, Action::Refuse, std::nullopt, "unexpected argument \"stray\""},
        {{"--language", "klingon"}, Action::Refuse, std::nullopt, "unknown language \"klingon\" (zh_TW, en, zh_CN, ja, ko, es, de, fr, pt_BR)"},
        {{"--language", "pt"}, Action::Refuse, std::nullopt, "unknown language \"pt\""},  // the code, not a fallback
        {{"--help"}, Action::Answer, std::nullopt, "pt_BR"},
        {{"--language", "ja", "--help"}, Action::Answer, Language::Japanese, "Usage:"},  // the help answers in it
        {{"--language"}, Action::Refuse, std::nullopt, "Missing value after '--language'"},
        {{"--help"}, Action::Answer, std::nullopt, "--scale <n>"},
        {{"--scale", "1.5"}, Action::Play, std::nullopt, ""},
        {{"--scale", "2.5"}, Action::Refuse, std::nullopt, "the scale is 1, 1.5, 2, 3 or 4, not \"2.5\""},
        {{"--scale", "0"}, Action::Refuse, std::nullopt, "not \"0\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The parser expects the program's name in front, as in argv. Without it the first real
        // argument would be taken for the name and skipped.
        const CommandLine line = ParseCommandLine(QStringList{"tinybramble"} + c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.language, c.language);
        // The table has no column for the scale, so the one row that asks for an accepted scale is
        // picked out by its argument. 1.5 is exact in binary, which makes the plain comparison
        // sound.
        if (c.arguments.contains("1.5")) {
            EXPECT_EQ(line.scale, 1.5);
        }
        EXPECT_TRUE(line.text.contains(QString::fromUtf8(c.says))) << line.text.toStdString();
        if (c.action == Action::Refuse) {
            EXPECT_TRUE(line.text.contains("Usage:")) << "the usage follows the reason";
        }
    }
}

// Each language's own file and Qt's own texts (a question's standard buttons, a text box's menu):
// every language speaks its own, and its name in the choice is its own.
TEST(Language, EachLanguageSpeaksItsOwnTextsAndQtsOwn) {
    // Where newGame is null no wording is fixed: the row only requires that the text differs from
    // the English source, so a translator may reword it without touching this test.
    const struct {
        Language language;
        const char* name;
        const char* newGame;  // the login dialog's word for a new game
    } cases[] = {
        {Language::TraditionalChinese, "繁體中文", "新遊戲"},
        {Language::English, "English", "New game"},
        {Language::SimplifiedChinese, "简体中文", nullptr},
        {Language::Japanese, "日本語", nullptr},
        {Language::Korean, "한국어", nullptr},
        {Language::Spanish, "Español", nullptr},
        {Language::German, "Deutsch", nullptr},
        {Language::French, "Français", nullptr},
        {Language::BrazilianPortuguese, "Português (Brasil)", nullptr},
    };
    // Stops the test when a language is added to Languages() without a row here; the loop alone
    // would pass over the newcomer in silence.
    ASSERT_EQ(Languages().size(), std::size(cases)) << "every language of the table is here";
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language).toStdString());
        const SpeakingIn speaking(c.language);
        EXPECT_EQ(CurrentLanguage(), c.language);
        EXPECT_EQ(LanguageName(c.language), QString::fromUtf8(c.name));
        // The way from language to code and back must end at the same language, since the
        // remembered setting and the login dialog's choice both go by the code.
        EXPECT_EQ(LanguageNamed(LanguageCode(c.language)), c.language);
        // Looks the text up directly by context and source text, without building a dialog.
        // translate() gives the source text back when it finds no entry, which is why a result
        // equal to "New game" below means a missing translation.
        const QString newGame = QCoreApplication::translate("ui::LoginDialog", "New game");
        if (c.newGame) {
            EXPECT_EQ(newGame, QString::fromUtf8(c.newGame));
        } else {
            EXPECT_NE(newGame, QStringLiteral("New game")) << "its own translation";
            // Leans on the order of the enum: any language that compares as Spanish or later has
            // to be one written in Latin letters. A new language with CJK letters placed after
            // Spanish would fail here with a correct translation.
            EXPECT_FALSE(HasCjk(newGame) && c.language >= Language::Spanish);
        }
        // Qt's own: the standard buttons' and a text box's menu's words, from Qt's translations.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        // The "&" of the shortcut is part of the source text, and so of the key: a lookup of plain
        // "Paste" would find nothing and return the word unchanged.
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        if (c.language == Language::English) {
            EXPECT_EQ(cancel, "Cancel");
        } else {
            EXPECT_NE(cancel, "Cancel");
            EXPECT_NE(paste, "&Paste");
        }
    }
}

// The same code point is drawn differently in Japanese, Simplified and Traditional Chinese and
// Korean: each language draws CJK letters in its own face, in the forms' Ming family and in their
// Latin families alike, also after switching languages back and forth.
TEST(Language, EachLanguageDrawsCjkInItsOwnGlyphForms) {
    // Draws the same two characters at a fixed place into an image of fixed size, so that two
    // faces can be compared pixel by pixel. The font size is given in pixels, since one in points
    // would change with the screen's resolution.
    const auto draw = [](const QString& family) {
        QImage image(120, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font(family);
        font.setPixelSize(24);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(4, 30), QString::fromUtf8("直骨"));  // glyph forms differ by region
        return image;
    };
    const struct {
        Language language;
        const char* face;
    } cases[] = {
        {Language::TraditionalChinese, "AR PL UMing TW"},
        {Language::SimplifiedChinese, "AR PL UMing CN"},
        {Language::Japanese, "IPAexMincho"},
        {Language::Korean, "NanumGothic"},
    };
    std::vector<QImage> drawn;
    // The first round stores one image per language and the second compares with it. Between two
    // cases the end of `speaking` returns to Traditional Chinese, so every face is reached after
    // several switches and a substitution left over from another language would show.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            SCOPED_TRACE(LanguageCode(c.language).toStdString());
            const SpeakingIn speaking(c.language);
            const QImage own = draw(QString::fromUtf8(c.face));
            // QFontInfo reports the family the font was resolved to, where QFont would merely
            // repeat the name asked for.
            EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("新細明體"))).family(), QString::fromUtf8(c.face));
            EXPECT_TRUE(draw(QString::fromUtf8("新細明體")) == own) << "the forms' Ming family";
            EXPECT_TRUE(draw(QStringLiteral("Tahoma")) == own) << "CJK letters in a Latin family";
            // `c` is a reference into `cases`, so the difference of the addresses is the row's
            // index; with a copy it would be meaningless. The first round pushes in row order and
            // nothing in the loop returns early, so the index is in range in the second round.
            if (round == 0) drawn.push_back(own);
            else EXPECT_TRUE(drawn[std::size_t(&c - cases)] == own) << "the same after other languages";
        }
    // Compares each pair once, six for the four faces. If the machine drew all four names with one
    // fallback font, the images compared above would all be equal and prove nothing; here they
    // would fail.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(drawn[i] == drawn[j]) << LanguageCode(cases[i].language).toStdString() << " and "
                                               << LanguageCode(cases[j].language).toStdString() << " draw alike";
    // The Latin languages keep the design's Traditional Chinese face for a name typed in Chinese.
    const SpeakingIn german(Language::German);
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("新細明體"))).family(), QStringLiteral("AR PL UMing TW"));
}

// Numbers said in words take each language's plural forms: the coins a screen reader says, the
// cells of a kept painting.
TEST(Language, NumbersSaidInWordsTakeEachLanguagesPluralForms) {
    // English has rows too because its source text "%n coin(s)" is not fit to show: without an
    // entry of its own, one coin would read "1 coin(s)". A form may also drop the number, as "one
    // cell" and "ein Feld" do.
    const struct {
        Language language;
        int count;
        const char* coins;
        const char* cells;
    } cases[] = {
        {Language::English, 0, "0 coins", "0 cells"},
        {Language::English, 1, "1 coin", "one cell"},
        {Language::English, 2, "2 coins", "2 cells"},
        {Language::French, 0, "0 pièce", "0 case"},  // French says the singular below two
        {Language::French, 1, "1 pièce", "1 case"},
        {Language::French, 2, "2 pièces", "2 cases"},
        {Language::German, 0, "0 Münzen", "0 Felder"},
        {Language::German, 1, "1 Münze", "ein Feld"},
        {Language::Spanish, 1, "1 moneda", "una casilla"},
        {Language::Spanish, 5, "5 monedas", "5 casillas"},
        {Language::BrazilianPortuguese, 0, "0 moeda", "0 célula"},  // as French
        {Language::BrazilianPortuguese, 1, "1 moeda", "1 célula"},
        {Language::BrazilianPortuguese, 3, "3 moedas", "3 células"},
        {Language::TraditionalChinese, 1, "金幣：1", "1 格"},  // one form for every number
        {Language::SimplifiedChinese, 2, "金币：2", "2 格"},
        {Language::Japanese, 1, "コイン：1", "1 マス"},
        {Language::Korean, 7, "코인: 7", "7칸"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language).toStdString() + " " + std::to_string(c.count));
        const SpeakingIn speaking(c.language);
        // The count passed last does two things: it selects the plural form by the language's rule
        // and replaces %n. French with 0 takes the singular form and becomes "0 pièce", English
        // with 0 takes the plural and becomes "0 coins".
        EXPECT_EQ(QCoreApplication::translate("ui::MainWindow", "%n coin(s)", nullptr, c.count), QString::fromUtf8(c.coins));
        EXPECT_EQ(QCoreApplication::translate("Words", "%n cell(s)", nullptr, c.count), QString::fromUtf8(c.cells));
    }
}

// --help in the language the game would speak: its own words from its translation, Qt's parser's
// from Qt's.
TEST(CommandLine, TheHelpIsInThePlayersLanguage) {
    // In the Japanese and Traditional Chinese rows the last column holds an option's syntax
    // instead of a translated word: option names and the names of their values read the same in
    // each language.
    const struct {
        Language language;
        const char* ours;
        const char* qts;
    } cases[] = {
        {Language::English, "Show this help and end.", "Usage: "},
        {Language::German, "Diese Hilfe zeigen und beenden.", "Optionen:"},
        {Language::French, "Affiche cette aide et quitte.", "Options :"},
        {Language::Japanese, "このヘルプを表示して終了します。", "--language <language>"},
        {Language::TraditionalChinese, "顯示這份說明後結束。", "--scale <n>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language).toStdString());
        const SpeakingIn speaking(c.language);
        const CommandLine line = ParseCommandLine({"tinybramble", "--help"});
        EXPECT_TRUE(line.text.contains(QString::fromUtf8(c.ours))) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(QString::fromUtf8(c.qts))) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains("pt_BR")) << "every code, in any language";
    }
}

// --- The login dialog's choice ---

// Both choices list every language by its own name, and choosing one from the list speaks it.
TEST(Language, TheChoicesListEveryLanguageByItsOwnName) {
    GameForms game;
    ASSERT_TRUE(game.created);
    game.session.showSettings();
    QComboBox* settingsChoice = nullptr;
    // The settings window is searched for the box with an entry whose data is "zh_TW", so the test
    // does not depend on an object name or on the order of the controls. findData gives -1 for a
    // box without one.
    for (QComboBox* box : game.session.settingsWindow()->findChildren<QComboBox*>())
        if (box->findData("zh_TW") >= 0) settingsChoice = box;
    ASSERT_NE(settingsChoice, nullptr);
    const QStringList names{QString::fromUtf8("繁體中文"), "English", QString::fromUtf8("简体中文"),
                            QString::fromUtf8("日本語"), QString::fromUtf8("한국어"), QString::fromUtf8("Español"),
                            "Deutsch", QString::fromUtf8("Français"), QString::fromUtf8("Português (Brasil)")};
    // Compares whole lists, so the order of the entries is fixed along with their names, and both
    // choices must show the same order.
    for (QComboBox* choice : {LoginUi().languageChoice, settingsChoice}) {
        QStringList listed;
        for (int i = 0; i < choice->count(); ++i) listed << choice->itemText(i);
        EXPECT_EQ(listed, names);
    }
    for (Language language : Languages()) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        QComboBox& choice = *LoginUi().languageChoice;
        // Setting the index from code does not send activated(), which Qt keeps for a pick by the
        // user, so the signal is sent by hand on the next line. Without it the box would show the
        // new name and the language would stay.
        choice.setCurrentIndex(choice.findData(LanguageCode(language)));
        emit choice.activated(choice.currentIndex());
        QCoreApplication::processEvents();
        EXPECT_EQ(CurrentLanguage(), language);
        EXPECT_EQ(Login().windowTitle(), QCoreApplication::translate("ui::LoginDialog", "Log in"));
        EXPECT_EQ(settingsChoice->currentText(), LanguageName(language)) << "the settings window follows";
    }
    // No SpeakingIn here, as the choice itself does the switching, so the suite's language is put
    // back by hand. The ASSERTs that could return early all come before the first switch.
    SetLanguage(Language::TraditionalChinese);
}

TEST(Language, TheLoginDialogsChoiceRetranslatesTheOpenDialogAndIsRemembered) {
    GameForms game;
    ASSERT_TRUE(game.created);
    Login().show();
    QComboBox& choice = *LoginUi().languageChoice;
    // The test starts from Traditional Chinese; otherwise picking English might change nothing and
    // the checks below would pass without a switch.
    ASSERT_EQ(choice.currentData().toString(), "zh_TW");
    // Taken before the switch, to show that shorter or longer words do not move the controls: a
    // translation has to fit the place the design gives it.
    const QRect okBefore = LoginUi().okButton->geometry();
    const QRect nicknameBefore = LoginUi().nicknameBox->geometry();

    choice.setCurrentIndex(choice.findData("en"));
    emit choice.activated(choice.currentIndex());  // as a pick from the list does
    QCoreApplication::processEvents();             // the other windows hear of it by a posted event
    EXPECT_EQ(Login().windowTitle(), "Log in");
    EXPECT_EQ(LoginUi().nicknameLabel->text(), "Nickname");
    EXPECT_EQ(LoginUi().kindLabel->text(), "Character");
    EXPECT_EQ(OpenEditor(Main()).saveButton->text(), "Save map") << "the other windows follow";
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(StartLanguage(std::nullopt), Language::English) << "remembered for the next start";
    EXPECT_EQ(LoginUi().okButton->geometry(), okBefore) << "the layout stays";
    EXPECT_EQ(LoginUi().nicknameBox->geometry(), nicknameBefore);

    // The way back is tested as well, and it leaves the suite in its own language. Only the dialog
    // that holds the choice is looked at now, so no events need to be processed first.
    choice.setCurrentIndex(choice.findData("zh_TW"));
    emit choice.activated(choice.currentIndex());
    EXPECT_EQ(Login().windowTitle(), QString::fromUtf8("登入遊戲"));
    EXPECT_EQ(LoginUi().nicknameLabel->text(), QString::fromUtf8("您的暱稱"));
    EXPECT_EQ(StartLanguage(std::nullopt), Language::TraditionalChinese);
}

// --- English all the way ---

// A player who reads no Chinese logs in, plays, chats, opens the editor, paints, saves, fails to
// save, undoes and leaves, and meets no Chinese character anywhere: not in a window, a control, a
// tooltip, a message, a question or an answer.
TEST(Language, AnEnglishPlayMeetsNoChineseCharacter) {
    UI_REQUIRE_DISPLAY();
    const SpeakingIn english(Language::English);
    GameForms game(true, "0,1,1,0\n");
    ASSERT_TRUE(game.created);
    QStringList seen;
    // Collects what the three windows say at this moment; the verdict comes once, at the end. A
    // text that appears only between two calls is not seen, so a new step that changes a window
    // needs a call of its own.
    auto look = [&] {
        for (QWidget* window : {static_cast<QWidget*>(&Login()), static_cast<QWidget*>(&Main()),
                                static_cast<QWidget*>(&About())})
            seen << ShownTexts(*window);
    };

    Login().show();
    look();
    {
        // No nickname: a later start's box emptied (a first start offers one).
        platform::WriteSettings({{QStringLiteral("lastNickname"), QStringLiteral("Ann")}});
        ui::LoginDialog later;
        later.controls().nicknameBox->clear();
        // First of the two refused logins; the name of thirty letters below is the second. Each
        // must leave one message, which the count of 2 confirms before the real login.
        later.controls().okButton->click();
    }
    LoginUi().nicknameBox->setText(QString(30, 'n'));
    LoginUi().okButton->click();  // too long
    ASSERT_EQ(game.messages.texts.size(), 2u);
    game.logIn(QStringLiteral("Ann"));
    look();
    MainUi().aboutButton->click();
    look();
    AboutUi().okButton->click();
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));  // the credit, in play mode

    OpenChatBox(Main());
    TypeText(*MainUi().chatBox, QStringLiteral("hello there"));
    QTest::keyClick(MainUi().chatBox, Qt::Key_Return);
    // The name and the words are the player's; only the "says:" between them comes from the
    // translation.
    ASSERT_EQ(game.world().chatLog.back(), "Ann says: hello there") << "the interface's part of a chat line";

    // The logo reacts by what the chat box holds: the same click that showed the credit above
    // opens the editor once the code stands there. The window's new width proves that it did.
    MainUi().chatBox->setText(QString::fromStdString(game::EditCode()));
    uitest::ClickAt(*MainUi().logo, QPoint(25, 25));  // the editor opens
    ASSERT_EQ(Main().width(), MainWindow::kWideClientWidth);
    game.frame();
    uitest::ClickAt(*EditorUi().palette, QPoint(40, 20));
    EditorUi().passableButton->click();
    uitest::ClickAt(*MainUi().viewPanel, PanelPointOfViewCell(3, 3));
    look();
    EditorUi().saveButton->click();                       // saved
    // Takes the folder away under the running game, so that the next save must fail. The path is
    // relative: this may only run in a working folder that belongs to the test.
    std::filesystem::remove_all("map");
    // Another cell is painted after the good save, so there is a change the failed save leaves
    // unsaved, and leaving has something to ask about.
    uitest::ClickAt(*MainUi().viewPanel, PanelPointOfViewCell(4, 3));
    EditorUi().saveButton->click();                       // cannot be saved
    // The answer must be laid ready before the click, because the question is asked and answered
    // while the click is being handled.
    game.messages.answers = {1};                        // leave without saving
    MainUi().leaveButton->click();
    EXPECT_EQ(game.applicationEnds, 1);
    look();

    EXPECT_TRUE(Cjk(seen).isEmpty()) << Cjk(seen).join(" | ").toStdString();
    EXPECT_TRUE(Cjk(game.messages.texts).isEmpty()) << Cjk(game.messages.texts).join(" | ").toStdString();
    EXPECT_TRUE(Cjk(game.messages.questions).isEmpty());
    // An empty list would contain no Chinese either, so the check before this one means something
    // only if the question was really asked. The two searches below do the same for the good and
    // the failed save.
    EXPECT_EQ(game.messages.questions.size(), 1u);
    EXPECT_NE(std::find(game.messages.texts.begin(), game.messages.texts.end(), "Map saved."), game.messages.texts.end());
    EXPECT_NE(std::find(game.messages.texts.begin(), game.messages.texts.end(),
                        "The map could not be saved.\n\"map/mapdata.map\": its folder is not there."),
              game.messages.texts.end());
}

TEST(Language, AnUnreadableMapAndAMissingPictureAreToldInEnglish) {
    const SpeakingIn english(Language::English);
    {
        testsupport::TempWorkDir dir;
        MessageRecorder messages;
        WriteFixtureSheets();
        // The link's target is resolved from the link's own folder, so map/mapdata.map points at
        // itself. Opening it fails for a reason other than absence, which sets this case apart
        // from a first start without a map.
        std::filesystem::create_symlink("mapdata.map", "map/mapdata.map");
        app::Session session;
        // An unreadable map does not stop the start: create() succeeds and the player is told
        // afterwards. A missing picture, further down, makes it return false.
        ASSERT_TRUE(session.create("map/mapdata.map"));
        session.finishStart();  // as once the login dialog is on screen
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0], "The map file \"map/mapdata.map\" cannot be read (the symbolic links form a loop). "
                                     "The game starts with a blank map and asks before a save replaces that file.");
        // The file that could not be read may still be worth something to the player, so saving
        // over it has to ask first; the one question recorded here shows that it does.
        uitest::OpenEditor(*session.mainWindow()).saveButton->click();
        ASSERT_EQ(messages.questions.size(), 1u);
        EXPECT_FALSE(HasCjk(QString::fromStdString(messages.questions[0])));
    }
    testsupport::TempWorkDir dir;
    MessageRecorder messages;
    // Writes the fixture pictures without the one named, so that exactly this file is reported.
    WriteFixtureSheets("Object_0.bmp");
    app::Session session;
    EXPECT_FALSE(session.create("map/mapdata.map"));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"The picture \"images/Object_0.bmp\" is missing."});
}

// --- Every text fits its control ---

namespace {

// How wide a control must be for its text: the text's advance and what the control draws beside it.
int NeededWidth(QWidget& w, const QString& rawText) {
    // The "&" marks the shortcut letter and is not drawn as a character, so it must not count
    // towards the width. The rest is measured as one line: a label that wraps would still have to
    // be as wide as its whole text.
    QString text = rawText;
    text.remove('&');
    const int advance = w.fontMetrics().horizontalAdvance(text);
    QStyle* style = w.style();
    if (auto* radio = qobject_cast<QRadioButton*>(&w))
        return advance + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
    if (qobject_cast<QToolButton*>(&w)) return advance + 4;
    // A push button needs room for its edges and, if it has one, its icon with a gap. A text of 60
    // pixels beside an icon 16 wide needs 60 + 16 + 4 + 8 = 88, without the icon 68.
    if (auto* button = qobject_cast<QPushButton*>(&w))
        return advance + (button->icon().isNull() ? 0 : button->iconSize().width() + 4) + 8;
    if (qobject_cast<QComboBox*>(&w)) return advance + 24;  // the arrow
    return advance;
}

// The shown controls whose text is wider than they are.
QStringList CutTexts(QWidget& window) {
    // Lists each cut text with the width it needs and the width it has, so that a failure says how
    // much is lacking. A text exactly as wide as its control passes.
    QStringList cut;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        if (auto* choice = qobject_cast<QComboBox*>(w)) text = choice->currentText();
        if (text.isEmpty()) continue;
        const int needed = NeededWidth(*w, text);
        if (needed > w->width())
            cut << QString("%1 \"%2\" needs %3 of %4").arg(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(), text).arg(needed).arg(w->width());
    }
    // Cells are measured against their column, not against the table's width, with 6 pixels to
    // spare: a text of 50 needs a column of 56. Only the first table found in the window is
    // measured, and its headings are not.
    if (auto* table = window.findChild<QTableWidget*>())
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                const QString text = table->item(row, column)->text();
                if (table->fontMetrics().horizontalAdvance(text) + 6 > table->columnWidth(column)) cut << text;
            }
    return cut;
}

}  // namespace

TEST(Language, EveryTextFitsItsControlInEveryLanguageAtEveryScale) {
    UI_REQUIRE_DISPLAY();
    for (Language language : Languages()) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        const SpeakingIn speaking(language);
        // Built after the language is set and anew for each one, so the windows are laid out in
        // that language from the start and not retranslated from another.
        GameForms game;
        ASSERT_TRUE(game.created);
        game.logIn();
        MainUi().chatBox->setText(QString::fromStdString(game::EditCode()));
        uitest::ClickAt(*MainUi().logo, QPoint(25, 25));  // the editor shown: the wide window
        ASSERT_EQ(DesignSize(Main()).width(), MainWindow::kWideClientWidth);
        game.session.showSettings();
        SettingsWindow& settings = *game.session.settingsWindow();
        Login().show();
        About().show();
        // Every scale: the game's window at each one the screen holds it at, the dialogs at each.
        std::vector<qreal> shown;
        for (const qreal scale : kWindowScales) {
            SCOPED_TRACE(scale);
            // The game's windows and the login dialog are scaled by separate calls. The events are
            // processed before measuring, so that what the change of scale posted has been
            // handled.
            game.session.setScale(scale);
            Login().setScale(scale);
            QCoreApplication::processEvents();
            ASSERT_EQ(FormScaleOf(LoginUi().okButton), scale);
            EXPECT_TRUE(CutTexts(Login()).isEmpty()) << CutTexts(Login()).join("; ").toStdString();
            if (game.session.shownScale() != scale) continue;  // the screen does not hold it
            shown.push_back(scale);
            // The loop's value is not used, it only makes two passes. Each pass measures and then
            // clicks the button, so both of its wordings are measured, and after the second click
            // it is back where it began for the next scale.
            for (bool passable : {true, false}) {
                EXPECT_TRUE(CutTexts(Main()).isEmpty()) << CutTexts(Main()).join("; ").toStdString();
                EditorUi().passableButton->click();
                (void)passable;
            }
            EXPECT_TRUE(CutTexts(About()).isEmpty()) << CutTexts(About()).join("; ").toStdString();
            EXPECT_TRUE(CutTexts(settings).isEmpty()) << CutTexts(settings).join("; ").toStdString();
        }
        // On a screen too small for every scale the loop would skip the game's window each time
        // and pass without having measured it.
        EXPECT_FALSE(shown.empty()) << "the game's window was measured at no scale";
    }
}
