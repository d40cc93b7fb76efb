// The committed artwork and map: reproduced by the generators, in the formats and sizes the
// game and the forms load, keyed the way the scene draws sprites.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "platform/Bitmap.h"
#include "tests/support/TestSupport.h"
#include "tools/artwork/Artwork.h"
#include "tools/artwork/PixelArt.h"
#include "tools/artwork/Sheets.h"
#include "tools/artwork/TerrainSheet.h"

using namespace game;

namespace fs = std::filesystem;

namespace {

std::string Committed(const std::string& relative) {
    return testsupport::ReadFileBytes(testsupport::ProjectSourceDir() / relative);
}

art::Canvas LoadCommitted(const std::string& relative) {
    QImage image;
    const std::string bytes = Committed(relative);
    EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), qsizetype(bytes.size())))
        << relative;
    return art::Canvas::fromImage(image);
}

// The colours of the figure's pixels that touch the key. Outlined figures show one colour
// there, their outline: a figure pixel of the key's own colour would leave a hole in the
// figure that the outline pass never saw, and show up here as figure colour next to key.
std::set<art::Color> ColoursBesideKey(const art::Canvas& c, int x0, int y0, int w, int h, art::Color key) {
    std::set<art::Color> colours;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (c.get(x0 + x, y0 + y) != key) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && c.get(x0 + nx, y0 + ny) != key)
                    colours.insert(c.get(x0 + nx, y0 + ny));
            }
        }
    return colours;
}

int FigurePixels(const art::Canvas& c, int x0, int y0, int w, int h, art::Color key) {
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += c.get(x0 + x, y0 + y) != key;
    return n;
}

int DifferentPixels(const art::Canvas& c, int ax, int ay, int bx, int by, int w, int h) {
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += c.get(ax + x, ay + y) != c.get(bx + x, by + y);
    return n;
}

// Checks one keyed picture: its bottom-left pixel is the key, the figure is there, and the
// figure is fenced off from the key by a one-colour outline.
void ExpectKeyed(const art::Canvas& c, int x0, int y0, int w, int h, int minFigure, const std::string& what) {
    const art::Color key = c.get(x0, y0 + h - 1);
    EXPECT_GE(FigurePixels(c, x0, y0, w, h, key), minFigure) << what << ": no figure";
    EXPECT_EQ(ColoursBesideKey(c, x0, y0, w, h, key).size(), 1u) << what << ": the figure meets the key without its outline";
    // The bottom-left pixel belongs to the background, not to the figure's outline.
    EXPECT_EQ(c.get(x0 + 1, y0 + h - 1), key) << what;
    EXPECT_EQ(c.get(x0, y0 + h - 2), key) << what;
}

}  // namespace

TEST(Artwork, GeneratorsReproduceTheCommittedFilesExactly) {
    testsupport::TempWorkDir dir;
    art::WriteArtwork(dir.path() / "out");
    std::set<std::string> generated;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path() / "out")) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), dir.path() / "out").generic_string();
        generated.insert(relative);
        const std::string fresh = testsupport::ReadFileBytes(entry.path());
        if (entry.path().extension() == ".png") {
            // The compressed bytes of a PNG may differ between zlib versions; its pixels may not.
            QImage a, b;
            ASSERT_TRUE(a.loadFromData(reinterpret_cast<const uchar*>(fresh.data()), qsizetype(fresh.size())));
            const std::string old = Committed(relative);
            ASSERT_TRUE(b.loadFromData(reinterpret_cast<const uchar*>(old.data()), qsizetype(old.size()))) << relative;
            EXPECT_EQ(a.convertToFormat(QImage::Format_ARGB32), b.convertToFormat(QImage::Format_ARGB32))
                << relative << " is out of date: run make_artwork on the project folder";
        } else {
            EXPECT_TRUE(fresh == Committed(relative))
                << relative << " is out of date: run make_artwork on the project folder";
        }
    }
    for (const char* expected : {"images/Map_0.bmp", "images/Chara_0.bmp", "images/Object_0.bmp", "images/number_0.bmp",
                                 "images/portrait_1.bmp", "images/portrait_4.bmp", "images/logo.bmp", "images/exit.bmp",
                                 "images/toolbar_icons.bmp", "images/button_ok.bmp", "images/button_close.bmp",
                                 "images/about_icon.bmp", "images/window_icon.bmp", "map/mapdata.map",
                                 "images/passability.png", "docs/contact-sheet.png"})
        EXPECT_TRUE(generated.count(expected)) << expected;
    // Nothing stale: every committed picture comes from the generators.
    for (const auto& entry : fs::directory_iterator(testsupport::ProjectSourceDir() / "images"))
        EXPECT_TRUE(generated.count("images/" + entry.path().filename().string())) << entry.path();
}

