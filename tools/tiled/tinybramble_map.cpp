// tinybramble-map: the bridge for map makers between the game's map file and Tiled.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/MapFile.h"
#include "platform/Bitmap.h"
#include "platform/GameFolders.h"
#include "platform/RegularFile.h"
#include "tools/tiled/HandOverFolder.h"
#include "tools/tiled/TiledExtension.h"
#include "tools/tiled/TmxMap.h"
#include "words/SystemReason.h"

namespace {

namespace fs = std::filesystem;

// Printed to stdout by a bare --help. It goes to stderr after the message of every usage error,
// and on its own when no command is given.
constexpr const char* kUsage =
    "usage: tinybramble-map export [--encoding csv|base64|zlib|gzip] [--force] MAP TMX\n"
    "       tinybramble-map import TMX MAP\n"
    "       tinybramble-map render MAP PNG\n"
    "       tinybramble-map check MAP\n"
    "       tinybramble-map tiled-extension install|remove [--force]\n"
    "       tinybramble-map tiled-open MAP | tiled-save TMX MAP | tiled-folder   (the Tiled extension's own)\n"
    "       tinybramble-map --help | --version | COMMAND --help\n";

// The keys are also the list of known commands: main looks the command up here before it runs
// anything, so a command added to main without an entry here is refused as unknown. The map is
// sorted by key, so the full help prints check first and tiled-save last, whatever order the
// entries stand in below.
const std::map<std::string, const char*> kCommandHelp = {
    {"export",
     "export  writes the map as a Tiled map (TMX) with a terrain layer and a passability layer, and\n"
     "        the two tilesets (terrain.tsx, passability.tsx) beside it, pointing at the game's\n"
     "        pictures. A TMX or tileset that is there and differs from what would be written is\n"
     "        not replaced unless --force is given: it may hold work done in Tiled.\n"
     "        --encoding picks the layers' format (CSV by default).\n"},
    {"import",
     "import  reads a Tiled map saved from such a map back into the game's map file. The map it\n"
     "        replaces is kept as MAP.bak (one generation).\n"},
    {"render", "render  draws the map's terrain at 16 pixels a cell into a PNG picture.\n"},
    {"check", "check   reads the map file as the game does and reports what it cannot read as written.\n"},
    {"tiled-extension",
     "tiled-extension install  puts the Tiled extension that opens and saves the game's map file (*.map)\n"
     "        into Tiled's extensions folder, to run this map tool. A copy there that was changed\n"
     "        since it was installed is not replaced unless --force is given.\n"
     "tiled-extension remove   takes it out again (a changed copy only with --force).\n"},
    {"tiled-open",
     "tiled-open  (for the Tiled extension) writes the map as a TMX map with the tilesets inside, into\n"
     "        a new file of the user's own (in ~/.cache/tinybramble/tiled), and prints its name. A map\n"
     "        with cells TMX cannot say is refused with the list of them.\n"},
    {"tiled-save",
     "tiled-save  (for the Tiled extension) reads the TMX Tiled saved and writes the map file, as the\n"
     "        game saves it: whole or not at all. The TMX must lie in a folder of the user's alone.\n"},
    {"tiled-folder",
     "tiled-folder  (for the Tiled extension) makes the folder where Tiled and the tool hand maps to\n"
     "        each other (~/.cache/tinybramble/tiled) where it is missing, checks that nobody else\n"
     "        can put a file into it, and prints its name.\n"},
};

constexpr const char* kClosing =
    "\nEvery file is written whole or not at all, and never over one of the command's own inputs or\n"
    "over anything but a regular file. Exit status: 0 done (check: no problems), 1 the map has\n"
    "problems or was refused, 2 a usage error or a file that cannot be read or written.\n";

// Hands the status back so a command can end with `return Fail(...)`. The default 2 covers usage
// errors and files that cannot be read or written; callers pass 1 where the map is refused or
// where a file that differs would be replaced or removed without --force.
int Fail(const std::string& message, int status = 2) {
    std::fprintf(stderr, "tinybramble-map: %s\n", message.c_str());
    return status;
}

// The message, a line break and the whole usage text go out as one failure, with Fail's default
// status of 2.
int UsageError(const std::string& message) { return Fail(message + "\n" + kUsage); }

// --- The tool's words for what the game's files and the TMX reader report ---

std::string Reason(const platform::FileOutcome& file, words::FileAccess access) {
    switch (file.code) {
        case platform::FileStatus::Missing: return "no such file";
        case platform::FileStatus::NotAFile: return "not a regular file (a named pipe, a device or a socket)";
        case platform::FileStatus::Directory: return "a folder";
        case platform::FileStatus::NotAPicture: return "not a BMP picture";
        case platform::FileStatus::NotTrusted:
            // The place at fault may be another than the file itself: the first of the values
            // names it when there is one, and the file's own name stands in when there is none.
            return (file.values.empty() ? file.file : file.values.front()) +
                   " is not yours alone (another user may change it): nothing is written there";
        // The remaining codes are told by the system's error number; access picks between the
        // words for reading and those for writing.
        default: return words::SystemReason(file.systemError, access).toStdString();
    }
}

std::string CannotRead(const platform::FileOutcome& file) {
    return "cannot read " + file.file + ": " + Reason(file, words::FileAccess::Reading);
}

// Serves both the check made before any work (OutputProblem) and the write itself, so a file that
// cannot be written is described in the same words at either point.
std::string CannotWrite(const platform::FileOutcome& file) {
    return "cannot write " + file.file + ": " + Reason(file, words::FileAccess::Writing);
}

// The game's sizes as the words name them.
const std::string kMapCells = std::to_string(game::kMapWidth) + " x " + std::to_string(game::kMapHeight);
const std::string kTilePixels = std::to_string(mapbridge::kTile) + " x " + std::to_string(mapbridge::kTile);

// What each of the values means depends on the code: for MapSize the first two are the width and
// height, for XmlError the parser's message and the line, and for a tile problem the layer, column
// and row. A new code has to put its values in the order its case here reads them.
std::string Refusal(const mapbridge::TmxOutcome& refused) {
    using mapbridge::TmxProblem;
    const auto& v = refused.values;
    // A value that was not supplied becomes empty text, so a short list leaves a gap in the
    // sentence instead of reading past the end.
    auto value = [&](std::size_t i) { return i < v.size() ? v[i] : std::string(); };
    const std::string file = refused.file.empty() ? "the map" : refused.file;
    // These two pieces are built for every code, but only the layer cases use them; for the others
    // the same values mean something else. With the values terrain, 3 and 7, a FlippedTile reads:
    // layer "terrain": the tile at column 3, row 7 is flipped or turned, which the game cannot
    // draw.
    const std::string layer = "layer \"" + value(0) + "\"";
    const std::string cell = "the tile at column " + value(1) + ", row " + value(2);
    switch (refused.code) {
        case TmxProblem::None: return {};
        case TmxProblem::TooLarge: return file + " is larger than " + value(0) + " MB, more than a " + kMapCells + " map takes";
        case TmxProblem::NotUtf8: return file + " is not written in UTF-8, as Tiled writes its maps";
        case TmxProblem::Declaration:
            return file + " holds a document type declaration (line " + value(0) + "); Tiled never writes one";
        case TmxProblem::TooDeep:
            return file + " nests elements more than " + std::to_string(mapbridge::kTmxDepthLimit) + " deep (line " + value(0) + ")";
        case TmxProblem::TooManyAttributes:
            return file + " gives an element more than " + std::to_string(mapbridge::kTmxAttributeLimit) + " attributes (line " +
                   value(0) + ")";
        case TmxProblem::NotAMap: return "not a TMX map (no <map> element)";
        case TmxProblem::XmlError: return file + " is not well-formed XML: " + value(0) + " (line " + value(1) + ")";
        case TmxProblem::Orientation: return "the map is " + value(0) + "; the game's map is orthogonal";
        case TmxProblem::Infinite: return "the map is infinite; the game's map is " + kMapCells + " cells";
        case TmxProblem::MapSize: return "the map is " + value(0) + " x " + value(1) + " cells; the game's map is " + kMapCells;
        case TmxProblem::TileSize:
            return "the map's tiles are " + value(0) + " x " + value(1) + " pixels; the game's are " + kTilePixels;
        // In the tileset cases refused.file is the tileset's name and not the TMX, so it is used
        // directly, without the fallback "the map".
        case TmxProblem::TilesetMissing: return "the tileset " + refused.file + " is not there";
        case TmxProblem::TilesetNotAFile: return "the tileset " + refused.file + " is not a regular file";
        case TmxProblem::TilesetUnreadable:
            return "cannot read the tileset " + refused.file + ": " +
                   words::SystemReason(refused.systemError, words::FileAccess::Reading).toStdString();
        case TmxProblem::NotATileset: return refused.file + " is not a tileset";
        case TmxProblem::TilesetWithoutPicture:
            return "a tileset without a picture (a collection of images) is not one the game knows";
        case TmxProblem::TilesetFilesTooLarge:
            return "its tileset files are larger than " + value(0) + " MB together, far more than two tilesets take";
        case TmxProblem::TooManyTilesets: return file + " names more than " + value(0) + " tilesets";
        case TmxProblem::TerrainTilesetCut:
            return std::string("the tileset for ") + mapbridge::kTerrainImage + " is not cut as the game cuts it (" + kTilePixels +
                   " tiles, " + std::to_string(mapbridge::kSheetColumns) + " columns)";
        case TmxProblem::LayerInChunks: return layer + " is in chunks (an infinite map)";
        case TmxProblem::LayerEncoding: return layer + " is written as " + value(1) + ", which Tiled does not write";
        case TmxProblem::LayerCompression:
            return layer + " is compressed with " + value(1) + "; save the map with CSV, Base64, zlib or gzip layer data";
        case TmxProblem::LayerUnpack:
            return layer + ": its " + value(1) + " data cannot be unpacked into a " + kMapCells + " layer";
        case TmxProblem::LayerNotWholeTiles: return layer + " does not hold whole tile numbers";
        case TmxProblem::LayerNotTileNumber: return layer + " holds something that is not a tile number";
        case TmxProblem::LayerCellCount: return layer + " holds " + value(1) + " cells instead of " + std::to_string(mapbridge::kLayerCells);
        case TmxProblem::LayerTooLarge: return layer + " holds more data than a " + kMapCells + " layer";
        case TmxProblem::LayerMissing: return "the map has no tile layer named \"" + value(0) + "\"";
        case TmxProblem::LayerTwice: return "the map has two tile layers named \"" + value(0) + "\"";
        case TmxProblem::FlippedTile: return layer + ": " + cell + " is flipped or turned, which the game cannot draw";
        case TmxProblem::TileOfNoTileset: return layer + ": " + cell + " is of no tileset";
        case TmxProblem::TileOfOtherTileset:
            return layer + ": " + cell + " is of the tileset for " + value(3) + "; this layer takes tiles of " + value(4) +
                   " only";
        case TmxProblem::TileOutsidePicture: return layer + ": " + cell + " lies outside the game's picture";
    }
    // Reached only by a code that no case names. The switch has no default, so a compiler that
    // warns about unhandled enumerators can point at a new code that has no words yet.
    return "refused";
}

// --- Files ---

std::string_view Bytes(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// Reads a whole file, as the game reads the map (only a regular file, never waiting).
std::optional<std::string> ReadWhole(const std::string& path, std::size_t limit, std::string& error) {
    platform::FileContents file = platform::ReadRegularFile(path, limit);
    if (!file.outcome.ok()) {
        // The error is a finished sentence with the path and the reason in it, so callers pass it
        // to Fail as it is.
        error = CannotRead(file.outcome);
        return std::nullopt;
    }
    // The move is spelled out because a member of a local is not moved by return on its own;
    // without it the whole file would be copied once more.
    return std::move(file.bytes);
}

// The map file's cells as the game reads them; null (with the error) when the file cannot be read.
std::unique_ptr<game::MapGrid> ReadMap(const std::string& path, std::string& error) {
    auto grid = std::make_unique<game::MapGrid>();
    if (const platform::FileOutcome read = game::ReadMapFile(*grid, path); !read.ok()) {
        error = CannotRead(read);
        return nullptr;
    }
    return grid;
}

// Paths are the system's bytes, not necessarily UTF-8: they are kept as such (a QString would turn
// a Latin-1 name into another) and only shown as they are.
fs::path Absolute(const std::string& path) {
    // With the error code, fs::absolute reports a failure instead of throwing, and the path then
    // stays as it was given. The clean-up works on the text alone, so it also serves files that do
    // not exist yet, and links are not followed: from /home/u, maps/../a.tmx becomes
    // /home/u/a.tmx.
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? fs::path(path) : absolute).lexically_normal();
}

// Why the outputs cannot be written, found before any work is done: one is one of the inputs, or
// one of the other outputs (writing it would destroy what the command reads or writes), or no
// regular file stands there. Empty when they can.
std::string OutputProblem(const std::vector<std::string>& outputs, const std::vector<std::string>& inputs) {
    // Each output is held against all the inputs and against the outputs before it, so each pair
    // of outputs is compared once: with three outputs that is 1-0, 2-0 and 2-1. The first problem
    // found is the one reported.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (const platform::FileOutcome writable = platform::CheckWritable(outputs[i]); !writable.ok())
            return CannotWrite(writable);
        for (const std::string& input : inputs)
            if (platform::IsSameFile(outputs[i], input)) return outputs[i] + " is " + input + ", which this command reads";
        // Outputs need not exist yet, so their normalised paths are compared as well: that catches
        // two spellings of one name, such as a.tsx and ./a.tsx, with no file on disk. An export
        // whose TMX is named terrain.tsx is stopped here, because the terrain tileset goes to the
        // same place.
        for (std::size_t j = 0; j < i; ++j)
            if (platform::IsSameFile(outputs[i], outputs[j]) || Absolute(outputs[i]) == Absolute(outputs[j]))
                return outputs[i] + " is also " + outputs[j] + ": each output needs a file of its own";
    }
    return {};
}

