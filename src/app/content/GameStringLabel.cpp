/*
 * Brings the texts, looks and pictures of scene items in line with the current language or domain.
 * A label picks one entry from each of its lists of looks and writes it to the text component it
 * finds; the other components compare their own setting with the current one and show or hide.
 * Each does this when it is enabled, and GameStringTable::UpdateAllLabels repeats it for labels
 * and images after a switch.
 */
#include "app/content/GameStringLabel.h"

#include "app/helpers/CustomDebug.h"
#include "app/helpers/GeneralEM.h"
#include "engine/render/Material.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {
namespace {

// The last entry for the current language, if there is one.
template <class Entry>
const Entry* Current(const std::vector<Entry>& entries) {
    const auto found =
        std::ranges::find(entries.rbegin(), entries.rend(), GameStringTable::CurrentLanguage(), &Entry::language);
    // The pointer leads into the caller's vector, so it holds only while that vector is unchanged.
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

DESCRIBE_COMPONENT(GameStringLabel, Base) {
    FIELDS(stringIndex, fonts, materials, sizes, styles, alignments, scales, builtIn);
}

DESCRIBE_COMPONENT(GameStringImage, Base) {
    FIELDS(displayLanguege, showHideSceneItem);
}

DESCRIBE_COMPONENT(SceneItemLocalization, Base) {}

DESCRIBE_COMPONENT(SceneItemLanguageLocalization, SceneItemLocalization) {
    FIELDS(language);
}

DESCRIBE_COMPONENT(SceneItemDomainLocalization, SceneItemLocalization) {
    FIELDS(domain);
}

void GameStringLabel::UpdateLocalizedLabel() {
    // The order matters for an item with both kinds of text: once the mesh is updated, the UI
    // label is not touched.
    if (UpdateTextMesh() || UpdateUIText()) return;
    CustomDebug::LogWarning("Useless component 'GameStringLabel' has been found in " + sceneItem().Name());
}

// No value and an empty string differ: for the first the callers leave the item's text alone, for
// the second they clear it.
std::optional<std::string> GameStringLabel::LocalizedText() const {
    if (builtIn) return PersianText(builtIn->text());
    return stringIndex > 0 ? std::optional(GameStringTable::Get(stringIndex, true)) : std::nullopt;
}

bool GameStringLabel::UpdateTextMesh() {
    const auto mesh = GetComponent<TextMesh>();
    if (!mesh) return false;
    // A look without an entry for the current language stays as it was. A list that names a font
    // for English alone therefore keeps that font after a switch to Persian; to turn back, it
    // needs an entry for both.
    if (const auto* entry = Current(fonts)) mesh->font = entry->font;
    if (const auto* entry = Current(sizes)) mesh->fontSize = static_cast<float>(entry->size);
    if (const auto* entry = Current(styles)) mesh->style = entry->style;
    if (const auto* entry = Current(alignments)) mesh->alignment = entry->alignment;
    if (const auto* entry = Current(scales)) transform().SetLocalScale(entry->scale);
    if (const auto* entry = Current(materials)) mesh->SetMaterial(entry->material);
    if (auto text = LocalizedText()) mesh->text = std::move(*text);
    return true;
}

bool GameStringLabel::UpdateUIText() {
    const auto label = GetComponent<Label>();
    if (!label) return false;
    if (const auto* entry = Current(fonts)) label->SetFont(entry->font);
    if (const auto* entry = Current(sizes)) label->SetFontSize(static_cast<float>(entry->size));
    if (const auto* entry = Current(styles)) label->SetStyle(entry->style);
    if (const auto* entry = Current(alignments)) label->SetAlignment(Alignment::From(entry->alignment));
    if (const auto* entry = Current(scales)) transform().SetLocalScale(entry->scale);
    if (const auto* entry = Current(materials)) label->material = entry->material;
    if (auto text = LocalizedText()) GeneralEM::SetText(*label, std::move(*text));
    return true;
}

void GameStringImage::UpdateLocalizedImage() {
    const bool shows = displayLanguege == GameStringTable::CurrentLanguage();
    if (showHideSceneItem) return SetVisible(shows);
    // Here the item itself stays active and only its drawing parts are switched. A part that the
    // item lacks is a null reference and is passed over.
    for (const Ref<Component> part : {Ref<Component>(GetComponent<Image>()), Ref<Component>(GetComponent<Renderer>()),
                                      Ref<Component>(GetComponent<Label>())}) {
        if (part) part->SetEnabled(shows);
    }
}

}  // namespace Lumo::Tarvelund
