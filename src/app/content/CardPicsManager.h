#pragma once

#include "app/content/NetContent.h"

namespace Lumo::Tarvelund {

// The downloaded pictures of the cards. The first entry of `contents` is their manifest, which adds one for each.
class CardPicsManager : public NetContent {
public:
    void OnDownloadCompleted() override { LoadSpecs(contents.at(0)); }
    void UpdateFile(std::string filename, std::string version, std::string link, Callback callback) override;

    // A new texture each time. A picture that is missing or damaged gives none, and is fetched again later.
    std::shared_ptr<Texture> GetTexture(std::string_view code) const;

private:
    void LoadSpecs(Content manifest);
};

}  // namespace Lumo::Tarvelund
