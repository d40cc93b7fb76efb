#pragma once
// Every generated file, as the bytes the game and the forms load.
#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct ArtworkFile {
    std::string path;   // relative: images/..., map/..., docs/...
    std::string bytes;  // the file's whole content
};

// Sprite sheets and form pictures (24-bit BMP), the passability tiles for Tiled (PNG with alpha),
// the default map, the contact sheet (PNG).
std::vector<ArtworkFile> BuildArtwork();

// Writes every file under `root`, creating the folders. Throws std::runtime_error naming
// the file that cannot be written.
void WriteArtwork(const std::filesystem::path& root);

}  // namespace art
