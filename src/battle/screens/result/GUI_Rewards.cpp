/*
 * Presents the rewards of the last match one by one and then offers an exit. The static Rewards
 * hold the list and the figures taken from it, so that they are there before the page opens and
 * other pages can change them. OnStart goes straight to the exit when the list is empty. Otherwise
 * the ShowRewards routine adds a widget for each reward, shows the exit and may offer to double
 * the stones.
 */
#include "battle/screens/result/GUI_Rewards.h"

#include "app/content/CardManager.h"
#include "app/content/GameStringTable.h"
#include "app/player/ConstantVariables.h"
#include "app/player/PlayerCards.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "battle/board/Board.h"
#include "battle/commands/CombatCommands.h"
#include "battle/screens/result/UIReward.h"
#include "bridge/glue/AdManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "meta/collection/UICard.h"
#include "meta/collection/UICardParent_Chest.h"
#include "social/ticket/TicketLeagueManager.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

// Outside challenges and tournaments the title is the same for a win and a defeat.
int TitleText() {
    if (!Game::IsInChallenge() && !Game::IsInTournament()) return 101920;
    return Base::game().player.winLastMatch ? 101900 : 101901;
}

// Cards are absent here because CreateReward builds them before it asks for a kind.
std::optional<UIReward::RewardType> CountedKind(RewardType type) {
    using Kind = UIReward::RewardType;
    switch (type) {
        case RewardType::Stone_0: return Kind::Stone;
        case RewardType::Elixir_1: return Kind::Elixir;
        case RewardType::Booster_7: return Kind::Gem;
        case RewardType::PeriodicLeagueScore: return Kind::Score;
        case RewardType::XP: return Kind::Xp;
        case RewardType::Ticket_35: return Kind::Ticket;
        case RewardType::TicketLeagueScore_50: return Kind::TicketLeagueScore;
        default: return std::nullopt;
    }
}

// The score may have been bought back since the list came.
int AmountOf(const RewardData& reward) {
    // Score and XP come from the static figures and not from the entry itself. If the list says
    // -20 and the score has been bought back since, `score` is 0 and the widget shows 0.
    if (reward.Type == RewardType::PeriodicLeagueScore) return GUI_Rewards::Rewards::score;
    return reward.Type == RewardType::XP ? GUI_Rewards::Rewards::xp : support::ToInt(reward.Data);
}

}  // namespace

DESCRIBE_COMPONENT(GUI_Rewards, ResultPage) {
    FIELDS(title, stoneProtoform, cardParentProtoform, rewardContainer, particleEffects, twiceStoneButton);
    OPERATIONS(TwiceStone);
}

void GUI_Rewards::Rewards::SetRewardArray(std::vector<RewardData> rewards) {
    dataArray = std::move(rewards);
    // A figure missing from the new list keeps its earlier value until Reset, and of two entries
    // of one type the last one counts. The price in scoreArmor is not touched here.
    for (const RewardData& reward : dataArray) {
        if (reward.Type == RewardType::XP) xp = support::ToInt(reward.Data);
        if (reward.Type == RewardType::PeriodicLeagueScore) score = support::ToInt(reward.Data);
    }
}

void GUI_Rewards::Rewards::Reset() {
    dataArray.clear();
    scoreArmor = xp = score = 0;
}

void GUI_Rewards::OnStart() {
    const bool hasRewards = !Rewards::NoRewardExist();
    title->sceneItem().SetActive(hasRewards);
    particleEffects->SetActive(hasRewards && game().player.winLastMatch);
    if (!hasRewards) return ShowExit(Game::IsInChallenge());

    title->SetText(GameStringTable::Get(TitleText(), true));
    game().playerCards->GetCardsFromServer();
    StartRoutine(ShowRewards());
}

Routine GUI_Rewards::ShowRewards() {
    co_await Seconds(0.5f);
    if (const auto duel = Board::Instance()) duel->ResetBoard({});
    // A copy, because the routine is suspended between rewards and the static list could be
    // replaced or cleared in the meantime, which would break the loop.
    const std::vector<RewardData> rewards = Rewards::RewardArray();
    for (const RewardData& reward : rewards) {
        co_await Seconds(0.5f);
        AddReward(reward);
        // Kept for the offer below and for TwiceStone. The last stone reward wins if there are
        // several.
        if (reward.Type == RewardType::Stone_0) twiceStone = reward;
    }
    ShowExit(Game::IsInTicketLeagueMode() ? TicketLeagueManager::Helper::CanGoToBattle(1) : Game::IsInChallenge());
    if (Command_DeckCount::Counter > 0) {
        // The chance is in percent: at 30, a roll of 29 shows the button and a roll of 30 does
        // not. Without a stone reward it stays hidden whatever the roll.
        twiceStoneButton->SetActive(twiceStone && Random::Range(0, 100) < ConstantVariables::TwiceStoneChance());
    }
}

void GUI_Rewards::AddReward(const RewardData& reward) {
    const auto widget = CreateReward(reward);
    // A kind without a widget is passed over without a sound.
    if (!widget) return;
    widget->sceneItem().SetParent(rewardContainer);
    SoundManager::PlaySound("Sounds/Reward");
}

Ref<RectTransform> GUI_Rewards::CreateReward(const RewardData& rdata) {
    if (rdata.Type == RewardType::Card) {
        const auto card = CardManager::CreateUICard(rdata.Data, cardParentProtoform);
        if (!card) return nullptr;
        const auto frame = card->GetComponentInParent<UICardParent_Chest>();
        frame->UpdateData(rdata.Data);
        // The frame around the card is returned and not the card, so that AddReward moves both
        // into the container together.
        return frame->rectTransform();
    }
    const auto kind = CountedKind(rdata.Type);
    if (!kind) return nullptr;
    return Instantiate(stoneProtoform)
        ->GetComponent<UIReward>()
        ->DisplayReward(*kind, 0, AmountOf(rdata))
        ->rectTransform();
}

void GUI_Rewards::TwiceStone() {
    // Hidden at once, so that one reward cannot be doubled twice. The button is shown only when
    // twiceStone is set, which value() below relies on.
    twiceStoneButton->SetActive(false);
    AdManager::ShowRewardedAd_StoneTwice(AmountOf(twiceStone.value()), [page = Ref(this)](const ParseResult& reply) {
        // Doubling appears as a second widget with the same amount: 40 stones get another 40
        // beside them. The page may have closed while the video ran, so it is tested first.
        if (reply.Succeeded() && page) page->AddReward(*page->twiceStone);
    });
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { GUI_Rewards::Rewards::Reset(); });

}  // namespace

}  // namespace Lumo::Tarvelund
