/*
 * Draws a single reward with its icon, text and running number, and lays out a row of such
 * widgets. DisplayReward sets the start and the target, and two seconds later StartCounting lets
 * OnFrame move the number towards it. For XP a level bar is shown as well. UIRewardContainer works
 * apart from this, spacing and scaling its children at regular intervals.
 */
#include "battle/screens/result/UIReward.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/TransformEM.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/UIPosition.h"
#include "engine/core/Random.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "social/ticket/page/UiTicketLeaguePanelController.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

constexpr float mostXp = 9999999;

// For parts that a widget may lack.
void ShowIfPresent(Ref<SceneItem> item, bool shown) {
    if (item) item->SetActive(shown);
}

}  // namespace

DESCRIBE_COMPONENT(UIRewardXpLevel, UIProgressBar) {}

DESCRIBE_COMPONENT(UIReward, Base) {
    FIELDS(StoneStringId, ElixirStringId, PeriodicLeagueScoreStringId, BoosterStringId, XpStringId, TicketStringId,
           TicketLeagueScoreStringId);
    FIELDS(stoneImage, elixirImage, gemImage, scoreImage, xpImage, lostTicketImage, ticketLeagueScoreImage);
    FIELDS(ticketLeagueShopButton, rewardLabel, frameSilver, frameGold, frameTicketSilver, progressXpLevelParent,
           progressXpLevel, label);
}

DESCRIBE_COMPONENT(UIRewardContainer, Base) {
    FIELDS(itemWidth, capacity, scalefactor);
}

void UIRewardXpLevel::ComputeBarSize() {
    float xp = currValue;
    float range = 0;
    // ComputeLevel fills in the range through its second argument, and xp is a local copy, so
    // currValue is left alone. An xp of 30 in a range of 120 fills a quarter of the bar.
    level = ConstantVariables::ComputeLevel(xp, range);
    TransformEM::SetAnchordWidth(*bar, width * InverseLerp(0, range, xp));
}

void UIRewardXpLevel::DisplayText() {
    // Above zero, stringFormat is the id of a text that takes the level. Otherwise the bare number
    // is shown.
    label->SetText(stringFormat > 0 ? GameStringTable::Get(stringFormat, true, level) : PersianText(level));
}

Ref<UIReward> UIReward::DisplayReward(RewardType rewardType, int currResource, int rewardResource) {
    const bool isOfTickets = rewardType == RewardType::Ticket || rewardType == RewardType::TicketLeagueScore;
    ShowIfPresent(frameGold, Game::IsInTournament());
    ShowIfPresent(frameSilver, !Game::IsInTournament());
    ShowIfPresent(frameTicketSilver, isOfTickets && rewardResource <= 0);
    ShowIfPresent(progressXpLevelParent, rewardType == RewardType::Xp);
    ticketLeagueShopButton->sceneItem().SetActive(false);
    if (rewardType == RewardType::Ticket) {
        ticketLeagueShopButton->onClick.AddListener([this] { GoToTicketLeague(TicketLeaguePanelState::Shop); });
    }
    ShowIcon(rewardType);
    if (progressXpLevel) progressXpLevel->Setup(static_cast<float>(game().player.TotalXp()), mostXp);
    if (label) label->SetText(GetStringByRewardType(rewardType));

    // The tenths keep the rounded number from flickering at either end.
    stopCounting = true;
    currCounter = static_cast<float>(currResource) + 0.1f;
    destinationCounter = currCounter + static_cast<float>(rewardResource) + 0.1f;
    Schedule("StartCounting", 2, [this] { StartCounting(); });
    return this;
}

void UIReward::ShowIcon(RewardType rewardType) {
    // The reward type is used as an index, so this order must follow the values of RewardType. The
    // list of ids in GetStringByRewardType has the same order, and a new type needs an entry in
    // both.
    const std::array icons{stoneImage,      elixirImage,           scoreImage, gemImage, xpImage,
                           lostTicketImage, ticketLeagueScoreImage};
    rewardTransform = icons.at(static_cast<size_t>(rewardType));
    for (const auto icon : icons) icon->SetActive(icon == rewardTransform);
}