TEST(Artwork, SameBytesOnEveryRun) {
    const auto first = art::BuildArtwork();
    const auto second = art::BuildArtwork();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].path, second[i].path);
        EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].path;
    }
}

TEST(Artwork, PicturesAre24BitBmpsOfTheirSizesAndTheGameLoadsThem) {
    const struct {
        const char* file;
        int width, height;
    } cases[] = {
        {"Map_0.bmp", 288, 288},        {"Chara_0.bmp", 288, 256},     {"Object_0.bmp", 72, 192},
        {"number_0.bmp", 390, 40},      {"portrait_1.bmp", 44, 89},    {"portrait_2.bmp", 40, 93},
        {"portrait_3.bmp", 37, 56},     {"portrait_4.bmp", 34, 44},    {"logo.bmp", 74, 74},
        {"exit.bmp", 57, 31},           {"about_icon.bmp", 32, 32},    {"window_icon.bmp", 32, 32},
        {"toolbar_icons.bmp", 112, 16},  {"button_ok.bmp", 32, 16},     {"button_close.bmp", 32, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = Committed(std::string("images/") + c.file);
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        std::uint16_t bitsPerPixel = 0;
        std::uint32_t compression = 1;
        std::memcpy(&bitsPerPixel, bytes.data() + 28, 2);
        std::memcpy(&compression, bytes.data() + 30, 4);
        EXPECT_EQ(bitsPerPixel, 24);
        EXPECT_EQ(compression, 0u);

        platform::Bitmap bitmap;
        ASSERT_TRUE(bitmap.load((testsupport::ProjectSourceDir() / "images" / c.file).string()).ok());
        EXPECT_EQ(bitmap.width(), c.width);
        EXPECT_EQ(bitmap.height(), c.height);
        // The loaded pixels are the generator's (bottom-up rows and BGR order handled).
        const art::Canvas canvas = LoadCommitted(std::string("images/") + c.file);
        EXPECT_EQ(bitmap.pixel(0, c.height - 1), canvas.get(0, c.height - 1));
        EXPECT_EQ(bitmap.pixel(c.width / 2, c.height / 3), canvas.get(c.width / 2, c.height / 3));
    }
}

TEST(Artwork, EveryCharacterFrameIsKeyedAndTheKindsWalk) {
    const art::Canvas sheet = LoadCommitted("images/Chara_0.bmp");
    const int w = art::kSpriteWidth, h = art::kSpriteHeight;
    for (int kind = 0; kind < 4; ++kind) {
        const game::KindBlock b = game::kKindBlocks[kind];
        for (int d = 0; d < 4; ++d) {
            for (int f = 0; f < 3; ++f)
                ExpectKeyed(sheet, (b.col - 1 + f) * w, (b.row - 1 + d) * h, w, h, 150,
                            "kind " + std::to_string(kind) + " direction " + std::to_string(d) + " frame " + std::to_string(f));
            // A walk: both step frames differ from the standing frame and from each other.
            const int y = (b.row - 1 + d) * h, x0 = (b.col - 1) * w;
            EXPECT_GT(DifferentPixels(sheet, x0, y, x0 + w, y, w, h), 4) << kind << "/" << d;
            EXPECT_GT(DifferentPixels(sheet, x0 + 2 * w, y, x0 + w, y, w, h), 4) << kind << "/" << d;
            EXPECT_GT(DifferentPixels(sheet, x0, y, x0 + 2 * w, y, w, h), 4) << kind << "/" << d;
        }
        // Up, right, down and left are four different views.
        for (int d = 0; d < 4; ++d)
            for (int e = d + 1; e < 4; ++e)
                EXPECT_GT(DifferentPixels(sheet, b.col * w, (b.row - 1 + d) * h, b.col * w, (b.row - 1 + e) * h, w, h), 30)
                    << "kind " << kind << " directions " << d << " and " << e;
    }
    // Four different people: their standing front views differ widely.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            const game::KindBlock ba = game::kKindBlocks[a], bb = game::kKindBlocks[b];
            EXPECT_GT(DifferentPixels(sheet, ba.col * w, (ba.row + 1) * h, bb.col * w, (bb.row + 1) * h, w, h), 150)
                << "kinds " << a << " and " << b;
        }
}

