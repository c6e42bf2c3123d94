#pragma once

#include <array>

#include "battle/board/BoardSlot.h"
#include "battle/board/Card.h"
#include "battle/board/Hero.h"
#include "engine/physics/Physics.h"

namespace Lumo::Tarvelund {

class BoardBackground;
class TurnSystem;

// What lies under the pointer.
struct BoardPickupData {
    std::optional<RaycastHit> hit;
    Ref<Card> card;
    Ref<BoardSlot> slot;
};

// The client's picture of the duel that the server runs. It decides no rule: battle commands change it, and it turns
// the player's touches into moves. Items are found by the numbers that the server gave them.
class Board : public Base {
public:
    // Stand for the heroes' numbers in SetParams.
    static constexpr int ownHeroId = -1;
    static constexpr int oppHeroId = -2;

    Ref<TurnSystem> turnSystem;
    Ref<Hero> oppHero;
    Ref<Hero> ownHero;
    Ref<BoardSlot> oppHand;
    Ref<BoardSlot> oppDesk;
    Ref<BoardSlot> ownDesk;
    Ref<BoardSlot> ownHand;
    // Where new cards come from.
    Vec3 ownDeck{0};
    Vec3 oppDeck{0};

    bool waitForRespond = false;  // A move was sent, and no message has come since.
    bool canHandleInput = true;
    std::vector<Ref<Card>> cards;  // Of both sides, the oldest first.
    Ref<BoardBackground> background;

    Ref<Card> selectedCard;
    Ref<BoardItem> selectedTarget;
    Ref<BoardSlot> selectedSlot;

    // Empty outside the battle scene.
    static Ref<Board> Instance();

    // None once the player has ended the turn, until the server says whose it is.
    CompetSide CurTurn() const { return curTurn; }
    void SetCurTurn(CompetSide side);
    bool IsPlayerTurn() const { return curTurn == CompetSide::Own; }
    bool IsOpponentTurn() const { return curTurn == CompetSide::Opp; }
    bool IsNoneTurn() const { return curTurn == CompetSide::None; }
    // The player has nothing left to do in this turn.
    bool NoPlayerMove() const;

    Ref<Hero> HeroOf(CompetSide side) const { return side == CompetSide::Own ? ownHero : oppHero; }
    Ref<BoardSlot> HandOf(CompetSide side) const { return side == CompetSide::Own ? ownHand : oppHand; }
    Ref<BoardSlot> DeskOf(CompetSide side) const { return side == CompetSide::Own ? ownDesk : oppDesk; }
    std::array<Ref<BoardSlot>, 4> Rows() const { return {oppHand, oppDesk, ownDesk, ownHand}; }
    // These two find heroes as well.
    Ref<BoardItem> GetCardById(int ingameId) const;
    Ref<BoardItem> GetCardByCode(std::string_view code) const;
    Ref<Card> FindCard(int ingameId) const;

    // What commands do to the board. One that cannot be done logs why, and gives none.

    Ref<Hero> LoadHero(std::string_view code, CompetSide side, int ingameId, int imageIndex, int altImage,
                       int abilityImage);
    // Into a hand, at its left end unless told otherwise. A card that is in that hand already stays where it is.
    Ref<Card> CreateCard(std::string_view code, CompetSide side, int ingameId, int location = 0);
    // Straight onto a desk.
    Ref<Card> SummonCard(std::string_view code, CompetSide side, int ingameId, int location, bool showSummonEffect);
    // From a hand to its desk.
    Ref<Card> PlaceCard(int ingameId, int location);
    // From a desk to the other.
    Ref<Card> ConquestCard(int ingameId, int location);
    Ref<Card> BackToHand(int ingameId);
    // The card leaves the board now, and the scene after the delay.
    void DestroyCard(int ingameId, float delay);
    void RemoveFromRows(Ref<Card> card);
    bool SetParams(int ingameId, std::string_view param, std::string_view value);
    // Destroys every card that is not listed with its number and code.
    void ResetBoard(std::span<const CardStatus> statuses);

    // Marks what the player can pay for.
    void VerifyCardsEnergy();
    // Once the end of its match is taken, the board plays back as over: no banner announces a turn, and nothing shows
    // that it can act.
    void ShowTheEnd();
    // -1 as the number means all; as the value it leaves the mark to the game, while 0 and 1 force it off or on.
    void SetForceCardHighLight(int ingameId, int value);
    void ShowOpponentDefenders();
    void ShowHighLightedCards();

    // Input.

    // The battle has begun, and nothing has taken the place of its page.
    static bool IsInPlay();
    // The end of the match that the board shows has been taken: the match is finishing, or the player has left its
    // result while its board still stands. Such a match asks the server for nothing more, neither by its turn clock
    // nor for its board, and takes no move.
    static bool IsOver();
    void EndTurn(std::string_view text = {});
    // The turn's clock has run out: the client ends the turn by itself.
    void EndTurnAsTimeIsUp();
    void ReleasePickedCard();
    Ref<BoardItem> FindTargetToAttack(const Card& attacker) const;
    BoardPickupData PickCardByRay() const;
    static BoardPickupData PickBoardSlotByRay();
    static BoardPickupData PickBoardRay();
    // Sends a magic card's or the hero's move, and waits for the answer.
    void UseMagic(BoardItem& item);

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<Card> MakeCard(std::string_view code, CompetSide side, int ingameId);
    Ref<Card> FindLiving(std::string_view code, int ingameId) const;
    void Discard(Ref<Card> card, float delay);
    Routine OpponentIsThinking();

    void EndTurn(std::string_view text, bool isUnprompted);
    void HandleInput();
    void PickUp();
    void Carry(Card& card);
    void Play(Card& card);
    void PlaceOnDesk(Card& card, Vec3 point);
    void UpdateRows();

    CompetSide curTurn = CompetSide::Opp;
    int endsTakenBefore = 0;  // Those of the matches before this board's.
};

}  // namespace Lumo::Tarvelund