std::string UIReward::GetStringByRewardType(RewardType rewardType) const {
    const std::array ids{StoneStringId, ElixirStringId, PeriodicLeagueScoreStringId, BoosterStringId,
                         XpStringId,    TicketStringId, TicketLeagueScoreStringId};
    return GameStringTable::Get(ids.at(static_cast<size_t>(rewardType)), true);
}

void UIReward::StartCounting() {
    stopCounting = false;
    if (!progressXpLevel) return;
    // The bar was set up at TotalXp and moves on by the reward, so the total is taken here as it
    // was before the reward.
    progressXpLevel->UpdateData(destinationCounter + static_cast<float>(game().player.TotalXp()), mostXp);
}

void UIReward::OnFrame() {
    // The sign is added after shaping, so that it stays on the left of the digits in Persian too.
    const int shown = support::RoundToInt(currCounter);
    // The starting 0.1 gets no sign, and -0.3 rounds to 0 and gets none either. At -19.7 the sign
    // is a minus and the digits, taken from the absolute value, are 20.
    const std::string sign = currCounter > 0.75f ? "+" : shown < 0 ? "-" : "";
    rewardLabel->SetText(sign + PersianText(support::RoundToInt(std::abs(currCounter))));
    if (!stopCounting) Count();
}

void UIReward::Count() {
    // Each step covers a share of the gap that is left, about 5 percent at 60 frames a second, so
    // the count slows down and would hardly arrive by itself. Within 1 of the target it is set to
    // its end value.
    if (std::abs(destinationCounter - currCounter) > 1) {
        currCounter = Lerp(currCounter, destinationCounter, Time::Delta() * 3);
        rewardTransform->transform().SetLocalScale(Vec3(Random::Range(0.8f, 1.3f)));
        // Started once and kept, so that the following frames do not start it again.
        if (!counterSound) counterSound = SoundManager::PlaySound("counter", 0, 0.5f);
        return;
    }
    stopCounting = true;
    currCounter = destinationCounter + 0.1f;
    rewardTransform->transform().SetLocalScale(Vec3(1));
    counterSound = SoundManager::StopPlayer(counterSound);
}

void UIReward::OnDestroy() {
    // Otherwise a widget destroyed in the middle of its count would leave the sound running.
    SoundManager::StopPlayer(counterSound);
}

void UIRewardContainer::OnEnable() {
    UpdateLayout();
    // The container is not told when a child is added or removed, so it lays itself out again
    // every tenth of a second.
    ScheduleRepeating("UpdateLayout", 0.1f, 0.1f, [this] { UpdateLayout(); });
}

void UIRewardContainer::UpdateLayout() {
    UpdatePositions();
    UpdateScales();
}

void UIRewardContainer::UpdatePositions() {
    // Centres the row on zero: three children with an itemWidth of 200 stand at -200, 0 and 200,
    // and a single one at 0.
    float x = itemWidth * static_cast<float>(sceneItem().ChildCount() - 1) * -0.5f;
    for (const auto child : sceneItem().Children()) {
        child->GetComponent<UIPosition>()->SetPosition({x, 0, 0});
        x += itemWidth;
    }
}

void UIRewardContainer::UpdateScales() {
    const int tooMany = std::max(sceneItem().ChildCount() - capacity, 0);
    // Each child beyond the capacity shrinks the row once more: with a capacity of 4 and a factor
    // of 0.9, six children give 0.81. It starts from currScale and not from the scale in place, so
    // repeated calls do not add up.
    transform().SetLocalScale(currScale * std::pow(scalefactor, static_cast<float>(tooMany)));
}

}  // namespace Lumo::Tarvelund