TEST(Artwork, ObjectsAreKeyedAndAnimate) {
    const art::Canvas sheet = LoadCommitted("images/Object_0.bmp");
    const int w = art::kSpriteWidth, h = art::kSpriteHeight;
    for (int row = 1; row <= art::kObjectRows; ++row) {
        for (int col = 1; col <= 3; ++col)
            ExpectKeyed(sheet, (col - 1) * w, (row - 1) * h, w, h, 30, "object cell " + std::to_string(col) + "," + std::to_string(row));
        for (int f = 0; f < 3; ++f)
            EXPECT_GT(DifferentPixels(sheet, f * w, (row - 1) * h, ((f + 1) % 3) * w, (row - 1) * h, w, h), 6)
                << "row " << row << " frames " << f << " and " << (f + 1) % 3;
    }
}

TEST(Artwork, FormPicturesAreKeyedWherePaintedTransparentAndPortraitsAreOpaque) {
    const struct {
        const char* file;
        int cellWidth;  // keyed pictures made of several cells side by side
    } keyed[] = {{"logo.bmp", 74}, {"exit.bmp", 57}, {"about_icon.bmp", 32}, {"window_icon.bmp", 32},
                 {"toolbar_icons.bmp", 16}, {"button_ok.bmp", 16}, {"button_close.bmp", 16}, {"number_0.bmp", 39}};
    for (const auto& k : keyed) {
        const art::Canvas c = LoadCommitted(std::string("images/") + k.file);
        for (int x = 0; x + k.cellWidth <= c.width(); x += k.cellWidth)
            ExpectKeyed(c, x, 0, k.cellWidth, c.height(), 20, std::string(k.file) + " at x " + std::to_string(x));
    }
    // The disabled glyphs are grey: no pixel has colour of its own.
    for (const char* file : {"button_ok.bmp", "button_close.bmp"}) {
        const art::Canvas c = LoadCommitted(std::string("images/") + file);
        const art::Color key = c.get(16, 15);
        for (int y = 0; y < 16; ++y)
            for (int x = 16; x < 32; ++x) {
                const art::Color p = c.get(x, y);
                const bool grey = art::R(p) == art::G(p) && art::G(p) == art::B(p);
                EXPECT_TRUE(p == key || grey) << file << " " << x << "," << y;
            }
    }
    for (const char* file : {"portrait_1.bmp", "portrait_2.bmp", "portrait_3.bmp", "portrait_4.bmp"}) {
        const art::Canvas c = LoadCommitted(std::string("images/") + file);
        EXPECT_EQ(FigurePixels(c, 0, 0, c.width(), c.height(), art::kKey), c.width() * c.height()) << file;
    }
}

