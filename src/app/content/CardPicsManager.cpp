/*
 * Reads a manifest of card pictures, asks NetContent to bring each one in, and turns a saved
 * picture into a texture on request. The entry at index 0 of `contents` is the manifest; LoadSpecs
 * rebuilds those after it each time the manifest is read. GetTexture works only from what is
 * saved, so it must come after both steps.
 */
#include "app/content/CardPicsManager.h"

#include "engine/render/Texture.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/session/Network.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int pictureSize = 256;

// A picture's name becomes part of its file's name.
bool StaysInFolder(std::string_view name) {
    using namespace std::string_view_literals;
    return name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace

DESCRIBE_COMPONENT(CardPicsManager, NetContent) {}

void CardPicsManager::UpdateFile(std::string filename, std::string version, std::string link, Callback callback) {
    // The manifest is read before the caller's callback runs, so that the callback finds the
    // pictures already listed.
    const auto readManifest = [self = Ref(this), callback] {
        self->OnDownloadCompleted();
        if (callback) callback();
    };
    NetContent::UpdateFile(std::move(filename), std::move(version), std::move(link), readManifest);
}

// Taken by value: the caller passes an element of `contents`, and the push_back below may move
// those elements.
void CardPicsManager::LoadSpecs(Content manifest) {
    auto reader = OpenXml(manifest);
    if (!reader) return;
    // Drops the pictures of an earlier manifest, which would otherwise be listed twice. If no
    // reader opens, the old list stays.
    contents.resize(1);
    while (reader->Read()) {
        if (!reader->IsStart("version") || reader->Attribute("client") != network().Version()) continue;
        const auto attribute = [&](std::string_view name) { return reader->Attribute(name).value_or(""); };
        const std::string file = attribute("file");
        if (!StaysInFolder(file)) {
            support::Log::Error("Refused the picture name " + file);
            continue;
        }
        contents.push_back({file});
        // Named through the base, because the override above would read the whole manifest again
        // after each picture.
        NetContent::UpdateFile(file, attribute("version"), attribute("link"), {});
    }
}

std::shared_ptr<Texture> CardPicsManager::GetTexture(std::string_view code) const {
    for (size_t i = 1; i < contents.size(); ++i) {
        const Content& entry = contents[i];
        if (entry.name != code) continue;
        const auto bytes = entry.SavedContentBytes();
        // An empty or missing file lets the search go on to a later entry of the same name; bytes
        // that make no texture end it.
        if (!bytes || bytes->empty()) {
            entry.SetVersion("0");
            continue;
        }
        if (auto texture = Texture::FromDxt1(pictureSize, pictureSize, *bytes)) return texture;
        entry.SetVersion("0");
        Assets::ReleaseUnused();
        break;
    }
    return nullptr;
}

}  // namespace Lumo::Tarvelund
