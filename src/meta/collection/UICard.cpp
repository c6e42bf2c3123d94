/*
 * Builds card widgets, fills them from their specs, and sorts, places and finds them in
 * containers. The static methods get their widgets from CardManager and hand them to
 * AddToContainer, which moves the outermost item: the cell if the card has one, else the card
 * itself. Searches walk a container's direct children and look for a card within each, so an index
 * found there is that of the cell. The player's collection is looked up by code, so a widget's
 * code must be set before its count is asked for.
 */
#include "meta/collection/UICard.h"

#include "app/content/HeroManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

// Count() gives 0 for a shorter code without asking the collection.
constexpr int shortestCode = 3;

UICard::Widgets Create(UICard::Codes codes, bool addGenerals, Ref<SceneItem> cardParent) {
    UICard::Widgets cards;
    for (const std::string& code : codes) {
        // Skipped codes leave no gap, so the result can be shorter than `codes` and its indices
        // need not match.
        if (support::Length(code) <= 1 || support::Contains(code, "$")) continue;
        if (!addGenerals && HeroManager::GetHeroTypeFromCode(code) == HeroType::UnknownType) continue;
        if (const auto card = CardManager::CreateUICard(code, cardParent)) cards.push_back(card);
    }
    return cards;
}

bool Holds(Ref<SceneItem> cell, std::string_view code) {
    const auto card = cell->GetComponentInChildren<UICard>(true);
    return card && card->code == code;
}

// The first match wins when a card is there twice, and -1 means that there is none.
int IndexOfChild(const SceneItem& container, FunctionRef<bool(Ref<SceneItem>)> matches) {
    for (int i = 0; i < container.ChildCount(); ++i) {
        if (matches(container.Child(i))) return i;
    }
    return -1;
}

}  // namespace

DESCRIBE_COMPONENT(UICard, Base) {
    FIELDS(rarity, setRarityColor, face, frame, magicFrame, classImage, health, attack, glow, mana, displayName);
    FIELDS(displayDesc, displayMagicDesc, className, healthText, attackText, code, parent, ManaCost, rarityCode,
           isMagic);
    OPERATIONS(OnTouch);
}

void UICard::SetDefaultParams(const CardManager::CardSpec& spec) {
    code = spec.code;
    sceneItem().SetName(code);
    ManaCost = spec.energy;
    mana->SetText(std::to_string(spec.energy));
    healthText->SetText(std::to_string(spec.health));
    attackText->SetText(std::to_string(spec.damage));
    displayName->SetText(spec.name());
    const std::string desc = spec.desc();
    GeneralEM::SetText(*displayDesc, desc);
    // Both labels get the text, so a later SetIsMagic need not write it again.
    GeneralEM::SetText(*displayMagicDesc, desc);
    className->SetText(spec.Class());
    // A class name of two characters or fewer, the empty one included, hides the class image.
    classImage->sceneItem().SetActive(support::Length(className->Text()) > 2);

    SetIsMagic(spec.IsMagic());
    health->sceneItem().SetActive(!isMagic);
    attack->sceneItem().SetActive(!isMagic);
    // This must come before RarityColor(), which reads rarityCode.
    rarityCode = CardManager::GetRarityCode(code);
    rarity->sprite = CardManager::GetSpriteByRarityCode(rarityCode);
    if (setRarityColor) rarity->color = RarityColor();
    // Without a picture for the code, the face keeps the sprite it had.
    if (auto picture = CardManager::GetSpriteByCode(code)) face->sprite = std::move(picture);
}

void UICard::OnStart() {
    healthText = health->GetComponentInChildren<Label>(true);
    attackText = attack->GetComponentInChildren<Label>(true);
    // This sets the look either way, so it replaces any dimming chosen before the start.
    ShowAsDisabled(Count() <= 0);
}

void UICard::SetIsMagic(bool magic) {
    isMagic = magic;
    frame->sceneItem().SetActive(!magic);
    magicFrame->sceneItem().SetActive(magic);
}

// Overwrites the whole colour of these images, not just its alpha. The rarity image is not among
// them and keeps its tint.
void UICard::ShowAsDisabled(bool value) {
    for (const auto image : {face, frame, magicFrame, classImage, health, attack}) {
        image->color = Colors::White.WithAlpha(value ? 0.2f : 1);
    }
}

