#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/payloads/BilingualText.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund::GameClient {

// A card in hand, or a commander. The numbers are the two-digit texts that the server sent.
struct CardStatus {
    std::string Code;    // Padded with blanks to five characters.
    std::string Number;  // The card's identity within the match.
    std::string Armor;
    std::string Energy;
    std::string OverLoad;
    std::string MaxHealth;
    std::string Health;
    std::string Damage;
    std::string Abilities;
};
DESCRIBE_RECORD(CardStatus, Code, Number, Armor, Energy, OverLoad, MaxHealth, Health, Damage, Abilities);

// A card on the board.
struct OnTheGroundCardStatus : CardStatus {
    std::string Position;  // The slot in its side's row.
    bool IsFreezed = false;
    bool IsCounterStrike = false;
    bool IsCharge = false;
    bool IsDefender = false;
    bool IsDisabled = false;
    bool IsPoison = false;
    bool IsHidden = false;
    bool IsWindfury = false;
    bool CanAttackOnThisTurn = false;
    bool IsAntiMagic = false;
};
DESCRIBE_DERIVED_RECORD(OnTheGroundCardStatus, CardStatus, Position, IsFreezed, IsCounterStrike, IsCharge, IsDefender,
                        IsDisabled, IsPoison, IsHidden, IsWindfury, CanAttackOnThisTurn, IsAntiMagic);

// The place and flags of a card that the client already knows; the fields of CardStatus stay empty.
struct OnTheGroundCardSpec : OnTheGroundCardStatus {
    std::string CardNumber;
};
DESCRIBE_DERIVED_RECORD(OnTheGroundCardSpec, OnTheGroundCardStatus, CardNumber);

// One side of the board.
struct Status {
    std::string Energy;
    std::string Health;
    std::optional<CardStatus> CommanderCardStatus;
    int OnTheHandCardCount = 0;
    std::optional<std::vector<CardStatus>> OnTheHandCardStatus;  // Absent when there are none, like the next list.
    int OnTheGroundCardCount = 0;
    std::optional<std::vector<GameClient::OnTheGroundCardStatus>> OnTheGroundCardStatus;
    int CardBackCount = 0;  // Cards left in the deck.
    std::string OverLoad;
    std::string AccumulatedEnergy;
    std::string NextTurnEnergy;
};
DESCRIBE_RECORD(Status, Energy, Health, CommanderCardStatus, OnTheHandCardCount, OnTheHandCardStatus,
                OnTheGroundCardCount, OnTheGroundCardStatus, CardBackCount, OverLoad, AccumulatedEnergy,
                NextTurnEnergy);

// A snapshot of a duel, as the receiving player sees it.
struct BoardState {
    bool MyTurn = false;
    BilingualText OpponentNickName;
    std::string RemainingTime;
    std::string Round;
    Status MyStatus;
    Status OpponentStatus;
};
DESCRIBE_RECORD(BoardState, MyTurn, OpponentNickName, RemainingTime, Round, MyStatus, OpponentStatus);

struct TurnStatus {
    bool MyTurn = false;
    std::string RemainingTime;
};
DESCRIBE_RECORD(TurnStatus, MyTurn, RemainingTime);

// The opponent that was found for a random match.
struct OpponentDesc {
    std::string NickName;
    std::string Rank;
    std::string Score;
    std::string Xp;
    std::string Level;
    GameClient::HeroType HeroType{};
    std::string DeviceCode;
};
DESCRIBE_RECORD(OpponentDesc, NickName, Rank, Score, Xp, Level, HeroType, DeviceCode);

// The opponent as the versus screen presents them, and the first board where it comes along.
struct FirstArrangementOpponentDesc {
    std::string Score;
    std::string Xp;
    std::string Level;
    std::string League;
    std::string SubLeague;
    GameClient::HeroType HeroType{};
    std::optional<GameClient::BoardState> BoardState;
};
DESCRIBE_RECORD(FirstArrangementOpponentDesc, Score, Xp, Level, League, SubLeague, HeroType, BoardState);

// The setup of a match.
struct GeneralBoardState {
    std::optional<BoardState> State;
    bool ShowVs = false;
    bool HasTurnTime = false;
    bool ShowUnwanted = false;  // Offer to swap cards of the opening hand.
    std::optional<FirstArrangementOpponentDesc> FirstOppDesc;
    MatchType matchType{};
    int HeroPictureAssetID = 0;
    int CardBackAssetID = 0;
    int OppHeroPictureAssetID = 0;
    int OppCardBackAssetID = 0;
    bool ShowAbility = false;
    bool ShowEnergy = false;
    int ForcedOppCommanderPic = 0;
    int ForcedOurCommanderPic = -1;
    int BotDelayInSeconds = -1;
    int OpponentCommanderAbilityPicture = -1;
    int GroundNumber = 0;
    GameModeType gameMode{};
};
DESCRIBE_RECORD(GeneralBoardState, State, ShowVs, HasTurnTime, ShowUnwanted, FirstOppDesc, matchType,
                HeroPictureAssetID, CardBackAssetID, OppHeroPictureAssetID, OppCardBackAssetID, ShowAbility, ShowEnergy,
                ForcedOppCommanderPic, ForcedOurCommanderPic, BotDelayInSeconds, OpponentCommanderAbilityPicture,
                GroundNumber, gameMode);

}  // namespace Lumo::Tarvelund::GameClient