// Where the game's pictures are for the map at mapPath: images/ beside the map's folder (a game's
// own folder, as the source tree), else where the game itself takes them (the working directory
// when it is a game's folder, else the installed data). Empty when neither holds them.
fs::path ImagesFolder(const std::string& mapPath) {
    // Both pictures must be there, so a folder with only one of them is passed over. The error
    // code turns a missing or unreadable folder into a plain "no" instead of an exception.
    const auto holdsThePictures = [](const fs::path& folder) {
        std::error_code error;
        return fs::is_regular_file(folder / mapbridge::kTerrainImage, error) &&
               fs::is_regular_file(folder / mapbridge::kPassabilityImage, error);
    };
    // Going up twice leads from the file to its folder and on to the game's folder:
    // /g/maps/town.map gives /g/images. The path is made absolute first, because a bare town.map
    // has no parent to go up to.
    const fs::path beside = Absolute(mapPath).parent_path().parent_path() / "images";
    if (holdsThePictures(beside)) return beside;
    const fs::path game = Absolute(platform::ChooseImagesFolder(platform::WorkingFolder(), platform::ProgramFolder()));
    // The fallback folder is tested too, so a path that is not empty means both pictures were
    // found. Callers rely on that and test only for an empty path.
    return holdsThePictures(game) ? game : fs::path();
}

