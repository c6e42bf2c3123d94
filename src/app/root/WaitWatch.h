#pragma once

#include <optional>

namespace Lumo::Tarvelund {

// Every wait that leaves the player nothing to press comes to an end: the shut curtain, the busy indicator, a page
// that waits for the server and cannot be left, and above all the board that an announced match owes. A wait that
// outlasts its bound asks the server once for the match, as a resumed one does; should that bring nothing either,
// the player is taken to the main menu and told that the server was lost. The bounds are in game time, and run only
// while the link is up: while it is down, the link's own overlay is showing, and its return resumes the match.
namespace WaitWatch {

// The board that an opponent's announcement promised follows it at once: one answer's time on the link.
inline constexpr float boardBound = 15;
// A shut curtain or the busy indicator, for an answer that may have been lost and sent again.
inline constexpr float screenBound = 30;
// The answer to the one request for the match, counted from the moment that it is asked for.
inline constexpr float answerBound = 15;
// A board on which the turn's time is over, or the player has ended the turn, and the server says nothing of the
// match. The server may give a turn some time beyond what the client counts, for the playback of the moves.
inline constexpr float silentBoardBound = 45;

// What the game promises, and what the random run holds it to. Waits that follow one another without letting the player
// go count as one. One ends when the player is let go, when the battle comes or goes (the server has answered), or
// when it is given up. The request goes once the wait has lasted the bound of the kind that keeps the player now, and
// the answer has its whole bound after it; so no wait lasts longer than the longest bound among those it met, plus
// `answerBound`. The way to the main menu after giving up is a wait of its own.

// The bound of the wait that keeps the player now, if one does: one of the above, or the page's own.
std::optional<float> Bound();
// How many waits have been given up in this run.
int GiveUps();

// Once a frame, by the root.
void Step(float seconds);
// The server has said something of the match that could be read: a battle event, a board, or an answer to a move.
void Heard();
// Since the request for the match, until the wait ends.
bool AwaitsAnswer();
// Leads the player to the main menu, and says there that the server was lost.
void GiveUp();

}  // namespace WaitWatch

}  // namespace Lumo::Tarvelund
