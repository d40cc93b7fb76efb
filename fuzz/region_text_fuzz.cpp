// Feeds arbitrary bytes to the readers of a region's text (the clipboard's) and of the stamps file:
// no crash, no out-of-bounds access, and whatever they take is read back the same from the text
// they write of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/Region.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RegionRead read = ParseRegionText(text);
    if (read.region) {
        const Region& r = *read.region;
        if (r.width < 1 || r.height < 1 || r.width > kMapWidth || r.height > kMapHeight ||
            r.cells.size() != std::size_t(r.width) * std::size_t(r.height) || read.problem != RegionTextProblem::None)
            std::abort();
        const RegionRead again = ParseRegionText(RegionText(r));
        if (!again.region || !(*again.region == r)) std::abort();
    } else if (read.problem == RegionTextProblem::None) {
        std::abort();
    }
    if (const std::optional<Stamps> stamps = ParseStampsText(text)) {
        const std::optional<Stamps> again = ParseStampsText(StampsText(*stamps));
        if (!again || !(*again == *stamps)) std::abort();
    }
    return 0;
}