std::string NoPictures(const std::string& mapPath) {
    return "the game's pictures (" + std::string(mapbridge::kTerrainImage) + ", " + mapbridge::kPassabilityImage +
           ") are neither in images/ beside the folder of " + mapPath +
           " nor where the game is installed: run the command from the game's folder or install the game";
}

// How a tileset written to folder names its picture: by a path relative to the folder when the
// picture lies inside it, else by its absolute path, so a map moved elsewhere still finds it. A
// TMX file is UTF-8 text: a path that is not cannot be named there (none when so).
std::optional<QString> PicturePath(const fs::path& folder, const fs::path& picture) {
    // This compares the text of the paths only, so both should be absolute and normalised. From /g
    // to /g/images/x.bmp it gives images/x.bmp, which is used. From /g/maps it gives
    // ../images/x.bmp, which leaves the folder, so the absolute path is used instead. An empty
    // folder gives an empty result for an absolute picture, and so again the absolute path;
    // TiledOpen counts on that.
    const fs::path relative = picture.lexically_relative(folder);
    const std::string path =
        relative.empty() || relative.begin()->string() == ".." ? picture.string() : relative.string();
    const QString text = QString::fromUtf8(path);
    // Decoding puts a replacement character where bytes are not valid UTF-8, so such a path does
    // not survive the way there and back. A Latin-1 e-acute, the single byte E9, comes back as the
    // three bytes EF BF BD, and the comparison shows the difference.
    if (text.toUtf8().toStdString() != path) return std::nullopt;
    return text;
}

