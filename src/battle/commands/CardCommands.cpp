/*
 * Plays the arrival, movement, change and removal of cards. A command's Start looks up its card by
 * number, sets off the change and in several cases takes the animation's length as its duration.
 * What has to wait for the end of that time, such as marks on a placed card or the destruction of
 * a stolen one, is left to Finish. Command_ShowEnemyCards and Command_ReplaceHero also have an
 * Update of their own, as they act again while they run.
 */
#include "battle/commands/CardCommands.h"

#include <fmt/format.h>

#include "app/dialogs/MessageBoxManager.h"
#include "app/sound/SoundManager.h"
#include "battle/board/Board.h"
#include "battle/commands/Command_BoardState.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "protocol/session/Network.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

using support::ParseInt;

void Command_CreateCard::Start(Board&) {
    const auto card = Command_BoardState::HandleCreateCard(currStatus, currSide);
    if (!card) return;
    if (currSide == CompetSide::Own) {
        duration = card->Animation()->Draw();
    } else {
        SoundManager::PlaySound("Sounds/CreateCardOpp");
    }
}

void Command_SummonCard::Start(Board&) {
    Command_BoardState::HandleSummonCard(currStatus, currSide, true);
}

void Command_PlaceCard::Start(Board& board) {
    card = board.PlaceCard(ParseInt(currStatus.CardNumber), ParseInt(currStatus.Position));
    releaseTouch = card && card->IsOpponentSide();
    // An opponent's card gets 1 in place of the 0.5 from the constructor.
    if (releaseTouch) duration = 1;
}

void Command_PlaceCard::Finish(Board& board) {
    if (!card) return;
    Command_BoardState::UpdateCardEffect(card, currStatus);
    ExplainKeyword();
    board.ownDesk->UpdateBoard();
}

void Command_PlaceCard::ExplainKeyword() const {
    const bool isOwn = card->IsPlayerSide();
    // The order is the priority, for the first row that holds is the one explained. An own card
    // with both IsCharge and IsWindfury gets the hint for CardAbility_Rush.
    const std::pair<bool, DialogType> hints[]{
        {currStatus.IsCharge && isOwn, DialogType::CardAbility_Rush},
        {currStatus.IsHidden && !isOwn, DialogType::CardAbility_Hidden},
        {currStatus.IsDefender && !isOwn, DialogType::CardAbility_Defense},
        {currStatus.IsWindfury && isOwn, DialogType::CardAbility_Fast},
    };
    const auto first = std::ranges::find(hints, true, &std::pair<bool, DialogType>::first);
    if (first != std::end(hints)) MessageBoxManager::ShowHintOnce(first->second, card);
}

void Command_BackToHand::Start(Board& board) {
    const auto card = board.BackToHand(number);
    if (!card) return Done();
    releaseTouch = card->IsOpponentSide();
    if (releaseTouch) duration = 2;
}

void Command_Conquest::Start(Board& board) {
    if (board.ConquestCard(cardId, positionId)) return;
    WarnOfMissingCard(cardId);
    Done();
}

void Command_CopyCard::Start(Board& board) {
    const auto source = board.FindCard(srcId);
    const auto copy = board.FindCard(destId);
    if (source && copy) return copy->Animation()->CopyCard(*source);
    // When both are missing, the source is the one named.
    WarnOfMissingCard(source ? destId : srcId);
    Done();
}

Command_SetCard::Command_SetCard(const SetCardObject& setCardObject)
    : TimedCommand(1), cardId(ParseInt(setCardObject.CardNumber)), cardInfo(setCardObject.NewCardStatus) {}

void Command_SetCard::Start(Board& board) {
    if (const auto card = board.FindCard(cardId)) return card->Animation()->ReplaceCard(cardInfo);
    WarnOfMissingCard(cardId);
    // A card that the server changes but the board lacks means that the two differ, so the whole
    // state is asked for again.
    if (!Board::IsOver()) Base::network().GetBoardState();
}

void Command_StealCard::Start(Board& board) {
    const auto card = board.FindCard(cardNumber);
    if (!card) return support::Log::Error(fmt::format("Can't find card number {} to steal!", cardNumber));
    duration = card->Animation()->StealCard();
}

void Command_StealCard::Finish(Board& board) {
    board.DestroyCard(cardNumber, 0);
}

void Command_ShowEnemyCards::Start(Board& board) {
    for (const std::string& piece : support::Split(codes, ',')) {
        const auto card = board.FindCard(support::ToInt(piece));
        // A number that fails this test is logged and left out, and the others are still shown.
        if (card && card->IsOpponentSide() && card->IsInHand()) {
            cards.push_back(card);
        } else {
            support::Log::Error("Command_ShowEnemyCards Can't find card number " + piece + " !!!");
        }
    }
}

void Command_ShowEnemyCards::Update() {
    // Here duration is the time left for the card now turned over, not for the whole command. The
    // next card waits until it runs below 0, and the command ends once the last card's time is up.
    // A reference that has become empty sets no new time, so the card after it follows on the next
    // frame.
    duration -= Time::Delta();
    if (duration >= 0) return;
    if (cards.empty()) return Done();
    if (cards.front()) duration = cards.front()->Animation()->ShowEnemyCard();
    cards.pop_front();
}

void Command_ReplaceHero::Start(Board& board) {
    card = board.FindCard(cardId);
    if (!card) return Done();
    board.RemoveFromRows(card);
    hero = board.HeroOf(card->side);
    card->position = hero->position + Vec3(0, 0, -0.5f);
}

void Command_ReplaceHero::Update() {
    TimedCommand::Update();
    // The duration starts at 3, so the change comes about one second in and leaves about two for
    // what shows after it. The hero is emptied by the exchange below, which keeps later frames
    // from loading it again.
    if (duration > 2 || !card || !hero) return;
    card->Animation()->UseMagic();
    // The new hero is loaded under the old one's number, so commands that name this number still
    // find a hero.
    Board::Instance()->LoadHero(card->code, card->side, std::exchange(hero, nullptr)->ingameId, -1, -1, -1);
}

void Command_ReplaceHero::Finish(Board& board) {
    board.DestroyCard(cardId, 0);
}

}  // namespace Lumo::Tarvelund
