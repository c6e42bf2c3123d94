/*
 * Plays attacks, spells and deaths, and the changes of values and marks that go with them. Attacks
 * and spells last as long as their animations, while a changed value, a deck count or a highlight
 * calls Done within Start and does not hold up the queue. Command_Buff splits its work: readiness,
 * which heroes have too, goes to SetReadiness, and the marks of cards go through the table
 * markChanges. Command_DestroyCard stands apart from the timed commands and waits on a delay that
 * its instances share.
 */
#include "battle/commands/CombatCommands.h"

#include "app/content/CardManager.h"
#include "app/content/HeroManager.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/board/Draggable.h"
#include "battle/board/HeroAbility.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "battle/screens/hud/TurnSystem.h"
#include "engine/core/Loop.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "protocol/session/Network.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

// Ties an action to the mark of a card that it switches, and to the state that the mark gets.
struct MarkChange {
    Action action;
    CardEffectStatus Card::* mark;
    bool enabled;
};

// An action without a row here switches no mark in SetMark. The last row works in reverse:
// GiveEnable takes the mark deactivated away.
constexpr MarkChange markChanges[]{
    {Action::Freeze, &Card::frozen, true},
    {Action::Freezed, &Card::frozen, true},
    {Action::UnFreezed, &Card::frozen, false},
    {Action::GiveDefender, &Card::defender, true},
    {Action::LossDefender, &Card::defender, false},
    {Action::GiveHidden, &Card::stealth, true},
    {Action::LossHidden, &Card::stealth, false},
    {Action::GiveCounterStrike, &Card::holyShield, true},
    {Action::LossCounterStrike, &Card::holyShield, false},
    {Action::GiveCharge, &Card::actionReady, true},
    {Action::GiveWindFury, &Card::dual, true},
    {Action::GivePoison, &Card::poison, true},
    {Action::GiveEnable, &Card::deactivated, false},
};

void ExplainAbility(const BoardItem& hero) {
    const int type = static_cast<int>(HeroManager::GetHeroTypeFromCode(hero.code));
    if (!Base::IsInRange(type, 1, 8)) return;
    // Type 1 gives HeroAbility_Hunter itself and type 4 the third value after it, so these dialog
    // types must stay consecutive and in the order of the hero types.
    MessageBoxManager::ShowHintOnce(
        static_cast<DialogType>(static_cast<int>(DialogType::HeroAbility_Hunter) + type - 1));
}

}  // namespace

bool Command_Attack::IsOppenentSide(int cardNumber) {
    const auto board = Board::Instance();
    const auto item = board ? board->GetCardById(cardNumber) : nullptr;
    return !item || item->IsOpponentSide();
}

// A fighter that is not where the server thinks it is means that the board has gone wrong.
Ref<BoardItem> Command_Attack::FindFighter(const Board& board, int number) {
    const auto item = board.GetCardById(number);
    const auto card = item.As<Card>();
    // A hero is not a Card, so the cast gives null and the hero passes without the test for the
    // hand.
    if (item && !(card && card->IsInHand())) return item;
    item ? support::Log::Warning("Can't attack with cards in hand!!") : WarnOfMissingCard(number);
    // The board of a match that is over is not set right any more.
    if (!Board::IsOver()) Base::network().GetBoardState();
    return nullptr;
}

void Command_Attack::Start(Board& board) {
    const auto attacker = FindFighter(board, cardId);
    // The target is looked up only when the attacker was found, so one failed attack asks for the
    // board state at most once.
    const auto target = attacker ? FindFighter(board, targetId) : nullptr;
    if (!target) return;

    // Each stops short of its target, and above it.
    CardAnimation& animation = *attacker->Animation();
    // A hero as target already tells which side strikes. Only for other targets does the
    // attacker's side have to be asked.
    if (target == board.ownHero) {
        duration = animation.OpponentAttackToKing(target->position + Vec3(-1, 0.75f, -0.6f));
        releaseTouch = true;
    } else if (target == board.oppHero) {
        duration = animation.AttackToKing(target->position + Vec3(-1.5f, -0.75f, -0.6f));
    } else if (attacker->IsPlayerSide()) {
        duration = animation.Attack(target->position + Vec3(0, -0.75f, -0.6f));
    } else {
        // The own row is updated before the target's position is read, for the lunge is aimed at
        // that position.
        board.ownDesk->UpdateBoard();
        duration = animation.OpponentAttack(target->position + Vec3(0, 1.5f, -0.6f));
        releaseTouch = true;
    }
}