// The cells TMX cannot say, one line for each kind, in check's words.
std::string UnsaidCellsList(const mapbridge::ExportedMap& map) {
    std::string lines;
    // A kind with no cells adds no line, so the list holds only what the map really has and is
    // empty for a map TMX can say in full.
    const auto line = [&](const mapbridge::UnsaidCells& cells, const char* what) {
        if (cells.count > 0)
            lines += "  " + std::string(what) + ": " + std::to_string(cells.count) + " (the first at column " +
                     std::to_string(cells.firstX) + ", row " + std::to_string(cells.firstY) + ")\n";
    };
    line(map.tilesOutsideSheet, "tiles outside the terrain sheet (the game shows black)");
    line(map.otherPassability, "passability values other than 0 and 1 (the game lets walkers in)");
    return lines;
}

// --- Commands ---

int Export(const std::string& mapPath, const std::string& tmxPath, mapbridge::LayerEncoding encoding, bool force) {
    // The tilesets go beside the TMX, so this folder decides both where they are written and how
    // they name the pictures. It is made absolute so that a TMX given by a bare name still has a
    // parent folder.
    const fs::path tmxFolder = Absolute(tmxPath).parent_path();
    const fs::path images = ImagesFolder(mapPath);
    if (images.empty()) return Fail("nothing written: " + NoPictures(mapPath));
    const fs::path terrainPicture = images / mapbridge::kTerrainImage;
    const fs::path passabilityPicture = images / mapbridge::kPassabilityImage;
    // The order must match that of contents further down: the two arrays are walked with one
    // index, and a change in only one of them would write a tileset's text into the TMX.
    const std::vector<std::string> outputs = {(tmxFolder / mapbridge::kTerrainTileset).string(),
                                              (tmxFolder / mapbridge::kPassabilityTileset).string(), tmxPath};
    // The pictures count as inputs along with the map, so an output that is the same file as one
    // of them is refused before anything is written.
    if (const std::string problem = OutputProblem(outputs, {mapPath, terrainPicture.string(), passabilityPicture.string()});
        !problem.empty())
        return Fail("nothing written: " + problem);
    const std::optional<QString> terrainName = PicturePath(tmxFolder, terrainPicture);
    const std::optional<QString> passabilityName = PicturePath(tmxFolder, passabilityPicture);
    if (!terrainName || !passabilityName)
        return Fail("nothing written: the tilesets would name the game's pictures in " + images.string() +
                    ", a path that is not UTF-8 text and so cannot stand in a TMX file; export beside them");

    std::string error;
    const auto grid = ReadMap(mapPath, error);
    if (!grid) return Fail(error);
    const mapbridge::ExportedMap map = mapbridge::ExportTmx(*grid, *terrainName, *passabilityName, encoding);
    const QByteArray* contents[] = {&map.terrainTileset, &map.passabilityTileset, &map.tmx};
    std::vector<platform::FileToWrite> files;
    // All three files are looked at before any is written. If only the last differs from the
    // export, the command still ends with the first two untouched.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // A file edited in Tiled since the last export must not go unseen.
        const platform::FileContents old = platform::ReadRegularFile(outputs[i], mapbridge::kTmxSizeLimit);
        // A file that cannot be read here, such as one that does not exist yet, does not stop the
        // export. One with the same bytes as the new text passes too, so repeating an export needs
        // no --force.
        if (!force && old.outcome.ok() && old.bytes != Bytes(*contents[i]))
            return Fail("nothing written: " + outputs[i] +
                        " is there and differs from the export; it may hold work done in Tiled (--force replaces it)",
                        1);
        // Bytes gives a view into the arrays held by map, not a copy, so map has to live until the
        // files are written.
        files.push_back({outputs[i], Bytes(*contents[i])});
    }
    if (const platform::FileOutcome written = platform::WriteRegularFiles(files); !written.ok())
        return Fail("nothing written: " + CannotWrite(written));
    // Said only once the files are written, and the status stays 0: the export is done, though
    // some cells differ from the map. TiledOpen refuses such a map instead.
    if (map.unsaidCells() > 0)
        std::printf(
            "%d cells cannot be said exactly in TMX and were changed: a tile outside the terrain sheet became an "
            "empty cell, a passability other than 0 or 1 became open (as the game treats both).\n%s",
            map.unsaidCells(), UnsaidCellsList(map).c_str());
    return 0;
}

