/*
 * Gets a WAV file's length from its chunk headers alone: data bytes divided by bytes per second.
 * The format chunk must come before the data one for this. A missing file gives null, an
 * unreadable header an exception.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/templates/Assets.h"

namespace engine {
namespace {

std::string ReadTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), 4);
    return tag;
}

std::uint32_t ReadNumber(std::istream& in) {
    std::uint32_t number = 0;
    // WAV numbers have their lowest byte first, whatever the machine's own order.
    for (int shift = 0; shift < 32; shift += 8) number |= static_cast<std::uint32_t>(in.get() & 0xff) << shift;
    return number;
}

std::optional<float> ReadLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (ReadTag(in) != "RIFF" || ReadTag(in.ignore(4)) != "WAVE") return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    while (true) {
        const std::string tag = ReadTag(in);
        const std::streamoff size = ReadNumber(in);
        if (!in) return std::nullopt;
        const std::streamoff start = in.tellg();
        // The byte rate follows eight bytes of format, channels and sample rate.
        if (tag == "fmt ") bytesPerSecond = ReadNumber(in.ignore(8));
        if (tag == "data" && bytesPerSecond > 0) {
            // A header may promise more than the file holds, so the smaller size counts.
            const std::streamoff present = in.seekg(0, std::ios::end).tellg() - start;
            return static_cast<float>(std::min(size, present)) / static_cast<float>(bytesPerSecond);
        }
        // Chunks start at even offsets: a size of 5 is followed by one padding byte.
        in.seekg(start + size + size % 2);
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    const auto file = Assets::Locate(path, ".wav");
    if (!file) return nullptr;
    const auto length = ReadLength(*file);
    if (!length) throw std::runtime_error(std::string(path) + ".wav is not a WAV file");
    return std::make_shared<AudioClip>(std::string(path), *file, *length);
}

}  // namespace engine
