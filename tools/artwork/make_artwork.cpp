// make_artwork <folder>: regenerates images/, map/mapdata.map and docs/contact-sheet.png
// under the folder (the project's root to refresh the committed files).
#include <cstdio>
#include <exception>

#include "tools/artwork/Artwork.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        art::WriteArtwork(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