// Whether a file's name ends in `extension`, in any case.
bool LooksLike(const std::string& path, const std::string& extension) {
    return QString::fromStdString(path).endsWith(QString::fromStdString(extension), Qt::CaseInsensitive);
}

// Whether the map a TMX replaces is kept beside it.
enum class Backup { Keep, None };

// tmxName names the TMX in a refusal: its path unless given (a map from Tiled is in a file the user
// never saw).
int Import(const std::string& tmxPath, const std::string& mapPath, Backup backup = Backup::Keep, std::string tmxName = {}) {
    std::string error;
    // The limit is one byte above kTmxSizeLimit, so ImportTmx can be handed a text longer than
    // that limit, and "too large" is one of the refusals it can give.
    const auto tmx = ReadWhole(tmxPath, mapbridge::kTmxSizeLimit + 1, error);
    if (!tmx) return Fail(error);
    game::MapGrid grid;
    // ImportTmx gets a pointer to this list, so whatever it adds is held against the outputs as
    // well. That is why OutputProblem is called after the import here, while Export and Render
    // call it before they read the map.
    std::vector<std::string> inputs = {tmxPath};
    // Tileset names in a TMX are relative to the TMX file, not to the working directory, so its
    // folder goes along with the text.
    const std::string folder = Absolute(tmxPath).parent_path().string();
    if (const mapbridge::TmxOutcome imported = mapbridge::ImportTmx(QByteArray::fromStdString(*tmx), folder, grid, &inputs);
        !imported.ok())
        return Fail((tmxName.empty() ? tmxPath : tmxName) + " is not taken: " + Refusal(imported), 1);

    const std::string backupPath = mapPath + ".bak";
    std::vector<std::string> outputs = {mapPath};
    // The backup is an output like the map and gets the same checks: importing a TMX that is
    // itself named MAP.bak is refused, since the backup would replace it. With Backup::None that
    // path is never looked at.
    if (backup == Backup::Keep) outputs.push_back(backupPath);
    if (const std::string problem = OutputProblem(outputs, inputs); !problem.empty())
        return Fail("nothing written: " + problem);
    const std::string text = game::FormatMapText(grid);
    const platform::FileContents old = platform::ReadRegularFile(mapPath, game::kMapReadLimit + 1);
    // Leaving here before the backup is listed protects the one generation kept. If the same TMX
    // is imported twice, the second run ends here and MAP.bak still holds the map from before the
    // first, not a copy of the new one.
    if (old.outcome.ok() && old.bytes == text) {
        std::printf("%s is unchanged\n", mapPath.c_str());
        return 0;
    }
    // A first import has no old map, so there is nothing to keep and no message about a backup.
    const bool keepOld = backup == Backup::Keep && old.outcome.ok();
    std::vector<platform::FileToWrite> files;
    // The map replaced is kept whole, however much of it the reader would look at.
    if (keepOld) files.push_back({backupPath, {}, nullptr, mapPath});
    // The backup's entry stands ahead of this one because it takes its bytes from mapPath, which
    // this entry replaces. Both go to a single call, and its one outcome decides whether anything
    // is reported as written.
    files.push_back({mapPath, text});
    if (const platform::FileOutcome written = platform::WriteRegularFiles(files); !written.ok())
        return Fail("nothing written: " + CannotWrite(written));
    if (keepOld) std::printf("the map it replaced is kept as %s\n", backupPath.c_str());
    return 0;
}

int Render(const std::string& mapPath, const std::string& pngPath) {
    const fs::path images = ImagesFolder(mapPath);
    if (images.empty()) return Fail("nothing written: " + NoPictures(mapPath));
    const std::string sheetPath = (images / mapbridge::kTerrainImage).string();
    // The terrain sheet is read as well as the map, so it is guarded too: a render onto either of
    // them is refused.
    if (const std::string problem = OutputProblem({pngPath}, {mapPath, sheetPath}); !problem.empty())
        return Fail("nothing written: " + problem);
    std::string error;
    const auto grid = ReadMap(mapPath, error);
    if (!grid) return Fail(error);
    QImage sheet;
    if (const platform::FileOutcome loaded = platform::LoadPicture(sheetPath, sheet); !loaded.ok())
        return Fail("the terrain sheet: " + CannotRead(loaded));
    const QImage picture = mapbridge::RenderTerrain(*grid, sheet);
    // The PNG is made in memory first, so a picture that cannot be drawn or encoded leaves a PNG
    // already at pngPath as it was. The tests below run in order, and a null picture ends them
    // before the buffer is opened.
    QByteArray png;
    QBuffer buffer(&png);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return Fail("cannot make the picture of " + mapPath);
    if (const platform::FileOutcome written = platform::WriteRegularFile(pngPath, Bytes(png)); !written.ok())
        return Fail("nothing written: " + CannotWrite(written));
    return 0;
}

// Works on the raw text and not on ReadMap's grid, because what is wrong with the way the file is
// written can no longer be seen once it has become cells. The report goes to stdout even when
// there are problems, and only the status tells the two results apart.
int Check(const std::string& mapPath) {
    std::string error;
    const auto text = ReadWhole(mapPath, game::kMapReadLimit, error);
    if (!text) return Fail(error);
    const mapbridge::CheckReport report = mapbridge::CheckMapText(*text);
    std::printf("%s: %s", mapPath.c_str(), report.text.c_str());
    return report.problems == 0 ? 0 : 1;
}

