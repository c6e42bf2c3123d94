/*
 * Walks a tournament winner through two steps on one popup: a victory screen, then the prize.
 * Setup stores the reward and shows the victory screen, and the inherited Back is routed to
 * DisplayReward, which uses up the stored reward and turns on the view that fits its kind, if
 * there is one. With no reward left, the same call falls through to the base Back. Clear hides the
 * views, both before a new reward and when the popup is disabled.
 */
#include "social/tournament/Popup_TournamentReward.h"

#include "app/content/CardManager.h"
#include "app/helpers/TransformEM.h"
#include "app/player/PlayerCards.h"
#include "app/root/Game.h"
#include "battle/screens/result/UIReward.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "meta/collection/UICard.h"
#include "meta/collection/UICardParent_Chest.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

void ShowAmount(UIReward& view, UIReward::RewardType kind, int amount) {
    view.SetVisible(true);
    view.DisplayReward(kind, 0, amount);
}

void ShowPacks(SceneItem& view, int amount) {
    view.SetActive(true);
    view.GetComponentInChildren<Label>()->SetText(Base::PersianText(amount));
}

}  // namespace

DESCRIBE_COMPONENT(Popup_TournamentReward, GUI_Popup) {
    FIELDS(victoryScreen, resourceReward, packReward, pack2Reward, cardReward);
}

void Popup_TournamentReward::Setup(TournamentReward reward) {
    Clear();
    rewardData = std::move(reward);
    victoryScreen->SetActive(true);
}

void Popup_TournamentReward::Clear() {
    victoryScreen->SetActive(false);
    resourceReward->SetVisible(false);
    packReward->SetActive(false);
    pack2Reward->SetActive(false);
    // Cards from an earlier ShowCard would otherwise pile up in the holder.
    TransformEM::RemoveChildren(*CardHolder());
    cardReward->SetVisible(false);
}

void Popup_TournamentReward::DisplayReward() {
    victoryScreen->SetActive(false);
    // Taking the reward out of `rewardData` is what tells the two presses apart: the first finds
    // it, the next finds nothing and goes to GUI_Popup::Back.
    const auto reward = std::exchange(rewardData, std::nullopt);
    if (!reward) return GUI_Popup::Back();

    using Kind = UIReward::RewardType;
    const int amount = support::ToInt(reward->Value);
    switch (reward->RewardType) {
        case RewardType::Stone_0: return ShowAmount(*resourceReward, Kind::Stone, amount);
        case RewardType::Elixir_1: return ShowAmount(*resourceReward, Kind::Elixir, amount);
        case RewardType::PeriodicLeagueScore: return ShowAmount(*resourceReward, Kind::Score, amount);
        case RewardType::NormalCardPack_2: return ShowPacks(*packReward, amount);
        case RewardType::SpecialCardPack_29: return ShowPacks(*pack2Reward, amount);
        // For a card, Value is a card code and not a number, so it is passed on as text and
        // `amount` goes unused.
        case RewardType::Card: return ShowCard(reward->Value);
        default: return;
    }
}

// A card that cannot be made leaves its frame hidden, rather than empty.
void Popup_TournamentReward::ShowCard(const std::string& code) {
    game().playerCards->GetCardsFromServer();
    const auto card = CardManager::CreateUICard(code);
    if (!card) return;
    cardReward->UpdateData(code);
    cardReward->SetVisible(true);
    TransformEM::SetParent(card->sceneItem(), CardHolder(), Vec3(0), Vec3(1));
    card->SetEnabled(false);  // Or it would start greyed out, for the collection that holds it is still on its way.
}

Ref<SceneItem> Popup_TournamentReward::CardHolder() const {
    return TransformEM::FindChildRecursive(cardReward->sceneItem(), "CardHolder");
}

}  // namespace Lumo::Tarvelund
