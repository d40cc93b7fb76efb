#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace app {

namespace {

constexpr const char* kDescription =
    "Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.\n"
    "Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in\n"
    "the user's data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor's\n"
    "access code.";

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
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // Qt's options are written with one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help and end.");
    const QCommandLineOption version({"v", "version"}, "Show the version and end.");
    const QCommandLineOption language("language", "Speak <language>: " + ui::LanguageCodes() + ".", "language");
    const QCommandLineOption scale("scale", "Show the game's window at <n> times its size: 1, 1.5, 2, 3 or 4.", "n");
    const QCommandLineOption noPads("no-game-controllers", "Leave game controllers (pads) alone: only the keyboard and mouse play.");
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
    if (parser.isSet(help)) return {CommandLine::Action::Answer, HelpText(parser), {}, {}};
    if (parser.isSet(version)) return {CommandLine::Action::Answer, QStringLiteral("tinybramble " BRAMBLE_VERSION "\n"), {}, {}};
    if (!parser.positionalArguments().isEmpty())
        return refuse("unexpected argument \"" + parser.positionalArguments().front() + "\"");
    if (parser.isSet(language)) {
        line.language = ui::LanguageNamed(parser.value(language));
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