// --- The Tiled extension and what it asks of the tool ---

// Why a folder is not the user's alone, in words; empty when it is.
std::string NotPrivate(const mapbridge::FolderCheck& check) {
    using mapbridge::FolderProblem;
    // The folder is the one asked about, and where is the place on its path that causes the
    // problem; the two differ when a folder higher up belongs to someone else or can be changed by
    // others.
    const std::string folder = check.folder.string(), where = check.where.string();
    const std::string after = ": nobody else may be able to put a file where Tiled and the map tool hand maps to each other";
    switch (check.problem) {
        case FolderProblem::None: return {};
        case FolderProblem::CannotMake:
            // When no place on the path is named, the folder itself is given as the one that could
            // not be made.
            return "cannot make " + (where.empty() ? folder : where) + ": " +
                   words::SystemReason(check.systemError, words::FileAccess::Writing).toStdString();
        case FolderProblem::Link: return folder + " is a symbolic link" + after + " (remove the link)";
        case FolderProblem::NotAFolder: return folder + " is not a folder";
        case FolderProblem::OthersFolder: return folder + " belongs to another user" + after;
        case FolderProblem::OthersMayWrite: return folder + " can be written into by other users" + after + " (chmod go-w it)";
        case FolderProblem::PathOthersOwn: return "the folder " + where + " above " + folder + " belongs to another user" + after;
        case FolderProblem::PathOthersMayChange:
            return "other users can rename what lies in " + where + ", above " + folder + after;
    }
    return "refused";
}

// Writes bytes into a new file only this user can read, in the hand-over folder, and prints its
// name for the extension, which removes it. False (with the reason said) when it cannot be made.
bool HandOver(std::string_view bytes) {
    // The folder is prepared and checked again on each hand-over, so TiledOpen does not depend on
    // tiled-folder having been run before it.
    const mapbridge::FolderCheck folder = mapbridge::PrepareHandOverFolder();
    if (!folder.ok()) {
        Fail(NotPrivate(folder));
        return false;
    }
    // A name of its own, made 0600; the bytes then replace it as every file of the tool is written.
    std::string name = (folder.folder / "open-XXXXXX.tmx").string();
    // The 4 is the length of ".tmx", which mkostemps leaves alone while it replaces the six X
    // before it, in place: name becomes something like open-a1B2c3.tmx. A different ending needs a
    // different number here.
    const int made = mkostemps(name.data(), 4, O_CLOEXEC);
    if (made < 0) {
        Fail("cannot make a file in " + folder.folder.string() + ": " +
             words::SystemReason(errno, words::FileAccess::Writing).toStdString());
        return false;
    }
    ::close(made);
    if (const platform::FileOutcome written = platform::WriteRegularFile(name, bytes); !written.ok()) {
        // The file was already created above, and the extension is never told its name after a
        // failure, so it is removed here or it would stay behind.
        Fail(CannotWrite(written));
        ::unlink(name.c_str());
        return false;
    }
    // On success the name is all that goes to stdout, and reasons for a failure go to stderr, so
    // the extension can take the output as a path. Another message printed to stdout on this way
    // would break that.
    std::printf("%s\n", name.c_str());
    return true;
}

// Like HandOver, prints nothing but the path to stdout, for the extension to read.
int TiledFolder() {
    const mapbridge::FolderCheck folder = mapbridge::PrepareHandOverFolder();
    if (!folder.ok()) return Fail(NotPrivate(folder));
    std::printf("%s\n", folder.folder.c_str());
    return 0;
}

// The TMX Tiled saved, read only from a folder of the user's alone and only when it is the
// user's own regular file: nobody else can have put it there or swapped it.
int TiledSave(const std::string& tmxPath, const std::string& mapPath) {
    // Made absolute so that a TMX given by a bare name has a parent folder to check.
    const fs::path tmx = Absolute(tmxPath);
    // The folder is checked before the file because the answer about the file lasts only if nobody
    // else can change the names in that folder between the lstat and the moment Import opens it.
    if (const mapbridge::FolderCheck folder = mapbridge::CheckPrivateFolder(tmx.parent_path()); !folder.ok())
        return Fail(NotPrivate(folder));
    struct stat standing {};
    // lstat looks at the name itself, so a symbolic link counts as not regular even when it leads
    // to the user's own file. If lstat fails, for instance because nothing is there, the call goes
    // on and Import reports the file as one it cannot read.
    if (lstat(tmx.c_str(), &standing) == 0 && (!S_ISREG(standing.st_mode) || standing.st_uid != geteuid()))
        return Fail(tmx.string() + " is not a file of the user's own");
    // No backup is made on this way, so a MAP.bak left by an earlier import stays as it is,
    // however often the map is saved from Tiled.
    return Import(tmxPath, mapPath, Backup::None, "the map from Tiled");
}

