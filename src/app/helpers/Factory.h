#pragma once

#include <array>
#include <memory>

#include "app/Tarvelund.h"

namespace engine {
struct AudioClip;
}

// Loads the built-in assets by folder and name, preferring a variant for the current domain and language.
// Everything gives none for a missing asset.
namespace Lumo::Tarvelund::Factory {

template <class Handle>
struct Loaded {
    std::string error;  // Empty when the asset was found.
    Handle asset;
};

// The paths that are tried, in order. A name cannot reach into a sub-folder.
std::array<std::string, 3> SearchPaths(std::string_view path, std::string_view fileName);

template <class Handle>
Loaded<Handle> LoadAsset(std::string_view path, std::string_view fileName, Handle (*load)(std::string_view)) {
    const auto candidates = SearchPaths(path, fileName);
    for (const std::string& candidate : candidates) {
        if (Handle asset = load(candidate)) return {"", std::move(asset)};
    }
    return {"Asset of type T not found!, Searched Paths: " + candidates[0] + " | " + candidates[1] + " | " +
            candidates[2]};
}

namespace Ui {
inline constexpr std::string_view UiPath = "Protoforms/UI";
inline constexpr std::string_view UiHelpPath = "Protoforms/UI/Help";
inline constexpr std::string_view CinematicPath = "Protoforms/Cinematics";
inline constexpr std::string_view ShopHeroPicturePath = "Protoforms/UI/Shop/HeroPics";

Ref<SceneItem> LoadGUI(std::string_view fileName);
Ref<SceneItem> Load_GUI_Loading_Door();
Ref<SceneItem> LoadCinematicUi(int storyId);
Ref<SceneItem> LoadHelpUi(std::string_view name);
Ref<SceneItem> LoadShopHeroPreview(std::string_view name);

Ref<SceneItem> Clone(Ref<SceneItem> origin, Ref<SceneItem> parent);
Ref<SceneItem> Clone_GUI_Loading_Door(Ref<SceneItem> parent);
Ref<SceneItem> CloneCinematicUi(int storyId, Ref<SceneItem> parent);
Ref<SceneItem> CloneHelpUi(std::string_view name, Ref<SceneItem> parent);
Ref<SceneItem> CloneShopHeroPreview(std::string_view name, Ref<SceneItem> parent);
}  // namespace Ui

namespace Card {
inline constexpr std::string_view CardPath = "pics";
inline constexpr std::string_view CardSoundPath = "Cards";
inline constexpr std::string_view CardFramePath = "CardFrame";

std::shared_ptr<Texture> GetTextureByCode(std::string_view code);
std::shared_ptr<Sprite> GetSpriteByCode(std::string_view code);
std::shared_ptr<Texture> GetCardFrameTexture(std::string_view frameName);
std::shared_ptr<Sprite> GetCardFrameSprite(std::string_view frameName);
std::shared_ptr<AudioClip> GetCardSound(std::string_view code);
}  // namespace Card

namespace Audio {
inline constexpr std::string_view DialogsPath = "DialogSounds";
inline constexpr std::string_view StoryPath = "StoryVoices";

std::shared_ptr<AudioClip> GetDialog(std::string_view name);
std::shared_ptr<AudioClip> GetStory(std::string_view name);
}  // namespace Audio

namespace Map {
inline constexpr std::string_view MapPath = "Map";

// Index 0 is "map-1".
std::shared_ptr<Sprite> GetImagePathByIndex(int index);
}  // namespace Map

}  // namespace Lumo::Tarvelund::Factory
