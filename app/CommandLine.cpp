#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace app {

namespace {

// The help's own words are in the player's language once a translation is in force (main puts one
// in force before it answers --help); Qt's parser says the rest in Qt's own.

// Options of Qt's application object that take a value, and those that do not.
const QStringList kQtValueOptions = {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                                     "qwindowgeometry", "qwindowicon", "qwindowtitle", "style", "stylesheet",
                                     "session", "widgetcount"};
const QStringList kQtFlags = {"reverse", "nograb", "dograb", "sync", "visual"};

// Qt names the program in its usage line only once the application object exists, and the
// command line is read before it.
QString HelpText(const QCommandLineParser& parser) {
    return parser.helpText().replace(QLatin1String("<executable_name>"), QLatin1String("tinybramble"));
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("app::CommandLine",
                                    "Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.\n"
                                    "Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in\n"
                                    "the user's data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor's\n"
                                    "access code."));
    // Qt's options are written with one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, QCoreApplication::translate("app::CommandLine", "Show this help and end."));
    const QCommandLineOption version({"v", "version"}, QCoreApplication::translate("app::CommandLine", "Show the version and end."));
    const QCommandLineOption language(
        "language", QCoreApplication::translate("app::CommandLine", "Speak <language>: %1.").arg(ui::LanguageCodes()), "language");
    const QCommandLineOption scale(
        "scale", QCoreApplication::translate("app::CommandLine", "Show the game's window at <n> times its size: 1, 1.5, 2, 3 or 4."),
        "n");
    const QCommandLineOption noPads(
        "no-game-controllers",
        QCoreApplication::translate("app::CommandLine", "Leave game controllers (pads) alone: only the keyboard and mouse play."));
    parser.addOptions({help, version, language, scale, noPads});
    for (const QString& name : kQtValueOptions) {
        QCommandLineOption qt(name, {}, "value");
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (const QString& name : kQtFlags) {
        QCommandLineOption qt(name);
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    CommandLine line;
    const auto refuse = [&](const QString& why) {
        line.action = CommandLine::Action::Refuse;
        line.text = "tinybramble: " + why + "\n\n" + HelpText(parser);
        return line;
    };
    if (!parser.parse(arguments)) return refuse(parser.errorText());
    // The language asked for, also for the help and a refusal: main answers in it.
    if (parser.isSet(language)) line.language = ui::LanguageNamed(parser.value(language));
    if (parser.isSet(help)) return {CommandLine::Action::Answer, HelpText(parser), line.language, {}};
    if (parser.isSet(version)) return {CommandLine::Action::Answer, QStringLiteral("tinybramble " BRAMBLE_VERSION "\n"), {}, {}};
    if (!parser.positionalArguments().isEmpty())
        return refuse("unexpected argument \"" + parser.positionalArguments().front() + "\"");
    if (parser.isSet(language)) {
        if (!line.language) return refuse("unknown language \"" + parser.value(language) + "\" (" + ui::LanguageCodes() + ")");
    }
    if (parser.isSet(scale)) {
        line.scale = ui::WindowScaleNamed(parser.value(scale));
        if (!line.scale) return refuse("the scale is 1, 1.5, 2, 3 or 4, not \"" + parser.value(scale) + "\"");
    }
    line.gameControllers = !parser.isSet(noPads);
    return line;
}

}  // namespace app
