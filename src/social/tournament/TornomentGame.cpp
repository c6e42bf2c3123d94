/*
 * Fills one game of a tournament bracket and the two player boxes in it. TornomentGame::UpdateData
 * takes the game record, sets the battle icon from its state and passes each box its player,
 * health and, once the game is finished, the winner's id. A box compares that id with its own to
 * choose its tint, and falls back to Reset when it has no player. The return value tells the
 * caller whether the player's own game is about to start.
 */
#include "social/tournament/TornomentGame.h"

#include "app/content/HeroManager.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

bool IsOwn(const TournamentPlayer& player) {
    return player.NickName == Base::game().player.NickName();
}

// A null or unnamed player on either side rules the game out, so a game whose opponent is still to
// come is not reported.
bool IsOwnGame(const TournamentPlayer* first, const TournamentPlayer* second) {
    const bool areBothNamed = first && second && !first->NickName.empty() && !second->NickName.empty();
    return areBothNamed && (IsOwn(*first) || IsOwn(*second));
}

}  // namespace

DESCRIBE_COMPONENT(UITornomentPlayer, Base) {
    FIELDS(heroImage, nickNameLabel, healthLabel, shiningRing);
    OPERATIONS(OnTouch);
}

DESCRIBE_COMPONENT(TornomentGame, Base) {
    FIELDS(battleIcon, uiPlayers);
}

void UITornomentPlayer::OnCreate() {
    if (!shiningRing) shiningRing = sceneItem().Find("ShiningRing")->GetComponent<Image>();
}

void UITornomentPlayer::Reset() {
    id.clear();
    league = subLeague = 0;
    heroImage->SetEnabled(false);
    SetColor(true);
    nickNameLabel->SetText("");
    ShowHealth("");
    shiningRing->sceneItem().SetActive(false);
}

void UITornomentPlayer::UpdateData(const TournamentPlayer* player, std::string_view health,
                                   std::optional<std::string> winnerId) {
    if (!player) return Reset();
    ShowHealth(health);
    nickNameLabel->SetText(PlayerName(player->NickName));
    shiningRing->sceneItem().SetActive(IsOwn(*player));
    id = player->Id;
    heroType = player->HeroType;
    league = support::ToInt(player->LeagueNumber);
    subLeague = support::ToInt(player->LeagueSubNumber);
    heroImage->sprite = HeroManager::GetHeroImage(heroType, Asset::Null);
    heroImage->SetEnabled(true);
    // Needs `id` set above. Without a winner both boxes stay white; with one, a box whose id
    // differs is dimmed.
    SetColor(!winnerId || winnerId == id);
}

void UITornomentPlayer::ShowHealth(std::string_view health) {
    if (!healthLabel) return;
    healthLabel->sceneItem().Parent()->SetActive(!health.empty());
    healthLabel->SetText(PersianText(health));
}

void UITornomentPlayer::SetColor(bool active) {
    // Zero alpha hides the hero image and the health frame of a dimmed box, while the health label
    // is set back to alpha 1 below.
    const Color tint = active ? Colors::White : Color(0.7f, 0.7f, 0.7f, 0);
    heroImage->color = tint;
    if (!healthLabel) return;
    healthLabel->sceneItem().Parent()->GetComponent<Image>()->color = tint;
    healthLabel->color = tint.WithAlpha(1);
}

void TornomentGame::Reset() {
    ShowBattleIcon(false, false);
    for (const auto box : uiPlayers) box->Reset();
}

bool TornomentGame::UpdateData(const TournamentGame& data, const TournamentPlayer* first,
                               const TournamentPlayer* second) {
    id = data.Id;
    state = data.MatchState;
    const bool isFinished = state == MatchState::Finished;
    // A state outside the enum leaves the icon as it was. Waiting hides it, Finished keeps it
    // active but at alpha 0, and the other states show it in full.
    if (support::IsEnumMember(state)) ShowBattleIcon(state != MatchState::Waiting, !isFinished);

    const auto winner = isFinished ? std::optional(data.WinnerId) : std::nullopt;
    uiPlayers.at(0)->UpdateData(first, data.FirstPlayerHealth, winner);
    uiPlayers.at(1)->UpdateData(second, data.SecondPlayerHealth, winner);
    return state == MatchState::WillBeStarted && IsOwnGame(first, second);
}

void TornomentGame::ShowBattleIcon(bool activate, bool fighting) {
    battleIcon->sceneItem().SetActive(activate);
    battleIcon->color = Colors::White.WithAlpha(fighting ? 1 : 0);
}

bool TornomentGame::Holds(std::string_view seat) const {
    return std::ranges::any_of(uiPlayers, [&](const auto box) { return box->id == seat; });
}

}  // namespace Lumo::Tarvelund
