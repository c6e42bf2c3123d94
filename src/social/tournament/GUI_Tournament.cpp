/*
 * Shows a tournament's bracket and keeps it current by polling. The state reply sets the bracket's
 * size and leads to a request for the players; their reply fills the seats and leads to a request
 * for the games, whose players are looked up in those seats. OnFrame then asks again for
 * unfinished games at an interval that depends on how many seats are known. The first games reply
 * lifts the curtain. Leaving needs the server's answer, and polling rests until it comes.
 */
#include "social/tournament/GUI_Tournament.h"

#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "protocol/session/Network.h"
#include "social/tournament/Popup_TournamentReward.h"
#include "social/tournament/TornomentGame.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using support::ToInt;

// Boxes 0 to 3 are the first round, 4 and 5 the semi-finals, 6 the final. The arithmetic below
// relies on this order of `games`.
constexpr int firstSemiFinal = 4;
constexpr int finalBox = 6;
constexpr float heightForFour = 700;

// Null unless the reply succeeded with at least one T.
template <class T>
const std::vector<T>* ListIn(const ParseResult& reply) {
    const auto* list = reply.Value<std::vector<T>>();
    return reply.Succeeded() && list && !list->empty() ? list : nullptr;
}

}  // namespace

DESCRIBE_COMPONENT(GUI_Tournament, GUI_Page) {
    FIELDS(rewardLabel, backButton, winnerPlayer, startingTimer, coverObject, scrollContent, games);
}

int GUI_Tournament::CurrPlayerCount() const {
    return static_cast<int>(std::ranges::count_if(players, [](const auto& seat) { return seat.has_value(); }));
}

float GUI_Tournament::MaxUpdateTime() const {
    // Tested first, so a full bracket of four is polled every 5 seconds and not every 15.
    if (CurrPlayerCount() >= 4) return 5;
    return Is4PlayerMode ? 15 : 30;
}

const TournamentPlayer* GUI_Tournament::CurrPlayer() const {
    // Matches by nickname, and the result points into `players`, so it must not outlive the page.
    for (const auto& seat : players) {
        if (seat && seat->NickName == game().player.NickName()) return &*seat;
    }
    return nullptr;
}

int GUI_Tournament::CurrPlayerRowIndex() const {
    const TournamentPlayer* own = CurrPlayer();
    // Searches from the final downwards, so the furthest box wins. Box 0 needs no test, as 0 is
    // also the answer when nothing is found.
    for (int box = finalBox; own && box > 0; --box) {
        if (games.at(box)->Holds(own->Id)) return box;
    }
    return 0;
}

float GUI_Tournament::CurrContentPosition() const {
    const int box = CurrPlayerRowIndex();
    if (box < firstSemiFinal) return 420;
    return box < finalBox ? 250 : 0;
}

void GUI_Tournament::OnStart() {
    winnerPlayer->Reset();
    for (const auto box : games) box->Reset();
    network().GetTournamentState();
    // Stored in the language of the day of entry, which need not be today's.
    rewardLabel->SetText(PersianTextIfPersian(TournamentAward.Get() + " - " + TournamentTitle.Get()));
    ScrollTo(0);
}

void GUI_Tournament::OnFrame() {
    updateTime -= Time::Delta();
    // A poll that followed the request to leave would be answered with an error.
    if (updateTime > 0 || isLeaving) return;
    // The timer starts at zero, so the first frame already polls; from then on it is refilled here
    // and again when games arrive.
    updateTime = MaxUpdateTime();
    if (const std::string numbers = GamesToPoll(); !numbers.empty()) network().GetTournamentGames(numbers);
}

// The unfinished games of the first round, and the later ones that have at least one of their players.
std::string GUI_Tournament::GamesToPoll() const {
    const auto isFinished = [&](int box) { return games.at(box)->state == MatchState::Finished; };
    std::vector<std::string> numbers;
    for (int box = 0; box <= finalBox; ++box) {
        // Box 4 is fed by 0 and 1, box 5 by 2 and 3, box 6 by 4 and 5. With boxes 0 and 1 finished
        // and the rest open, the result is "3#4#5". For the first round the value is negative, but
        // the next line doesn't use it then.
        const int feeder = 2 * (box - firstSemiFinal);
        const bool isReached = box < firstSemiFinal || isFinished(feeder) || isFinished(feeder + 1);
        if (isReached && !isFinished(box)) numbers.push_back(std::to_string(box + 1));
    }
    return support::Join(numbers, "#");
}

void GUI_Tournament::OnGetTournamentStateRespond(const ParseResult& reply) {
    Game::SetShowLoader(false);
    const auto* data = reply.Value<StateInTournamentData>();
    if (!reply.Succeeded() || !data) return GUI_Page::Back();

    // Must be known before any game is shown, because ShowGame derives the box from it.
    Is4PlayerMode = data->DefaultPlayerCount == 4;
    coverObject->SetActive(Is4PlayerMode);
    if (Is4PlayerMode) TransformEM::SetAnchordHeight(*scrollContent, heightForFour);

    using enum StateInTournament;
    // The player's own battle has begun, so the game is loaded and nothing more is requested for
    // the bracket.
    if (data->State == IsPlaying) return Game::LoadGame(true);
    if (!support::IsEnumMember(data->State)) return;
    network().GetTournamentPlayers();
    // Hiding the button also bars leaving while the start is awaited, as Back() does nothing
    // without it.
    backButton->SetActive(data->State != WitingForStartGame);
    if (data->State == Loser || data->State == WinnerTournamet) network().GetProfile();
    if (data->State == WinnerTournamet) ShowPrize(*data);
}