// The map as Tiled opens it: a TMX of its own with the tilesets inside, naming the game's pictures
// by their absolute paths (the file is read from the hand-over folder). A cell TMX cannot say
// would come back otherwise at the first save, so such a map is refused.
int TiledOpen(const std::string& mapPath) {
    std::string error;
    const auto grid = ReadMap(mapPath, error);
    if (!grid) return Fail(error);
    const fs::path images = ImagesFolder(mapPath);
    if (images.empty()) return Fail(NoPictures(mapPath));
    // The empty folder makes PicturePath give the absolute path, since nothing can be relative to
    // it.
    const std::optional<QString> terrainName = PicturePath({}, images / mapbridge::kTerrainImage);
    const std::optional<QString> passabilityName = PicturePath({}, images / mapbridge::kPassabilityImage);
    if (!terrainName || !passabilityName)
        return Fail("the game's pictures in " + images.string() + " have a path that is not UTF-8 text, which a TMX map cannot name");
    // Embedded puts the tilesets inside the TMX, so one file is all that has to be handed over.
    const mapbridge::ExportedMap map = mapbridge::ExportTmx(*grid, *terrainName, *passabilityName, mapbridge::LayerEncoding::Csv,
                                                           mapbridge::TilesetPlacement::Embedded);
    if (map.unsaidCells() > 0)
        return Fail(mapPath + " holds " + std::to_string(map.unsaidCells()) +
                        " cells Tiled cannot show as they are; a save from Tiled would change them:\n" + UnsaidCellsList(map) +
                        "Change them in the game's editor first (`tinybramble-map check " + mapPath + "` lists them).",
                    1);
    // HandOver has already said why it failed, so only the status is left to give.
    return HandOver(Bytes(map.tmx)) ? 0 : 2;
}

// On Linux the configuration folder is usually ~/.config, which gives ~/.config/tiled/extensions;
// XDG_CONFIG_HOME moves it. Install and remove both ask here, so they agree on the place only
// while that setting is the same.
fs::path TiledExtensionPath() {
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()) / "tiled" /
           "extensions" / mapbridge::kTiledExtensionFile;
}

int InstallTiledExtension(bool force) {
    const fs::path target = TiledExtensionPath();
    // The ":/" path is a Qt resource built into the program, so no separate file has to be found
    // at run time.
    QFile text(":/tinybramble.js");
    if (!text.open(QIODevice::ReadOnly)) return Fail("the extension is missing from this map tool");
    // The text is made for the place this program runs from, so that path is part of what is
    // compared below.
    const QByteArray extension = mapbridge::TiledExtension(text.readAll(), QCoreApplication::applicationFilePath());

    const platform::FileContents old = platform::ReadRegularFile(target.string(), mapbridge::kTmxSizeLimit);
    const QByteArray oldBytes = QByteArray::fromStdString(old.bytes);
    // An identical copy ends the command with success and without a write, so installing twice
    // does no harm.
    if (old.outcome.ok() && oldBytes == extension) {
        std::printf("%s is installed already\n", target.c_str());
        return 0;
    }
    // A copy that differs from the new text but is still as an install left it may be replaced
    // freely; only one that fails that test needs --force. When there is no copy, nothing is
    // asked.
    if (old.outcome.ok() && !force && !mapbridge::IsAsInstalled(oldBytes))
        return Fail("nothing written: " + target.string() +
                        " was changed since it was installed, or is not of our making (--force replaces it)",
                    1);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // The error is tested and not the result of create_directories, which is also false when the
    // folders are there already.
    if (error) return Fail("cannot make the folder " + target.parent_path().string() + ": " + error.message());
    if (const platform::FileOutcome written = platform::WriteRegularFile(target.string(), Bytes(extension)); !written.ok())
        return Fail("nothing written: " + CannotWrite(written));
    std::printf("installed %s: Tiled opens and saves the game's map files (*.map) from its next start\n", target.c_str());
    return 0;
}

int RemoveTiledExtension(bool force) {
    const fs::path target = TiledExtensionPath();
    const platform::FileContents old = platform::ReadRegularFile(target.string(), mapbridge::kTmxSizeLimit);
    // A copy that is not there counts as done, with status 0, so remove can be run again without
    // an error.
    if (old.outcome.code == platform::FileStatus::Missing) {
        std::printf("%s is not there: nothing to remove\n", target.c_str());
        return 0;
    }
    // The copy has to be read before it can be judged, so one that cannot be read ends the command
    // here, with or without --force.
    if (!old.outcome.ok()) return Fail(CannotRead(old.outcome));
    if (!force && !mapbridge::IsAsInstalled(QByteArray::fromStdString(old.bytes)))
        return Fail("nothing removed: " + target.string() +
                        " was changed since it was installed, or is not of our making (--force removes it)",
                    1);
    std::error_code error;
    if (!fs::remove(target, error)) return Fail("cannot remove " + target.string() + ": " + error.message());
    std::printf("removed %s\n", target.c_str());
    return 0;
}

// --- The command line ---

struct Arguments {
    // The first word that is not an option; the words after it go into files in their order. For
    // tiled-extension the word install or remove ends up there too.
    std::string command;
    std::vector<std::string> files;
    // Unset means the option was not given, which main needs to know to refuse it for other
    // commands. The CSV default is filled in there, not here.
    std::optional<std::string> encoding;
    bool force = false, help = false, version = false;
};

