#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/wire/LeagueEnums.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund::GameClient {

// A kind of tournament that can be entered. The title, the descriptions and the comment are string ids.
struct Tournament {
    std::string Id;
    int Title = 0;
    int EntryFeeDescription = 0;
    int PrizeDescription = 0;
    std::string OnlinePlayers;
    int Comment = 0;
    std::string Picture;
    bool Active = false;
    int DefaultPlayerCount = 0;  // 4 or 8; 0 when the server does not say.
};
DESCRIBE_RECORD(Tournament, Id, Title, EntryFeeDescription, PrizeDescription, OnlinePlayers, Comment, Picture, Active,
                DefaultPlayerCount);

struct TournamentPlayer {
    std::string Id;  // The seat, from "1".
    std::string NickName;
    GameClient::HeroType HeroType{};
    std::string LeagueNumber;
    std::string LeagueSubNumber;
    std::string HeroPicture;
    std::string CardBack;
};
DESCRIBE_RECORD(TournamentPlayer, Id, NickName, HeroType, LeagueNumber, LeagueSubNumber, HeroPicture, CardBack);

// One game of the bracket. Players are named by their seats.
struct TournamentGame {
    std::string Id;
    std::string FirstPlayerId;
    std::string SecondPlayerId;
    GameClient::MatchState MatchState{};
    std::string WinnerId;
    std::string FirstPlayerHealth;
    std::string SecondPlayerHealth;
};
DESCRIBE_RECORD(TournamentGame, Id, FirstPlayerId, SecondPlayerId, MatchState, WinnerId, FirstPlayerHealth,
                SecondPlayerHealth);

struct TournamentReward {
    GameClient::RewardType RewardType{};
    std::string Value;  // An amount, or the code of a card.
};
DESCRIBE_RECORD(TournamentReward, RewardType, Value);

// How far the player has come in a tournament.
struct StateInTournamentData {
    StateInTournament State{};
    std::optional<std::vector<GameClient::TournamentReward>> TournamentReward;
    int DefaultPlayerCount = 8;
};
DESCRIBE_RECORD(StateInTournamentData, State, TournamentReward, DefaultPlayerCount);

}  // namespace Lumo::Tarvelund::GameClient
