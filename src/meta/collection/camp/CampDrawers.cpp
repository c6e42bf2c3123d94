/*
 * Runs two sliding panels of the deck editor, one to choose a hero and one to list the deck's
 * cards. Open and Back set a target, and OnFrame moves the panel there step by step, so a closing
 * panel stays visible until it is out. Closing the card list also tells the collection pages to
 * mark their cells anew.
 */
#include "meta/collection/camp/CampDrawers.h"

#include "app/content/HeroManager.h"
#include "app/helpers/TransformEM.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/collection/UICard.h"
#include "meta/collection/camp/CampCells.h"

namespace Lumo::Tarvelund {
namespace {

constexpr float listWidth = 880;
constexpr float listSpeed = 1000;
constexpr float listCellScale = 0.2f;

}  // namespace

DESCRIBE_COMPONENT(UIHeroDrawer, Base) {
    FIELDS(panel, drawerWidth, speed);
    OPERATIONS(Back);
}

DESCRIBE_COMPONENT(UIPreviewSet, Base) {
    FIELDS(movableTransform, container, cardParent);
    OPERATIONS(Back);
}

void UIHeroDrawer::Open() {
    const Player& player = game().player;
    for (int i = 0; i < panel->sceneItem().ChildCount() - 1; ++i) {
        // Child 0 stands for hero type 1, so type 0 has no button.
        const auto hero = static_cast<HeroType>(i + 1);
        const bool isSelectable = std::ranges::count(selectableHeros, hero) > 0;
        const auto button = panel->sceneItem().Child(i);
        button->GetComponent<Button>()->interactable = isSelectable;
        const auto face = button->GetComponent<Image>();
        face->sprite = HeroManager::GetHeroImage(hero, player.GetHeroFace(hero));
        face->color = Colors::White.WithAlpha(isSelectable ? 1 : 0.1f);
        button->Child(0)->SetActive(hero == player.CurrentHero());
        button->Child(1)->SetActive(!isSelectable);
    }
    opening = true;
    SetVisible(true);
}

void UIHeroDrawer::OnFrame() {
    const float x = MoveTowards(panel->AnchoredPosition().x, opening ? -drawerWidth : 0, speed * Time::Delta());
    TransformEM::SetAnchordPositionX(*panel, x);
    // Hides the panel once it is within 10 units of its closed position, without waiting for the
    // exact value.
    if (!opening && x > -10) SetVisible(false);
}

void UIPreviewSet::Open(std::span<const std::string> codes) {
    SetVisible(true);
    destPosition.x = listWidth;
    DisplayCards(codes);
}

void UIPreviewSet::DisplayCards(std::span<const std::string> codes) {
    TransformEM::RemoveChildren(*container);
    const auto cards = UICard::AddCardsToContainer(codes, container, true, listCellScale, cardParent);
    std::vector<std::string> sorted;
    // Taken from the widgets, so the preview steps in the order shown and without codes that gave
    // no card. The list must be complete before the next loop hands each cell a copy.
    for (const auto card : cards) sorted.push_back(card->code);
    for (const auto card : cards) card->parent->GetComponent<UICardParent_Stack>()->Setup(card, sorted);
}

void UIPreviewSet::Back() {
    // A second Back during the slide out hides the panel at once.
    if (destPosition.x < 1) return Hide();
    destPosition.x = 0;
    Ref<SceneItem> root = sceneItem();
    while (root->Parent()) root = root->Parent();
    // Sent from the root because the pages lie outside this panel. They are found by the
    // operation's name, so renaming it in UICampContainer must be matched here.
    root->BroadcastMessage("DisplayPreset");
}

void UIPreviewSet::Hide() {
    TransformEM::RemoveChildren(*container);
    SetVisible(false);
}

void UIPreviewSet::OnFrame() {
    const Vec2 position = movableTransform->AnchoredPosition();
    if (position == destPosition) return;
    movableTransform->SetAnchoredPosition(MoveTowards(position, destPosition, listSpeed * Time::Delta()));
    // The bound tells the closed target, 0, from the open one, 880, so arriving open does not hide
    // the list.
    if (destPosition.x < 100 && movableTransform->AnchoredPosition() == destPosition) Hide();
}

}  // namespace Lumo::Tarvelund
