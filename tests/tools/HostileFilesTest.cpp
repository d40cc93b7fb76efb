// tinybramble-map against files made to hurt it: hostile TMX maps are refused within seconds and
// a bounded memory, and no command writes over its own input or anything but a regular file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <QByteArray>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/tools/HandMaps.h"

extern char** environ;

namespace fs = std::filesystem;
using handmaps::HandMap;
using handmaps::HandTmx;
using testsupport::PathState;
using testsupport::StateOf;

namespace {

constexpr double kSecondsAllowed = 10;
constexpr long kMemoryAllowedKb = 400 * 1024;  // an unbounded reader took gigabytes

struct MeasuredRun {
    int status = -1;  // -1: killed after kSecondsAllowed * 2
    std::string err;
    double seconds = 0;
    long maxRssKb = 0;
};

// Runs the map tool with its standard input from `input` (or /dev/null), and measures its time and
// its peak memory.
MeasuredRun RunTool(const std::vector<std::string>& arguments, int input = -1) {
    std::vector<std::string> all = {BRAMBLE_BINARY_DIR "/tools/tinybramble-map"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string errFile = (fs::current_path() / "tool-stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input >= 0) {
        posix_spawn_file_actions_adddup2(&actions, input, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    MeasuredRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return run;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    for (;;) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid) break;
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kSecondsAllowed * 2)) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = status == -1 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.maxRssKb = usage.ru_maxrss;
    run.err = testsupport::ReadFileBytes(errFile);
    return run;
}

// `megabytes` of zero bytes, deflated as zlib (or gzip) and in Base64: a layer that inflates far
// past its 640,000 bytes from a few hundred kilobytes of text.
std::string Bomb(int megabytes, bool gzip) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, gzip ? 16 + 15 : 15, 9, Z_DEFAULT_STRATEGY);
    const std::vector<unsigned char> zeros(1 << 20, 0);
    std::vector<unsigned char> out(1 << 20);
    QByteArray packed;
    for (int i = 0; i < megabytes; ++i) {
        stream.next_in = const_cast<unsigned char*>(zeros.data());
        stream.avail_in = uInt(zeros.size());
        const int flush = i + 1 == megabytes ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            packed.append(reinterpret_cast<const char*>(out.data()), qsizetype(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return "<data encoding=\"base64\" compression=\"" + std::string(gzip ? "gzip" : "zlib") + "\">" +
           packed.toBase64().toStdString() + "</data>";
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * std::size_t(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

const std::string kMapHead =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    "\n<map version=\"1.8\" orientation=\"orthogonal\" width=\"400\" height=\"400\" tilewidth=\"16\" "
    "tileheight=\"16\" infinite=\"0\">\n";

// A map whose one entity grows by ten at each of nine levels to 10^12 bytes, after `declaration`.
std::string EntityBomb(const std::string& declaration) {
    std::string doctype = "<!DOCTYPE map [<!ENTITY a \"" + std::string(1000, 'a') + "\">";
    for (int i = 1; i < 10; ++i)
        doctype += "<!ENTITY e" + std::to_string(i) + " \"" + Repeat(i == 1 ? "&a;" : "&e" + std::to_string(i - 1) + ";", 10) + "\">";
    return declaration + "\n" + doctype + "]>\n<map>&e9;</map>\n";
}

// The map's own terrain tileset as HandTmx writes it.
std::string HandTmxTerrainTileset() {
    const std::string tmx = HandTmx(HandMap{});
    const std::size_t start = tmx.find(" <tileset");
    return tmx.substr(start, tmx.find("</tileset>\n", start) + 11 - start);
}

// A one-tile tileset of another picture, its element opened (with a first gid when not 0).
std::string JunkTilesetHead(int firstGid) {
    return std::string(" <tileset") + (firstGid ? " firstgid=\"" + std::to_string(firstGid) + "\"" : "") +
           " name=\"j\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"1\" columns=\"1\">"
           "<image source=\"junk.png\" width=\"16\" height=\"16\"/>";
}

// A tileset file of about `bytes` bytes: mostly white space.
std::string JunkTileset(std::size_t bytes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + JunkTilesetHead(0) + std::string(bytes, ' ') + "</tileset>\n";
}

// ASCII text as UTF-16 (little-endian), with or without its byte order mark.
std::string Utf16(const std::string& ascii, bool byteOrderMark) {
    std::string out = byteOrderMark ? "\xFF\xFE" : "";
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir.copyProjectImages();
        testsupport::WriteFileBytes("map/mapdata.map", "0,1,1,0\n");
    }
    testsupport::TempWorkDir dir;
};

}  // namespace

// Each map is small on disk, and large only if the reader lets it grow. Each is refused (or, for
// the many tilesets, taken) within seconds and a bounded memory, and leaves every file as it was.
TEST_F(HostileFiles, HostileMapsAreRefusedQuicklyWithinBoundedMemory) {
    testsupport::MakeFifo("pipe.tsx");
    const struct {
        const char* what;
        std::function<std::string()> tmx;
        int status;
        const char* says;
        bool fromAnOpenPipe = false;
    } cases[] = {
        {"zlib bomb", [] { HandMap m; m.terrainData = Bomb(600, false); return HandTmx(m); }, 1,
         "zlib data cannot be unpacked into a 400 x 400 layer"},
        {"gzip bomb", [] { HandMap m; m.terrainData = Bomb(600, true); return HandTmx(m); }, 1,
         "gzip data cannot be unpacked into a 400 x 400 layer"},
        {"more Base64 text than any layer takes", [] {
             HandMap m;
             m.terrainData = "<data encoding=\"base64\" compression=\"zlib\">" + std::string(2 << 20, 'A') + "</data>";
             return HandTmx(m);
         }, 1, "holds more data than a 400 x 400 layer"},
        {"internal entities", [] { return EntityBomb(R"(<?xml version="1.0"?>)"); }, 1,
         "document type declaration (line 2)"},
        {"internal entities in UTF-16, where \"<!\" is no longer two bytes in a row", [] {
             return Utf16(EntityBomb(R"(<?xml version="1.0" encoding="UTF-16"?>)"), true);
         }, 1, "is not written in UTF-8"},
        {"a whole map in UTF-16 without a byte order mark", [] { return Utf16(HandTmx(HandMap{}), false); }, 1,
         "is not written in UTF-8"},
        {"a map declared in UTF-7", [] {
             std::string tmx = HandTmx(HandMap{});
             tmx.replace(tmx.find("UTF-8"), 5, "UTF-7");
             return tmx;
         }, 1, "is not written in UTF-8"},
        {"a tileset in UTF-16", [] {
             testsupport::WriteFileBytes("utf16.tsx", Utf16(R"(<?xml version="1.0"?><!DOCTYPE t [<!ENTITY a "a">]><tileset/>)", true));
             HandMap m;
             m.terrainTileset = " <tileset firstgid=\"1\" source=\"utf16.tsx\"/>\n";
             return HandTmx(m);
         }, 1, "utf16.tsx is not written in UTF-8"},
        {"forty tileset files of a megabyte each", [] {
             HandMap m;
             m.terrainTileset = HandTmxTerrainTileset();
             for (int i = 0; i < 40; ++i) {
                 const std::string name = "junk" + std::to_string(i) + ".tsx";
                 testsupport::WriteFileBytes(name, JunkTileset(1 << 20));
                 m.terrainTileset += " <tileset firstgid=\"" + std::to_string(2000 + i) + "\" source=\"" + name + "\"/>\n";
             }
             return HandTmx(m);
         }, 1, "tileset files are larger than 32 MB together"},
        {"more tilesets than any map needs", [] {
             HandMap m;
             m.terrainTileset = HandTmxTerrainTileset();
             for (int i = 0; i < 65'537; ++i) m.terrainTileset += JunkTilesetHead(2000 + i) + "</tileset>\n";
             return HandTmx(m);
         }, 1, "names more than 65536 tilesets"},
        {"elements nested a million deep", [] { return kMapHead + Repeat("<a>", 1'000'000); }, 1, "nests elements more than 64 deep"},
        {"a map element with 100,000 attributes", [] {
             std::string attributes;
             for (int i = 0; i < 100'000; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
             return "<map" + attributes + ">\n</map>\n";
         }, 1, "more than 256 attributes (line 1)"},
        {"a tileset that is a named pipe", [] {
             HandMap m;
             m.terrainTileset = " <tileset firstgid=\"1\" source=\"pipe.tsx\"/>\n";
             return HandTmx(m);
         }, 1, "pipe.tsx is not a regular file"},
        {"a tileset read from standard input, an open pipe", [] {
             HandMap m;
             m.terrainTileset = " <tileset firstgid=\"1\" source=\"/dev/stdin\"/>\n";
             return HandTmx(m);
         }, 1, "/dev/stdin is not a regular file", true},
        {"a tile of row 301 of a tileset that claims 20,000 tiles", [] {
             HandMap m;
             m.terrainTileCount = "20000";
             m.passabilityFirstGid = 30000;
             m.terrain = [](int x, int y) { return x == 7 && y == 9 ? 1u + 300u * 18u : 1u; };
             return HandTmx(m);
         }, 1, "layer \"terrain\": the tile at column 7, row 9 lies outside the game's picture"},
        {"a passability tile beyond its two", [] {
             HandMap m;
             m.passability = [](int x, int y) { return x == 3 && y == 4 ? 330u : 0u; };
             m.passabilityFirstGid = 325;
             return HandTmx(m);
         }, 1, "is of no tileset"},
        {"a CSV number of 2^64 + 1", [] {
             HandMap m;
             m.terrainData = "<data encoding=\"csv\">\n18446744073709551617" + Repeat(",1", 159'999) + "\n</data>";
             return HandTmx(m);
         }, 1, "holds something that is not a tile number"},
        {"a CSV layer of 160,001 cells", [] {
             HandMap m;
             m.terrainData = "<data encoding=\"csv\">\n1" + Repeat(",1", 160'000) + "\n</data>";
             return HandTmx(m);
         }, 1, "holds more data than a 400 x 400 layer"},
        {"a second layer named terrain", [] {
             HandMap m;
             m.moreLayers = " <layer id=\"3\" name=\"terrain\" width=\"400\" height=\"400\">\n  " +
                            handmaps::LayerData(m, m.terrain) + "\n </layer>\n";
             return HandTmx(m);
         }, 1, "two tile layers named \"terrain\""},
        {"an XML error deep in the file", [] {
             HandMap m;
             m.moreLayers = " <layer id=\"3\" name=\"notes\">\n  <data encoding=\"csv\">1,2</dat>\n </layer>\n";
             return HandTmx(m);
         }, 1, "is not well-formed XML"},
        {"an encoding named by a megabyte", [] {
             HandMap m;
             m.terrainData = "<data encoding=\"" + std::string(1 << 20, 'x') + "\">1</data>";
             return HandTmx(m);
         }, 1, "is written as xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..., which Tiled does not write"},
    };
    const PathState mapBefore = StateOf("map/mapdata.map");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::WriteFileBytes("hostile.tmx", c.tmx());
        const PathState tmxBefore = StateOf("hostile.tmx");
        int pipeEnds[2] = {-1, -1};
        if (c.fromAnOpenPipe) {
            ASSERT_EQ(pipe(pipeEnds), 0);  // its writing end stays open: a read would wait
        }
        const MeasuredRun run = RunTool({"import", "hostile.tmx", "map/mapdata.map"}, pipeEnds[0]);
        for (int end : pipeEnds)
            if (end >= 0) close(end);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err.substr(0, 2000);
        EXPECT_LT(run.err.size(), 1000u) << "a message quotes the file's names briefly";
        EXPECT_LT(run.seconds, kSecondsAllowed);
        EXPECT_LT(run.maxRssKb, kMemoryAllowedKb);
        EXPECT_EQ(StateOf("map/mapdata.map"), mapBefore);
        EXPECT_EQ(StateOf("hostile.tmx"), tmxBefore);
        EXPECT_FALSE(fs::exists("map/mapdata.map.bak"));
    }
    EXPECT_EQ(StateOf("pipe.tsx").kind, "fifo");
}

// A map larger than any 400 x 400 map can be is refused before it is read; the file is sparse, so
// this costs the disk nothing.
TEST_F(HostileFiles, AMapLargerThanTheLimitIsRefusedUnread) {
    const int fd = ::open("huge.tmx", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(33) << 20), 0);
    ::close(fd);
    const MeasuredRun run = RunTool({"import", "huge.tmx", "map/mapdata.map"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("larger than 32 MB"), std::string::npos) << run.err;
    EXPECT_LT(run.maxRssKb, kMemoryAllowedKb);
}

// Twenty thousand tilesets before the map's own: each cell's tileset is found by a binary search,
// not a walk through them all.
TEST_F(HostileFiles, ManyTilesetsAreSearchedQuickly) {
    std::string junk;
    for (int i = 0; i < 20'000; ++i)
        junk += " <tileset firstgid=\"" + std::to_string(1 + i) +
                "\" name=\"j\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"1\" columns=\"1\"><image source=\"junk.png\" "
                "width=\"16\" height=\"16\"/></tileset>\n";
    HandMap m;
    m.terrainFirstGid = 100'000;
    m.passabilityFirstGid = 100'400;
    m.terrain = [](int x, int y) { return 100'000u + std::uint32_t(x * 3 + y) % 324; };
    std::string tmx = HandTmx(m);
    tmx.insert(tmx.find(" <tileset"), junk);
    testsupport::WriteFileBytes("many.tmx", tmx);
    const MeasuredRun run = RunTool({"import", "many.tmx", "map/mapdata.map"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_LT(run.seconds, kSecondsAllowed);
    EXPECT_TRUE(fs::exists("map/mapdata.map.bak")) << "the map it replaced is kept";
}

// A map that names one large tileset file forty times: it is read once, so it takes about as long
// as a map that names it once (beside which it is measured, on the same machine at the same time).
TEST_F(HostileFiles, ATilesetNamedManyTimesIsReadOnce) {
    testsupport::WriteFileBytes("large.tsx", JunkTileset(31 << 20));
    const auto naming = [](int times) {
        HandMap m;
        m.terrainTileset = HandTmxTerrainTileset();
        for (int i = 0; i < times; ++i)
            m.terrainTileset += " <tileset firstgid=\"" + std::to_string(2000 + i) + "\" source=\"large.tsx\"/>\n";
        return HandTmx(m);
    };
    testsupport::WriteFileBytes("once.tmx", naming(1));
    testsupport::WriteFileBytes("many.tmx", naming(40));
    const MeasuredRun once = RunTool({"import", "once.tmx", "map/mapdata.map"});
    const MeasuredRun run = RunTool({"import", "many.tmx", "map/mapdata.map"});
    EXPECT_EQ(once.status, 0) << once.err;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_LT(run.seconds, 4 * once.seconds + 1) << "forty reads would take about forty times as long";
    EXPECT_LT(run.maxRssKb, kMemoryAllowedKb);
}

// --- What the commands write ---

// No command writes over one of its own inputs, over anything but a regular file, or over a link to
// such a thing: each is refused with the file named, and every file, pipe, device and link stays.
TEST_F(HostileFiles, OutputsThatAreInputsOrNoRegularFilesAreRefused) {
    ASSERT_EQ(RunTool({"export", "map/mapdata.map", "good.tmx"}).status, 0);
    testsupport::MakeFifo("pipe");
    const std::map<std::string, std::function<void(const std::string&)>> targets = {
        {"a named pipe", [](const std::string& out) { testsupport::MakeFifo(out); }},
        {"a socket", [](const std::string& out) { testsupport::MakeSocket(out); }},
        {"a folder", [](const std::string& out) { fs::create_directory(out); }},
        {"a link to a device", [](const std::string& out) { fs::create_symlink("/dev/null", out); }},
        {"a link to a named pipe", [](const std::string& out) { fs::create_symlink(fs::absolute("pipe"), out); }},
    };
    const struct {
        const char* what;
        std::vector<std::string> command;  // the output is the last argument
        const char* input;                 // an input of the command, for the cases that aim at it
    } commands[] = {
        {"export", {"export", "map/mapdata.map", "out.tmx"}, "map/mapdata.map"},
        {"render", {"render", "map/mapdata.map", "out.png"}, "images/Map_0.bmp"},
        {"import", {"import", "good.tmx", "out.map"}, "good.tmx"},
    };
    const std::vector<std::string> watched = {"map/mapdata.map", "images/Map_0.bmp", "good.tmx", "terrain.tsx",
                                              "passability.tsx", "pipe"};
    auto states = [&] {
        std::vector<PathState> all;
        for (const std::string& path : watched) all.push_back(StateOf(path));
        return all;
    };
    for (const auto& c : commands) {
        const std::string out = c.command.back();
        std::map<std::string, std::pair<std::function<void()>, std::vector<std::string>>> aims;
        for (const auto& [kind, make] : targets) aims[kind] = {[&, make = make] { make(out); }, c.command};
        std::vector<std::string> itself = c.command, viaLink = c.command, viaHardLink = c.command;
        itself.back() = c.input;
        aims["the input itself"] = {[] {}, itself};
        aims["a link to the input"] = {[&] { fs::create_symlink(fs::absolute(c.input), out); }, c.command};
        aims["a hard link to the input"] = {[&] { fs::create_hard_link(c.input, out); }, c.command};
        for (const auto& [kind, aim] : aims) {
            SCOPED_TRACE(std::string(c.what) + " into " + kind);
            fs::remove_all(out);
            aim.first();
            const PathState outBefore = StateOf(out);
            const std::vector<PathState> before = states();
            const MeasuredRun run = RunTool(aim.second);
            EXPECT_EQ(run.status, 2) << run.err;
            EXPECT_NE(run.err.find(aim.second.back()), std::string::npos) << "the file is named: " << run.err;
            EXPECT_EQ(StateOf(out), outBefore);
            EXPECT_EQ(states(), before);
            EXPECT_LT(run.seconds, kSecondsAllowed);
        }
        fs::remove_all(out);
    }
}

// An export never replaces a TMX or tileset that differs from what it would write: it may hold a
// map maker's work. --force replaces it; an unchanged one is simply written again.
TEST_F(HostileFiles, ExportKeepsWorkDoneInTiledUnlessForced) {
    ASSERT_EQ(RunTool({"export", "map/mapdata.map", "world.tmx"}).status, 0);
    ASSERT_EQ(RunTool({"export", "map/mapdata.map", "world.tmx"}).status, 0) << "the same export again";
    for (const char* edited : {"world.tmx", "terrain.tsx"}) {
        SCOPED_TRACE(edited);
        const std::string work = testsupport::ReadFileBytes(edited) + "<!-- edited in Tiled -->\n";
        testsupport::WriteFileBytes(edited, work);
        const std::vector<PathState> before = {StateOf("world.tmx"), StateOf("terrain.tsx"), StateOf("passability.tsx")};
        const MeasuredRun refused = RunTool({"export", "map/mapdata.map", "world.tmx"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find(std::string(edited) + " is there and differs"), std::string::npos) << refused.err;
        EXPECT_EQ((std::vector<PathState>{StateOf("world.tmx"), StateOf("terrain.tsx"), StateOf("passability.tsx")}), before);
        EXPECT_EQ(RunTool({"export", "--force", "map/mapdata.map", "world.tmx"}).status, 0);
        EXPECT_EQ(testsupport::ReadFileBytes(edited).find("edited in Tiled"), std::string::npos);
    }
}

// An import keeps the map it replaces, one generation back.
TEST_F(HostileFiles, ImportKeepsTheMapItReplacesAsABackup) {
    testsupport::WriteFileBytes("map/mapdata.map", testsupport::ReadFileBytes(testsupport::ProjectSourceDir() / "map/mapdata.map"));
    ASSERT_EQ(RunTool({"export", "map/mapdata.map", "world.tmx"}).status, 0);
    testsupport::WriteFileBytes("old.map", "0,5,5,0\n");
    fs::copy_file("old.map", "work.map");
    ASSERT_EQ(RunTool({"import", "world.tmx", "work.map"}).status, 0);
    EXPECT_EQ(testsupport::ReadFileBytes("work.map.bak"), "0,5,5,0\n");
    EXPECT_TRUE(testsupport::ReadFileBytes("work.map") == testsupport::ReadFileBytes("map/mapdata.map"));
    testsupport::WriteFileBytes("work.map", "0,6,6,0\n");
    ASSERT_EQ(RunTool({"import", "world.tmx", "work.map"}).status, 0);
    EXPECT_EQ(testsupport::ReadFileBytes("work.map.bak"), "0,6,6,0\n") << "one generation: the last map replaced";
}

// A full disk and a file-size limit are told as such, and leave nothing half written.
TEST_F(HostileFiles, AFileSizeLimitIsReportedNotFatal) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100'000;  // inherited by the tool
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const MeasuredRun run = RunTool({"render", "map/mapdata.map", "world.png"});
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("cannot write world.png: the file would be larger than the limit allows"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists("world.png"));
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << entry.path();
}