TEST(Artwork, TerrainSheetIsFullAndItsEdgeSetsFitTheirPlainTiles) {
    const art::Canvas sheet = LoadCommitted("images/Map_0.bmp");
    const auto tile = [&](art::TileRef t, int x, int y) { return sheet.get((t.col - 1) * 16 + x, (t.row - 1) * 16 + y); };
    // Every tile is painted: more than two colours, none left black.
    for (int row = 1; row <= art::kTerrainRows; ++row)
        for (int col = 1; col <= art::kTerrainColumns; ++col) {
            std::set<art::Color> colours;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) colours.insert(tile({col, row}, x, y));
            EXPECT_GT(colours.size(), 2u) << "tile " << col << "," << row;
        }
    // The default cell's tile is plain grass: green everywhere.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const art::Color p = tile(art::tiles::kGrass, x, y);
            EXPECT_TRUE(art::G(p) > art::R(p) && art::G(p) > art::B(p)) << x << "," << y;
        }
    // The centre of each edge set is its inner terrain's plain tile, and an edge tile's
    // outer corner shows the outer terrain's own pixels.
    const struct {
        art::EdgeSet set;
        art::TileRef inner, outer;
    } sets[] = {{art::tiles::kWaterOnGrass, art::tiles::kWater, art::tiles::kGrass},
                {art::tiles::kSandOnGrass, art::tiles::kSand, art::tiles::kGrass},
                {art::tiles::kDirtOnGrass, art::tiles::kDirt, art::tiles::kGrass},
                {art::tiles::kDeepInWater, art::tiles::kDeepWater, art::tiles::kWater},
                {art::tiles::kWaterOnSand, art::tiles::kWater, art::tiles::kSand},
                {art::tiles::kCobbleOnGrass, art::tiles::kCobble, art::tiles::kGrass}};
    for (const auto& s : sets) {
        EXPECT_EQ(DifferentPixels(sheet, (s.set.forMask(15).col - 1) * 16, (s.set.forMask(15).row - 1) * 16,
                                  (s.inner.col - 1) * 16, (s.inner.row - 1) * 16, 16, 16),
                  0)
            << "set at " << s.set.origin.col << "," << s.set.origin.row;
        const art::TileRef seOnly = s.set.forMask(art::kSE);  // inner terrain in the south-east only
        EXPECT_EQ(tile(seOnly, 0, 0), tile(s.outer, 0, 0));
        EXPECT_EQ(tile(seOnly, 15, 15), tile(s.inner, 15, 15));
        const art::TileRef allButNW = s.set.forMask(15 & ~art::kNW);
        EXPECT_EQ(tile(allButNW, 0, 0), tile(s.outer, 0, 0));
        EXPECT_EQ(tile(allButNW, 15, 15), tile(s.inner, 15, 15));
    }
    // Every mask has its own tile inside the block.
    std::set<std::pair<int, int>> places;
    for (int mask = 1; mask < 16; ++mask) {
        const art::TileRef t = art::tiles::kWaterOnGrass.forMask(mask);
        EXPECT_TRUE(t.col >= 1 && t.col <= 5 && t.row >= 3 && t.row <= 5) << mask;
        places.insert({t.col, t.row});
    }
    EXPECT_EQ(places.size(), 15u);
}

// The terrain rules' corners against the sheet: each corner pixel of every edge set's fifteen tiles
// shows the terrain the rules say lies at that corner (its plain tile's own pixel there).
TEST(Artwork, EveryEdgeTilesCornersShowTheTerrainsTheRulesGiveThem) {
    const art::Canvas sheet = LoadCommitted("images/Map_0.bmp");
    const auto pixel = [&](art::TileRef t, int x, int y) { return sheet.get((t.col - 1) * 16 + x, (t.row - 1) * 16 + y); };
    for (const game::EdgeSet& set : game::kEdgeSets) {
        // A terrain's own pixels: the set's centre for the inner one, the rules' plain tile for the outer.
        const auto plainOf = [&](game::Terrain t) {
            return t == set.inner ? set.forMask(15) : game::TerrainCell(game::Whole(t)).tile;
        };
        for (int mask = 1; mask < 15; ++mask) {
            const art::TileRef tile = set.forMask(mask);
            const game::Corners c = game::TerrainOfTile(tile).corners;
            const struct {
                game::Terrain terrain;
                int x, y;
            } corners[] = {{c.nw, 0, 0}, {c.ne, 15, 0}, {c.sw, 0, 15}, {c.se, 15, 15}};
            for (const auto& corner : corners)
                EXPECT_EQ(pixel(tile, corner.x, corner.y), pixel(plainOf(corner.terrain), corner.x, corner.y))
                    << "set at " << set.origin.col << "," << set.origin.row << " mask " << mask << " corner "
                    << corner.x << "," << corner.y;
        }
    }
}
