/*
 * Paints bridges and the things found in or beside water. Both functions start from a copy of the
 * shared water tile, draw on a keyed layer and finish by blitting that layer over the ground, with
 * the key colour left out. Some features swap the ground for grass or sand first, and others
 * return a finished tile from another painter and skip the blit.
 */
#include "tools/artwork/terrain/TerrainTiles.h"

#include <tuple>

namespace art::terrain {

Tile Bridge(bool eastWest, bool stone) {
    Tile t = Water();
    Tile l = Layer();
    if (!stone) {
        // Planks run across the way of walking; rails on both sides.
        for (int k = 0; k < T; ++k) {
            // The plank pattern repeats every 4 pixels, a divisor of 16, so the deck runs on from
            // one bridge tile to the next.
            const Color plank = (k % 4 == 3) ? kWoodDark : (k % 4 == 0 ? kWoodLight : kWood);
            if (eastWest) l.vLine(k, 2, 13, plank);
            else l.hLine(2, 13, k, plank);
        }
        if (eastWest) {
            l.hLine(0, 15, 1, kWoodDark), l.hLine(0, 15, 14, kWoodDark);
            l.hLine(0, 15, 0, Rgb(92, 60, 32)), l.hLine(0, 15, 15, Rgb(70, 46, 26));
            // Rail posts at 2 and 10, drawn over the rails; the spacing of 8 also holds across
            // tiles.
            for (int x = 2; x < T; x += 8) l.fillRect(x, 0, 2, 2, Rgb(70, 46, 26)), l.fillRect(x, 14, 2, 2, Rgb(70, 46, 26));
        } else {
            l.vLine(1, 0, 15, kWoodDark), l.vLine(14, 0, 15, kWoodDark);
            l.vLine(0, 0, 15, Rgb(92, 60, 32)), l.vLine(15, 0, 15, Rgb(70, 46, 26));
            for (int y = 2; y < T; y += 8) l.fillRect(0, y, 2, 2, Rgb(70, 46, 26)), l.fillRect(14, y, 2, 2, Rgb(70, 46, 26));
        }
    } else {
        const Tile stones = StoneTexture(Rgb(176, 170, 160), Rgb(206, 200, 190), Rgb(130, 126, 118), Rgb(104, 98, 92), 4, 4, 7, 71);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                // Paving, kerb and outer edge together take up 0 to 15 across, so no water shows
                // beside the deck.
                const int across = eastWest ? y : x;
                if (across >= 2 && across <= 13) l.set(x, y, stones.get(x, y));
                if (across == 0 || across == 15) l.set(x, y, Rgb(110, 104, 98));
                if (across == 1 || across == 14) l.set(x, y, Rgb(190, 184, 174));
            }
    }
    t.blit(l, 0, 0, kKey);
    return t;
}

Tile WaterThing(WaterFeature feature) {
    // Returns before the shared water is copied. Its case in the switch is never reached, but lets
    // the switch name each feature without a default.
    if (feature == WaterFeature::DeepRipples) return WaterTexture(kDeepBase, kDeepLight, Rgb(150, 196, 236), 29, 6);
    Tile t = Water();
    Tile l = Layer();
    switch (feature) {
        case WaterFeature::DeepRipples: break;
        case WaterFeature::Ripples: return WaterTexture(kWaterBase, kWaterLight, kWaterGlint, 27, 7);
        case WaterFeature::Lilies:
            // The first entry spells out std::tuple and so fixes the element type for the bare
            // braces after it.
            for (const auto& [x, y, r] : {std::tuple{4, 4, 3}, {11, 9, 3}, {5, 12, 2}}) {
                l.fillCircle(x, y, r, Rgb(60, 150, 70));
                l.fillCircle(x - 1, y - 1, r - 1, Rgb(96, 184, 84));
                // The notch in the leaf, from its centre to its right rim: for the first pad from
                // (4, 4) to (7, 3).
                l.line(x, y, x + r, y - 1, Rgb(40, 110, 60));
            }
            Flower(l, 11, 8, Rgb(250, 190, 210), Rgb(255, 236, 120));
            break;
        case WaterFeature::Rock:
            Shadow(t, 3, 9, 11, 5);
            Rock(l, 3, 4, 10, 9, Rgb(140, 138, 132));
            // The foam line goes on the water, not the layer, and after the shadow, which would
            // otherwise darken it.
            for (int x = 2; x < 14; ++x) t.set(x, 13, kWaterGlint);
            break;
        case WaterFeature::ReedsInWater:
        case WaterFeature::ReedsOnBank:
        case WaterFeature::Cattails: {
            if (feature != WaterFeature::ReedsInWater) t = Grass();
            const Color reed = Rgb(120, 170, 70), reedDark = Rgb(76, 126, 54);
            for (int x = 2; x < 15; x += 3) {
                // Tips end on rows 3 to 6. The hash takes only x and constants, so the three reed
                // features share the same heights.
                const int top = 3 + int(Hash(x, 1, 5) % 4);
                // Odd x leans right and even x left; the cattail head below repeats this offset to
                // sit on the tip.
                l.line(x, 14, x + (x % 2 ? 1 : -1), top, reed);
                l.line(x + 1, 14, x + 1, top + 3, reedDark);
                if (feature == WaterFeature::Cattails) l.fillRect(x + (x % 2 ? 1 : -1), top, 2, 3, Rgb(120, 76, 40));
            }
            break;
        }
        case WaterFeature::LilyCluster:
            for (int i = 0; i < 6; ++i) {
                // Two rows of three: i = 4 gives x = 7, y = 10.
                const int x = 2 + (i % 3) * 5, y = 3 + (i / 3) * 7;
                l.fillCircle(x, y, 2, Rgb(70, 160, 76));
                l.set(x - 1, y - 1, Rgb(120, 196, 100));
            }
            break;
        case WaterFeature::DockEnd:
            // Same columns and plank pattern as a north-south wooden bridge, so the dock can
            // continue one from above.
            for (int y = 0; y < 12; ++y)
                l.hLine(2, 13, y, y % 4 == 3 ? kWoodDark : (y % 4 == 0 ? kWoodLight : kWood));
            l.fillRect(2, 12, 2, 3, Rgb(80, 52, 30)), l.fillRect(12, 12, 2, 3, Rgb(80, 52, 30));
            break;
        case WaterFeature::SandRock:
            return RockTile(RockKind::OnSand);
        case WaterFeature::Driftwood: {  // on sand
            t = Sand();
            l.line(2, 10, 13, 6, Rgb(186, 160, 124));
            l.line(2, 11, 13, 7, Rgb(150, 124, 92));
            l.line(6, 9, 5, 6, Rgb(186, 160, 124));
            // Must precede the blit, while the layer still has key-coloured pixels around the
            // wood.
            l.outline(0, 0, T, T, kKey, Rgb(110, 90, 70));
            break;
        }
        case WaterFeature::SteppingStones: {
            for (const auto& [x, y] : {std::pair{1, 2}, {9, 5}, {3, 10}, {11, 12}}) Rock(l, x, y, 5, 4, Rgb(170, 164, 150));
            break;
        }
    }
    t.blit(l, 0, 0, kKey);
    return t;
}

}  // namespace art::terrain
