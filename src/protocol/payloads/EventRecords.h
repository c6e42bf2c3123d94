#pragma once

#include <string>
#include <variant>
#include <vector>

#include "protocol/payloads/BoardRecords.h"
#include "protocol/wire/Action.h"

namespace Lumo::Tarvelund::GameClient {

// An ability at work: the card that causes it and the cards it strikes.
struct EffectDescription {
    std::string CardNumber;
    std::vector<std::string> TargetCardNumbers;
    std::string EffectId;
};
DESCRIBE_RECORD(EffectDescription, CardNumber, TargetCardNumbers, EffectId);

struct RewardData {
    RewardType Type{};
    std::string Data;  // An amount, or the code of a card.
};
DESCRIBE_RECORD(RewardData, Type, Data);

struct TurnTimeRound {
    bool Turn = false;  // It is the player's own.
    std::string Time;
    std::string Round;
};
DESCRIBE_RECORD(TurnTimeRound, Turn, Time, Round);

// A card on the board that is replaced in its place.
struct SetCardObject {
    std::string CardNumber;
    OnTheGroundCardStatus NewCardStatus;
};
DESCRIBE_RECORD(SetCardObject, CardNumber, NewCardStatus);

struct StealedCardStatus {
    int OldCardNumber = 0;
    CardStatus NewCardStatus;
};
DESCRIBE_RECORD(StealedCardStatus, OldCardNumber, NewCardStatus);

struct LevelupStatus {
    int PreviousLevel = 0;
    int CurrentLevel = 0;

    bool IsLeveledup() const { return PreviousLevel < CurrentLevel; }
};
DESCRIBE_RECORD(LevelupStatus, PreviousLevel, CurrentLevel);

// The list of texts is the card number and flag of CanAttackOnThisTurn, or the numbers of UnlockedAchievement.
// An action without a record of its own has its body as text.
using GameActionValue = std::variant<std::string, std::vector<std::string>, CardStatus, OnTheGroundCardStatus,
                                     OnTheGroundCardSpec, EffectDescription, std::vector<RewardData>, MatchType,
                                     HeroType, TurnTimeRound, SetCardObject, StealedCardStatus, LevelupStatus>;

// One event of a battle. The action decides the kind of its value.
struct GameAction {
    GameClient::Action Action{};
    GameActionValue Value;
};
DESCRIBE_RECORD(GameAction, Action, Value);

}  // namespace Lumo::Tarvelund::GameClient
