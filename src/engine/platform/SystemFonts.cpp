#include "engine/platform/SystemFonts.h"

namespace engine::SystemFonts {
namespace {

// Where Debian's packages fonts-noto-color-emoji and fonts-dejavu-core put them. A phone offers its own.
std::vector<std::filesystem::path>& Files() {
    static std::vector<std::filesystem::path> files{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    return files;
}

}  // namespace

std::span<const std::filesystem::path> Fallbacks() {
    return Files();
}

void SetFallbacks(std::vector<std::filesystem::path> files) {
    Files() = std::move(files);
}

}  // namespace engine::SystemFonts