void Command_UseMagic::Start(Board& board) {
    const auto card = board.FindCard(cardId);
    if (!card) return Done();
    releaseTouch = card->IsOpponentSide();
    duration = releaseTouch ? card->Animation()->OpponentUseMagic() : card->Animation()->UseMagic();
    // The sound is given the duration, so it has to come after the animation has set it.
    CardManager::PlayCardSound(card->code, duration);
}

void Command_UseHeroAbility::Start(Board& board) {
    Done();
    if (competSide != CompetSide::None) board.HeroOf(competSide)->ability->DisplayEffect();
}

Command_DestroyCard::Command_DestroyCard(int inGameID, std::string deadReason)
    : cardId(inGameID), reason(std::move(deadReason)) {
    // This runs when the command is made, not when its turn comes. A death made while another
    // waits sets the shared delay back to 1.5.
    if (Game::IsInAdventure() && UIAdventureInfo::totalPassedLevels <= 1) delay = 1.5f;
}

void Command_DestroyCard::Update() {
    const auto board = Board::Instance();
    if (board) {
        // With three deaths queued together, the first brings the delay from 1.5 down to 0, and
        // the other two find it used up and go on in their first Update.
        delay -= Time::Delta();
        if (delay > 0) return;
    }
    // Comes before the checks, so that a missing board or card cannot keep the queue standing.
    Done();
    if (!board) return support::Log::Error("Can't destroy card while board instance is null!");
    const auto card = board->FindCard(cardId);
    if (!card) return support::Log::Error("Can't destroy card! Id = " + std::to_string(cardId));
    card->isDying = true;
    card->Animation()->Die(reason);
}

void Command_SetCardParam::Start(Board& board) {
    Done();
    board.SetParams(ID, param, value);
}

void Command_Buff::Start(Board& board) {
    const auto item = board.GetCardById(cardId);
    if (!item) return Done();
    // Asked before the cast to Card, since a hero can become ready as well.
    if (cardAction.Action == Action::CanAttackOnThisTurn) return SetReadiness(board, *item);
    if (const auto card = item.As<Card>()) SetMark(*card);
}

void Command_Buff::SetReadiness(const Board& board, BoardItem& item) const {
    // The second text decides: "1" switches readiness on and anything else switches it off. With
    // fewer than two texts, readiness stays as it was.
    const auto* texts = std::get_if<std::vector<std::string>>(&cardAction.Value);
    if (!texts || texts->size() < 2) return support::Log::Warning("Action.CanAttackOnThisTurn has invalid value!");
    item.actionReady.SetEnabled((*texts)[1] == "1");
    if (!item.actionReady.Enabled() || !item.IsPlayerSide()) return;

    if (const auto card = Ref(item).As<Card>()) {
        MessageBoxManager::ShowHintOnce(DialogType::CardAbility_CanAttack, card);
    } else if (board.IsPlayerTurn() && HeroAbility::VerifyEnergy()) {
        ExplainAbility(item);
    }
}

void Command_Buff::SetMark(Card& card) const {
    // Disabling has a setter of its own and no row in the table, so it is handled apart and then
    // falls through to the last step.
    if (cardAction.Action == Action::Disable) {
        card.SetIsDisabled(true);
        MessageBoxManager::ShowHintOnce(DialogType::CardAbility_Disabled, card);
    }
    const auto change = std::ranges::find(markChanges, cardAction.Action, &MarkChange::action);
    if (change != std::end(markChanges)) (card.*change->mark).SetEnabled(change->enabled);
    // Done after whichever action came, so that the drag script's flag agrees with the frozen
    // mark.
    card.dragScript->freezed = card.frozen.Enabled();
}

void Command_DeckCount::Start(Board& board) {
    Done();
    if (descSide == CompetSide::None) return;
    BoardProperty& deck = board.HeroOf(descSide)->remainedCards;
    deck.SetCurrent(deck.Cur() - 1);
}

void Command_HighLight::Start(Board& board) {
    Done();
    if (action == Action::SetHighLight) {
        // Two characters make one number: "031245" lights cards 3, 12 and 45. A single character
        // left over at the end is ignored.
        for (size_t at = 0; at + 2 <= value.size(); at += 2)
            board.SetForceCardHighLight(support::ParseInt(value.substr(at, 2)), true);
        return;
    }
    if (action == Action::ResetHighLights) board.SetForceCardHighLight(-1, false);
    // Reached by every action but SetHighLight, so any action other than SetTurnHighLight switches
    // the turn's highlight off.
    TurnSystem::SetForceHighLight(action == Action::SetTurnHighLight);
}

}  // namespace Lumo::Tarvelund