// Options may stand anywhere on the line; "--" ends them.
std::optional<Arguments> Parse(const std::vector<std::string>& args, std::string& error) {
    Arguments a;
    const auto refuse = [&](std::string why) -> std::optional<Arguments> {
        error = std::move(why);
        return std::nullopt;
    };
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" is taken away. Every word after it counts as a name, so a file
        // called --force can be given as `check -- --force`.
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            a.help = true;
        } else if (options && arg == "--version") {
            a.version = true;
        } else if (options && arg == "--force") {
            a.force = true;
        } else if (options && (arg == "--encoding" || arg.starts_with("--encoding="))) {
            if (arg == "--encoding") {
                // The next word is taken as the value whatever it looks like, and the index moves
                // on so it is not read again as a file. `--encoding --force` therefore asks for an
                // encoding named --force, which main refuses as unknown.
                if (++i == args.size()) return refuse("--encoding needs a value");
                a.encoding = args[i];
            } else {
                a.encoding = arg.substr(std::string("--encoding=").size());
            }
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short for this test and is kept as an ordinary word.
            return refuse("unknown option " + arg);
        } else if (a.command.empty()) {
            a.command = arg;
        } else {
            a.files.push_back(arg);
        }
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    // Must exist before InstallTiledExtension asks Qt for the program's own path, so it is made
    // first.
    QCoreApplication app(argc, argv);
    std::string error;
    const auto parsed = Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) return UsageError(error);
    const Arguments& a = *parsed;
    // Comes before everything else on the line is judged, so --version answers even beside --help
    // or an unknown command.
    if (a.version) {
        std::printf("tinybramble-map %s\n", BRAMBLE_VERSION);
        return 0;
    }
    const auto help = kCommandHelp.find(a.command);
    // Settled before the files are counted, so `export --help` works without a map or a TMX.
    if (a.help) {
        if (a.command.empty()) {
            std::fputs(kUsage, stdout);
            std::fputs("\n", stdout);
            for (const auto& [name, text] : kCommandHelp) std::fputs(text, stdout);
            std::fputs(kClosing, stdout);
            return 0;
        }
        if (help == kCommandHelp.end()) return UsageError("unknown command \"" + a.command + "\"");
        std::fputs(help->second, stdout);
        std::fputs(kClosing, stdout);
        return 0;
    }
    // Nothing was asked for, so this is an error: the usage goes to stderr with status 2, where
    // --help prints it to stdout with status 0.
    if (a.command.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // From here on the command is one of the keys of kCommandHelp. The last line of main relies on
    // that.
    if (help == kCommandHelp.end()) return UsageError("unknown command \"" + a.command + "\"");
    // An option that would have no effect is refused rather than passed over, so nobody believes
    // it was applied.
    if (a.encoding && a.command != "export") return UsageError("--encoding belongs to export");
    if (a.force && a.command != "export" && a.command != "tiled-extension")
        return UsageError("--force belongs to export and tiled-extension");
    // Handled ahead of the file count because its one word is an action, not a file, and
    // tiled-folder follows for a like reason: it takes no file at all.
    if (a.command == "tiled-extension") {
        if (a.files.size() == 1 && a.files[0] == "install") return InstallTiledExtension(a.force);
        if (a.files.size() == 1 && a.files[0] == "remove") return RemoveTiledExtension(a.force);
        return UsageError("tiled-extension takes install or remove");
    }
    if (a.command == "tiled-folder") return a.files.empty() ? TiledFolder() : UsageError("tiled-folder takes no file");
    // check and tiled-open take one file; export, import, render and tiled-save take two. The test
    // after this is what allows files[0] and files[1] to be read below without looking again, so a
    // new command has to be counted here.
    const std::size_t wanted = a.command == "check" || a.command == "tiled-open" ? 1 : 2;
    if (a.files.size() != wanted) return UsageError(a.command + " takes " + std::to_string(wanted) + (wanted == 1 ? " file" : " files"));

    mapbridge::LayerEncoding encoding = mapbridge::LayerEncoding::Csv;
    if (a.encoding) {
        // The words are matched exactly, so "CSV" is unknown. zlib and gzip both stand for Base64
        // text around the compressed data.
        const std::map<std::string, mapbridge::LayerEncoding> encodings = {
            {"csv", mapbridge::LayerEncoding::Csv},
            {"base64", mapbridge::LayerEncoding::Base64},
            {"zlib", mapbridge::LayerEncoding::Base64Zlib},
            {"gzip", mapbridge::LayerEncoding::Base64Gzip}};
        const auto found = encodings.find(*a.encoding);
        if (found == encodings.end()) return UsageError("unknown encoding \"" + *a.encoding + "\"");
        encoding = found->second;
    }
    if (a.command == "export") return Export(a.files[0], a.files[1], encoding, a.force);
    // Both names have to end the wrong way round before this refuses: `import town.map town.tmx`
    // is stopped, while a single odd ending goes through, as a file may have any name.
    if (a.command == "import" && LooksLike(a.files[0], ".map") && LooksLike(a.files[1], ".tmx"))
        return UsageError("\"" + a.files[0] + "\" and \"" + a.files[1] +
                          "\" look swapped: import reads the TMX first and writes the map second (import TMX MAP)");
    if (a.command == "import") return Import(a.files[0], a.files[1]);
    if (a.command == "tiled-open") return TiledOpen(a.files[0]);
    if (a.command == "tiled-save") return TiledSave(a.files[0], a.files[1]);
    if (a.command == "render") return Render(a.files[0], a.files[1]);
    // Only check is left: every other key of kCommandHelp has returned above. A new command needs
    // its own line before this one, or it would run as a check.
    return Check(a.files[0]);
}