// The page is reached by the name of its operation, with this card as the argument. Without a
// current page the touch does nothing.
void UICard::OnTouch() {
    if (const auto page = guiManager().CurrentPage())
        page->sceneItem().SendMessage("OnCardClick", Ref<Object>(Ref(this)));
}

std::shared_ptr<PlayerCards::PlayerCard> UICard::OwnedCard() const {
    return game().playerCards->GetCardByCode(code);
}

// A code of three or more characters needs an entry in the collection, as the count is read from
// it directly.
int UICard::Count() const {
    return support::Length(code) >= shortestCode ? OwnedCard()->count : 0;
}

// With a cell and `addContainerParent`, the whole cell is copied and the card inside the copy
// returned. Otherwise a new card is made from the code and takes over position and rotation, but
// not scale. Null if the code yields no card.
Ref<UICard> UICard::Clone(bool addContainerParent) {
    if (addContainerParent && parent) return Instantiate(parent)->GetComponentInChildren<UICard>(true);
    const auto copy = CardManager::CreateUICard(code);
    if (!copy) return nullptr;
    copy->transform().SetPosition(transform().Position());
    copy->transform().SetRotation(transform().Rotation());
    return copy;
}

Ref<UICard> UICard::AddToContainer(Ref<SceneItem> container, float scale) {
    SceneItem& outermost = parent ? *parent : sceneItem();
    // The parent changes first, because the local position and scale below are relative to the
    // container.
    outermost.SetParent(container);
    outermost.transform().SetLocalPosition(Vec3(0));
    outermost.transform().SetLocalScale(Vec3(scale));
    return Ref(this);
}

// Compares the widget itself and not its code, so two copies of one card are told apart.
int UICard::FindIndexInContainer(Ref<SceneItem> container) const {
    return IndexOfChild(*container,
                        [&](Ref<SceneItem> cell) { return cell->GetComponentInChildren<UICard>().Get() == this; });
}

UICard::Widgets UICard::AddCardsToContainer(Codes codes, Ref<SceneItem> container, bool addGenerals, float scale,
                                            Ref<SceneItem> cardParent) {
    Widgets cards = Create(codes, addGenerals, cardParent);
    // Sorting comes before placing, so the cells enter the container in this order. Codes compare
    // as text: at equal cost, "H10" comes before "H2".
    std::ranges::stable_sort(cards, {}, [](Ref<UICard> card) { return std::tie(card->ManaCost, card->code); });
    for (const auto card : cards) card->AddToContainer(container, scale);
    return cards;
}

// Keeps the order of `cards` and filters nothing by hero. Dimming follows the count in the entry
// passed in.
UICard::Widgets UICard::AddCardsToContainer(const PlayerCards::Cards& cards, Ref<SceneItem> container, float scale,
                                            Ref<SceneItem> cardParent) {
    Widgets widgets;
    for (const auto& owned : cards) {
        const auto card = CardManager::CreateUICard(owned->code, cardParent);
        if (!card) continue;
        card->ShowAsDisabled(owned->count <= 0);
        widgets.push_back(card->AddToContainer(container, scale));
    }
    return widgets;
}

UICard::Widgets UICard::CreateCards(Codes codes, Ref<SceneItem> cardParent) {
    return Create(codes, false, cardParent);
}

UICard::Widgets UICard::CreateCards(const PlayerCards::Cards& cards, Ref<SceneItem> cardParent) {
    return CreateCards(CodesOf(cards), cardParent);
}

Ref<UICard> UICard::FindInContainer(std::string_view code, Ref<SceneItem> container) {
    const int index = FindIndexInContainer(code, container);
    return index < 0 ? nullptr : container->Child(index)->GetComponentInChildren<UICard>(true);
}

int UICard::FindIndexInContainer(std::string_view code, Ref<SceneItem> container) {
    return IndexOfChild(*container, [&](Ref<SceneItem> cell) { return Holds(cell, code); });
}

// Counts cells that show the card, not the copies that the player owns.
int UICard::GetNumberOfCardsInContainer(std::string_view code, Ref<SceneItem> container) {
    return static_cast<int>(std::ranges::count_if(container->Children(), [&](auto cell) { return Holds(cell, code); }));
}

std::vector<std::string> UICard::CodesOf(const PlayerCards::Cards& cards) {
    std::vector<std::string> codes;
    std::ranges::transform(cards, std::back_inserter(codes), &PlayerCards::PlayerCard::code);
    return codes;
}

}  // namespace Lumo::Tarvelund