void GUI_Tournament::ShowPrize(const StateInTournamentData& data) {
    ScrollTo(0);
    const auto& prizes = data.TournamentReward;
    if (!prizes || prizes->empty() || prizes->front().Value.empty()) return;
    // The prize is copied into the closure, because the reply's data need not last the two
    // seconds.
    DelayCall(2, [prize = prizes->front()] { guiManager().OpenPopup<Popup_TournamentReward>()->Setup(prize); });
}

void GUI_Tournament::OnGetTournamentPlayersRespond(const ParseResult& reply) {
    const auto* list = ListIn<TournamentPlayer>(reply);
    if (!list) return;
    for (const TournamentPlayer& player : *list) {
        // A player's id is the seat number from 1: "3" goes to index 2. Numbers outside the eight
        // seats are ignored, and seats that the reply doesn't name keep their player.
        if (const int seat = ToInt(player.Id); seat >= 1 && seat <= std::ssize(players)) players[seat - 1] = player;
    }
    if (!isLeaving) network().GetTournamentGames("");
}

void GUI_Tournament::OnGetTournamentGamesRespond(const ParseResult& reply) {
    if (const auto* list = ListIn<TournamentGame>(reply)) {
        for (const TournamentGame& data : *list) ShowGame(data);
        updateTime = MaxUpdateTime();
        // Scrolls to the player's box just for the first reply, so that later polls don't move a
        // bracket the player has scrolled.
        if (canOpenTheDoor) DelayCall(0.5f, [this] { ScrollTo(CurrContentPosition()); });
    }
    // A page that is on its way out leaves the curtain to the next one.
    if (!std::exchange(canOpenTheDoor, false) || isClosing) return;
    Game::Door().Open(0);
    Game::SetShowLoader(false);
}

const TournamentPlayer* GUI_Tournament::Seat(std::string_view number) const {
    const int seat = ToInt(number);
    return seat >= 1 && seat <= std::ssize(players) && players[seat - 1] ? &*players[seat - 1] : nullptr;
}

void GUI_Tournament::ShowGame(const TournamentGame& data) {
    const int firstBox = Is4PlayerMode ? firstSemiFinal : 0;
    const int number = ToInt(data.Id);
    if (!IsInRange(number, 1, finalBox - firstBox + 1)) return;

    // Game 1 is box 0 in a bracket of eight, but box 4 in one of four, where game 3 gives 4 + 3 -
    // 1 = 6, the final.
    const int box = firstBox + number - 1;
    const TournamentPlayer* first = Seat(data.FirstPlayerId);
    const TournamentPlayer* second = Seat(data.SecondPlayerId);
    if (games.at(box)->UpdateData(data, first, second)) {
        startingTimer->SetActive(true);
        // Holding on to the sound keeps later polls from starting it a second time.
        if (!countdown) countdown = SoundManager::PlaySound("countdown");
    }
    if (box == finalBox) UpdateFinalGameData(data, first, second);
}

void GUI_Tournament::UpdateFinalGameData(const TournamentGame& data, const TournamentPlayer* first,
                                         const TournamentPlayer* second) {
    if (!first || !second || data.MatchState != MatchState::Finished) return;
    // A winner's id that fits neither player leaves the winner's place untouched.
    if (data.WinnerId != first->Id && data.WinnerId != second->Id) return;
    const TournamentPlayer* winner = data.WinnerId == first->Id ? first : second;
    const std::string& health = winner->Id == data.FirstPlayerId ? data.FirstPlayerHealth : data.SecondPlayerHealth;
    winnerPlayer->UpdateData(winner, health, winner->Id);
}

void GUI_Tournament::ScrollTo(float y) {
    TransformEM::SetAnchordPositionY(*scrollContent, y);
}

void GUI_Tournament::Back() {
    // A hidden button means that leaving is barred or already requested, so a second press sends
    // nothing.
    if (!backButton->ActiveSelf()) return;
    backButton->SetActive(false);
    isLeaving = true;
    const auto onReply = [page = Ref(this)](NetRequest& request, const ParseResult& reply) {
        // Being in no tournament counts as having left, since there is nothing to hold the player
        // here.
        const bool isFree = reply.ErrorType == Error::NoError || reply.ErrorType == Error::NoTournament;
        if (page && isFree) {
            // The base class's version closes the page; this class's own would stop at the hidden
            // button.
            page->GUI_Page::Back();
        } else if (page) {
            // After a refusal, polling resumes and the player may try again.
            page->isLeaving = false;
            page->backButton->SetActive(true);
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().ExitTournament({Id(), "ET", onReply});
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { GUI_Tournament::Is4PlayerMode = false; });

}  // namespace

}  // namespace Lumo::Tarvelund
