// Takes its input for the bytes of a card's picture as the picture cache stored them.

#include "GameHarness.h"
#include "Promise.h"
#include "app/content/CardManager.h"
#include "app/content/CardPicsManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

using namespace Lumo::Tarvelund;

namespace {

constexpr std::string_view code = "F001";

void Offer(CardPicsManager& pictures, support::ByteView bytes) {
    pictures.contents.resize(1);
    pictures.contents.push_back({std::string(code)});
    const NetContent::Content& entry = pictures.contents.back();
    entry.SetVersion("1");
    entry.SetSavedContentBytes(bytes);

    const auto texture = pictures.GetTexture(code);
    // A damaged picture is fetched again; a good one is drawn, and is kept as it came.
    if (!texture) return fuzzing::Expect(entry.Version() == "0", "a damaged picture is refetched");
    fuzzing::Expect(entry.Version() == "1", "a good picture is kept");
    fuzzing::Expect(texture->GetPixels().Width() == texture->Width(), "a picture decodes to its size");
    fuzzing::Expect(CardManager::GetSpriteByCode(code) != nullptr, "a card has a picture");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const fuzzing::LogWatch watch;
    CardPicsManager& pictures = *CardManager::Instance()->cardPics;
    const support::ByteView bytes(reinterpret_cast<const std::uint8_t*>(data), size);
    Offer(pictures, bytes);
    // Hardly any input has the one length that a picture has, so the input is also tried repeated up to it.
    if (size > 0) {
        support::Bytes stretched(Pixels::Dxt1Size(256, 256));
        for (std::size_t i = 0; i < stretched.size(); ++i) stretched[i] = bytes[i % size];
        Offer(pictures, stretched);
    }
    fuzzing::SettleGame();
    return 0;
}
