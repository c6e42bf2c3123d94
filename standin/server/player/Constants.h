#pragma once

// The figures that the client is told after each login, for the features that must keep to them.
namespace standin::constants {

inline constexpr int invitationStones = 50;
inline constexpr int adventureBoostSeconds = 600;
inline constexpr int stonesPerFriendlyChip = 5;
inline constexpr int doubleRewardChance = 50;  // Percent of duels after which a video is offered.

inline constexpr int videoRewardBase = 5;
inline constexpr int videoRewardStep = 5;
inline constexpr int videoRewardMax = 40;
inline constexpr int videoPauseMinutes = 5;

}  // namespace standin::constants
