/*
 * Handles touches on a card's cell in the collection and on a copy in the deck list. A collection
 * cell keeps the number of picked copies, shows it on its two toggles and reports each touch to
 * the open GUI_Camp page. A list cell removes its copy through CampCardPreset and then destroys
 * itself. Both can open Popup_PreviewCard with a list of codes to step through.
 */
#include "meta/collection/camp/CampCells.h"

#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/animation/Animation.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "meta/collection/CampCardPreset.h"
#include "meta/collection/GUI_Camp.h"
#include "meta/collection/Popup_PreviewCard.h"
#include "meta/collection/UICard.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UICardParent_Camp, Base) {
    FIELDS(countLabel, previewButton, toggles);
    OPERATIONS(OnTouch, PreviewMe);
}

DESCRIBE_COMPONENT(UICardParent_Stack, Component) {
    OPERATIONS(OnRemoveButton, OnTouch);
}

Ref<UICard> UICardParent_Camp::UiCard() {
    // Looked up on first use, so the other methods work before OnStart too.
    if (!uiCard) uiCard = GetComponentInChildren<UICard>(true);
    return uiCard;
}

bool UICardParent_Camp::IsRed() {
    return UiCard()->IsRedCard();
}

bool UICardParent_Camp::IsSpecial() {
    return UiCard()->IsSpecial();
}

bool UICardParent_Camp::IsReward() {
    return UiCard()->IsReward();
}

bool UICardParent_Camp::HasOneCheck() {
    return UiCard()->IsAvailable();
}

bool UICardParent_Camp::HasTowCheck() {
    return !IsSpecial() && !IsRed() && UiCard()->Count() > 1;
}

void UICardParent_Camp::OnStart() {
    // Cards of rarity 0 or below count as seen from the start; others keep the state stored in the
    // collection.
    if (UiCard()) SetSeen(UiCard()->rarityCode <= 0 || UiCard()->OwnedCard()->Seen());
}

void UICardParent_Camp::SetSelected(int copies) {
    // Asking for 2 with one copy owned gives 1, and so does a special card with three owned. A
    // negative request ends at 0.
    selected = std::max(std::min({copies, UiCard()->Count(), IsSpecial() ? 1 : 2}), 0);
    toggles[0]->SetOn(selected > 0);
    toggles[1]->SetOn(selected > 1);
}

void UICardParent_Camp::SetSeen(bool seen) {
    UiCard()->SetShowGlow(!seen);
    UiCard()->OwnedCard()->SetSeen(seen);
}

void UICardParent_Camp::Reset() {
    if (!UiCard()) return;
    SetSelected(0);
    UpdateVisibilities();
}

void UICardParent_Camp::UpdateVisibilities() {
    toggles[0]->sceneItem().SetActive(HasOneCheck());
    toggles[1]->sceneItem().SetActive(HasTowCheck());
    previewButton->SetActive(UiCard()->IsAvailable());
    countLabel->SetText(PersianText(UiCard()->Count()));

    const auto wiggle = previewButton->GetComponent<Animation>();
    if (UiCard()->ReadyToSell()) {
        wiggle->Play();
        return;
    }
    wiggle->Stop();
    // The animation may stop in mid-swing, so the button is turned upright again.
    previewButton->transform().SetLocalEulerAngles(Vec3(0));
}

void UICardParent_Camp::OnTouch() {
    if (!HasOneCheck()) {
        // With no copy to pick, a touch opens the preview instead.
        PreviewMe();
    } else if (HasTowCheck()) {
        // Runs 0, 1, 2 and back to 0, while a card with a single check just flips between 0 and 1.
        SetSelected((selected + 1) % 3);
    } else if (selected < 2) {
        SetSelected(1 - selected);
    }
    // Called after the selection has changed, so the page can read the new number from Selected().
    if (const auto camp = guiManager().CurrentPage<GUI_Camp>()) camp->OnCardClick(this);
    SetSeen(true);
}

void UICardParent_Camp::PreviewMe() {
    // Taken with the filter now in force, so the popup steps through the cards of the current
    // group.
    auto codes = UICard::CodesOf(game().playerCards->GetCards(GUI_Camp::Filter()));
    guiManager().OpenPopup<Popup_PreviewCard>()->Setup(UiCard()->code, std::move(codes), true);
    SetSeen(true);
}

void UICardParent_Stack::Setup(Ref<UICard> uiCard, std::vector<std::string> srcList) {
    card = uiCard;
    sourceList = std::move(srcList);
}

void UICardParent_Stack::OnRemoveButton() {
    if (card) CampCardPreset::Remove(card->code);
    Destroy(sceneItem());
}

void UICardParent_Stack::OnTouch() {
    if (card) Base::guiManager().OpenPopup<Popup_PreviewCard>()->Setup(card->code, sourceList, false);
}

}  // namespace Lumo::Tarvelund
