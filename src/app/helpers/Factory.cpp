/*
 * Turns a folder and a short name into a loaded asset. The loaders go through LoadAsset, which
 * tries the three search paths in order and stops at the first hit; the private helpers then
 * reduce the result to its handle and log a miss. The clone functions load a template by the same
 * route and instantiate it under the given parent. No state is kept here between calls.
 */
#include "app/helpers/Factory.h"

#include <fmt/format.h>

#include "app/content/GameStringTable.h"
#include "app/helpers/CustomDebug.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Assets.h"
#include "support/Log.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::Factory {
namespace {

template <class Handle>
Handle Report(Loaded<Handle> loaded, void (*log)(std::string_view)) {
    // The error is filled only when all three paths have failed, so a hit logs nothing. The log
    // function is a parameter because a missing template or sprite is an error, while a missing
    // clip is a warning that the configuration can switch off.
    if (!loaded.error.empty()) log(loaded.error);
    return loaded.asset;
}

Ref<SceneItem> LoadTemplate(std::string_view path, std::string_view name) {
    return Report(LoadAsset(path, name, Assets::LoadTemplate), support::Log::Error);
}

std::shared_ptr<Sprite> LoadSprite(std::string_view path, std::string_view name) {
    return Report(LoadAsset(path, name, Assets::Load<Sprite>), support::Log::Error);
}

std::shared_ptr<Texture> TextureOf(const std::shared_ptr<Sprite>& sprite) {
    // A sprite that failed to load is null here, so the check must come before its texture is
    // read.
    return sprite ? sprite->texture : nullptr;
}

std::shared_ptr<AudioClip> LoadClip(std::string_view path, std::string_view name) {
    return Report(LoadAsset(path, name, Assets::Load<AudioClip>), CustomDebug::LogWarning);
}

}  // namespace

// Goes from the most specific to the most general. With domain D and language L, "12" in "pics"
// gives pics/D/L/12, then pics/D/12, then pics/12. Slashes are dropped from the name, so "a/b" is
// looked up as "ab".
std::array<std::string, 3> SearchPaths(std::string_view path, std::string_view fileName) {
    const std::string name = support::Replace(fileName, "/", "");
    const std::string domain = GameStringTable::GetDomainSubFolder();
    return {fmt::format("{}/{}/{}/{}", path, domain, GameStringTable::GetLanguageSubFolder(), name),
            fmt::format("{}/{}/{}", path, domain, name), fmt::format("{}/{}", path, name)};
}

Ref<SceneItem> Ui::LoadGUI(std::string_view fileName) {
    return LoadTemplate(UiPath, fileName);
}

Ref<SceneItem> Ui::Load_GUI_Loading_Door() {
    return LoadGUI("GUI_Loading_Door");
}

Ref<SceneItem> Ui::LoadCinematicUi(int storyId) {
    return LoadTemplate(CinematicPath, fmt::format("Story_{0}", storyId));
}

Ref<SceneItem> Ui::LoadHelpUi(std::string_view name) {
    return LoadTemplate(UiHelpPath, name);
}

Ref<SceneItem> Ui::LoadShopHeroPreview(std::string_view name) {
    return LoadTemplate(ShopHeroPicturePath, name);
}

Ref<SceneItem> Ui::Clone(Ref<SceneItem> origin, Ref<SceneItem> parent) {
    // Lets a failed load be passed straight in: the clone is then none as well.
    return origin ? Instantiate(origin, parent) : nullptr;
}

Ref<SceneItem> Ui::Clone_GUI_Loading_Door(Ref<SceneItem> parent) {
    return Clone(Load_GUI_Loading_Door(), parent);
}

Ref<SceneItem> Ui::CloneCinematicUi(int storyId, Ref<SceneItem> parent) {
    return Clone(LoadCinematicUi(storyId), parent);
}

Ref<SceneItem> Ui::CloneHelpUi(std::string_view name, Ref<SceneItem> parent) {
    return Clone(LoadHelpUi(name), parent);
}

Ref<SceneItem> Ui::CloneShopHeroPreview(std::string_view name, Ref<SceneItem> parent) {
    return Clone(LoadShopHeroPreview(name), parent);
}

std::shared_ptr<Texture> Card::GetTextureByCode(std::string_view code) {
    return TextureOf(GetSpriteByCode(code));
}

std::shared_ptr<Sprite> Card::GetSpriteByCode(std::string_view code) {
    return LoadSprite(CardPath, code);
}

std::shared_ptr<Texture> Card::GetCardFrameTexture(std::string_view frameName) {
    return TextureOf(GetCardFrameSprite(frameName));
}

std::shared_ptr<Sprite> Card::GetCardFrameSprite(std::string_view frameName) {
    return LoadSprite(CardFramePath, frameName);
}

std::shared_ptr<AudioClip> Card::GetCardSound(std::string_view code) {
    return LoadClip(CardSoundPath, code);
}

std::shared_ptr<AudioClip> Audio::GetDialog(std::string_view name) {
    return LoadClip(DialogsPath, name);
}

std::shared_ptr<AudioClip> Audio::GetStory(std::string_view name) {
    return LoadClip(StoryPath, name);
}

std::shared_ptr<Sprite> Map::GetImagePathByIndex(int index) {
    // The index is widened before 1 is added, so that even the largest int cannot overflow. The
    // error text is discarded, so a missing map goes unlogged.
    return LoadAsset(MapPath, fmt::format("map-{0}", std::int64_t{index} + 1), Assets::Load<Sprite>).asset;
}

}  // namespace Lumo::Tarvelund::Factory
