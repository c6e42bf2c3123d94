#include "tests/flows/Duellist.h"

#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/dialogs/Popup_MessageBox.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/board/HeroAbility.h"
#include "battle/commands/CommandManager.h"
#include "battle/screens/hud/GUI_InGame.h"
#include "battle/screens/hud/GUI_SelectTarget.h"
#include "battle/screens/opening/Popup_FirstArrangement.h"
#include "battle/screens/opening/Popup_VersusScreen.h"
#include "battle/screens/result/GUI_WinLoss.h"
#include "engine/render/Camera.h"
#include "protocol/link/GameClient.h"
#include "protocol/session/Network.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "tests/harness/EngineTest.h"

namespace tests {
namespace {

using namespace Lumo::Tarvelund;
using namespace std::chrono_literals;
using standin::ProcessCode;
using Kind = Duellist::Move::Kind;
namespace duel = standin::duel;

constexpr float dragSeconds = 0.15f;

Vec2 OnScreen(Vec3 point) {
    return Vec2(Camera::Main()->WorldToScreenPoint(point));
}

// False while the GUI is switching, even if the page is already the current one, so nobody touches
// a page that is still coming or going.
template <class Page>
bool IsShowing() {
    const auto gui = GUIManager::Instance();
    return gui && !gui->IsSwitching() && gui->CurrentPage<Page>();
}

// The card must be drawn within 0.06 of its own position. A dying card is never still, so the turn
// does not count as ready until it has left the board's cards.
bool IsStill(Ref<Card> card) {
    return !card->isDying && glm::distance(card->transform().Position(), card->position) < 0.06f;
}

// Each condition stands for something that could still change the board or swallow a touch: a
// popup, the curtain, a pending answer, an unread message, a queued command, a moving card.
// IsShowing comes before Base::guiManager() because it also makes sure that there is a GUI
// manager.
bool IsAtRestInOwnTurn() {
    const auto board = Board::Instance();
    return board && IsShowing<GUI_InGame>() && !Game::IsFinishing() && Game::Door().IsOpen() &&
           !Base::guiManager().CurrentPopup() && board->IsPlayerTurn() && !board->waitForRespond &&
           !GameClient::AwaitsAnswer() && !Base::network().HasMessages() && CommandManager::Instance()->Count() == 0 &&
           std::ranges::all_of(board->cards, IsStill);
}

// Each side of the comparison is written out in the same words.

std::string Describe(int number, std::string_view code, int energy, int damage, int health, int maxHealth,
                     const std::vector<std::string>& marks) {
    return fmt::format("{} {} ({}) {}/{} of {} {}", number, code, energy, damage, health, maxHealth, marks);
}

// Ties a keyword on the server to the Card member that shows it on the client, so one table serves
// both descriptions.
struct Mark {
    duel::Keyword keyword;
    CardEffectStatus Card::* shown;
};
// The order here is the order of the marks in both texts. A keyword that is missing from this
// table is not compared at all.
constexpr Mark marks[]{
    {duel::Keyword::Frozen, &Card::frozen},     {duel::Keyword::Shield, &Card::holyShield},
    {duel::Keyword::Vanguard, &Card::defender}, {duel::Keyword::Silenced, &Card::deactivated},
    {duel::Keyword::Poison, &Card::poison},     {duel::Keyword::Ambush, &Card::stealth},
    {duel::Keyword::Dual, &Card::dual},         {duel::Keyword::Ward, &Card::antiMagic},
    {duel::Keyword::Ready, &Card::actionReady},
};

std::vector<std::string> Describe(const BoardSlot& row, CompetSide side) {
    std::vector<std::string> cards;
    for (const auto card : row.Cards()) {
        std::vector<std::string> shown;
        for (const Mark& mark : marks) {
            if ((*card.*mark.shown).Enabled()) shown.emplace_back(support::EnumName(mark.keyword));
        }
        // The server's description has no such word, so a card with the wrong side or state for
        // its row shows up as a difference even if its numbers agree.
        if (card->side != side || card->state != row.cardsState) shown.emplace_back("misplaced");
        cards.push_back(Describe(card->ingameId, card->code, card->energy.Cur(), card->attack.Cur(), card->health.Cur(),
                                 card->health.Max(), shown));
    }
    return cards;
}

// In the player's hand, what can be paid for is marked as ready.
std::vector<std::string> Describe(const std::vector<duel::Card>& row, int energyToSpend = -1) {
    // With 3 to spend, a card that costs 3 is marked ready and one that costs 4 is left as it is.
    // The default of -1 is below any cost from 0 up, so it adds no mark.
    std::vector<std::string> cards;
    for (const duel::Card& card : row) {
        const duel::Keywords keywords =
            card.energy <= energyToSpend ? card.keywords.With(duel::Keyword::Ready) : card.keywords;
        std::vector<std::string> shown;
        for (const Mark& mark : marks) {
            if (keywords.Has(mark.keyword)) shown.emplace_back(support::EnumName(mark.keyword));
        }
        cards.push_back(
            Describe(card.number, card.spec->code, card.energy, card.damage, card.health, card.maxHealth, shown));
    }
    return cards;
}

// Both sides fill the same pattern, so the arguments must keep the same order in both functions.
// The client's minimum of a value stands against the server's locked or overloaded energy.
constexpr std::string_view heroPattern =
    "{} health {}, armor {}, energy {} less {}, next {} less {}, deck {}, ready {}";

std::vector<std::string> Describe(const Hero& hero) {
    return {fmt::format(heroPattern, hero.code, hero.health.Cur(), hero.armor.Cur(), hero.energy.Cur(),
                        hero.energy.Min(), hero.nextEnergy.Cur(), hero.nextEnergy.Min(), hero.remainedCards.Cur(),
                        hero.actionReady.Enabled())};
}

std::vector<std::string> Describe(const duel::Side& side) {
    return {fmt::format(heroPattern, side.HeroCode(), side.hero.health, side.hero.armor, side.energy, side.locked,
                        side.NextEnergy(), side.overload, side.deck.size(), side.hero.Has(duel::Keyword::Ready))};
}

// Sorts as text, so card 10 comes before card 3. That does no harm, as both sides are sorted
// alike.
std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::ranges::sort(texts);
    return texts;
}

// The reference points into the world, so it is used only inside server_.Do; what must outlast the
// call is returned by value.
const standin::Match& MatchOf(standin::World& world, standin::AccountId account) {
    const standin::Match* match = world.Get<standin::Duels>().MatchOf(account);
    if (!match) throw Robot::Failure("The server has no match for the player");
    return *match;
}

}  // namespace

void Duellist::Arrange(std::function<void(standin::MatchSetup&, standin::Contestant&, standin::Contestant&)> adjust) {
    server_.Do([&](standin::World& world) {
        // The inner function runs when the next match is set up, after Arrange has returned, so it
        // holds copies of the callback and the account and no references to locals.
        world.Get<standin::Duels>().AdjustNext([adjust, player = account_](standin::MatchSetup& setup) {
            const duel::Seat seat = setup.contestants[0].account == player ? 0 : 1;
            // Both contestants are references into setup.contestants. A callback that rearranges
            // that list must copy them first, since a reference stays with the place in the list
            // and not with the person.
            adjust(setup, setup.contestants[seat], setup.contestants[duel::Other(seat)]);
        });
    });
}

void Duellist::ArrangeQuickEnd(bool playerWins) {
    Arrange([playerWins](standin::MatchSetup& setup, standin::Contestant& own, standin::Contestant& opponent) {
        setup.showVersus = setup.swap = false;
        setup.botDelaySeconds = 0;
        // The player has the first turn whoever is to win. Seats are told apart by address, as
        // Arrange passes elements of this very list.
        setup.first = &own == &setup.contestants[0] ? 0 : 1;
        if (opponent.botSkill) opponent.botSkill = duel::fullSkill;
        duel::SideSetup& winner = (playerWins ? own : opponent).side;
        duel::SideSetup& loser = (playerWins ? opponent : own).side;
        winner.desk = {"G012"};
        // Replaces the whole side and keeps only the hero: one card in hand, 1 health and no
        // draws. The desk given to the winner just above is untouched.
        loser = {.hero = loser.hero, .hand = {{"G013"}}, .health = 1, .draws = false};
    });
}

duel::Board Duellist::TrueBoard() const {
    return server_.Do([&](standin::World& world) { return MatchOf(world, account_).Board(); });
}

duel::Seat Duellist::Seat() const {
    return server_.Do([&](standin::World& world) { return MatchOf(world, account_).SeatOf(account_); });
}

// Empty when the client shows what the server holds. The desks are compared in order, the hands
// without regard to it.
std::vector<std::string> Duellist::Differences() const {
    const duel::Board truth = TrueBoard();
    const Board& board = *Board::Instance();
    std::vector<std::string> differences;
    const auto compare = [&](std::string what, const std::vector<std::string>& shown,
                             const std::vector<std::string>& real) {
        if (shown != real)
            differences.push_back(fmt::format("{} shows\n    {}\nand should show\n    {}", what, fmt::join(shown, "; "),
                                              fmt::join(real, "; ")));
    };

    size_t cardCount = 0;
    for (const CompetSide side : {CompetSide::Own, CompetSide::Opp}) {
        const bool isOwn = side == CompetSide::Own;
        // The server counts by seat and the client by own and opponent, so a player in seat 1 has
        // sides[1] as the own side.
        const duel::Side& real = truth.sides[isOwn ? Seat() : duel::Other(Seat())];
        const std::string whose = isOwn ? "The own " : "The opponent's ";
        compare(whose + "hero", Describe(*board.HeroOf(side)), Describe(real));
        compare(whose + "desk", Describe(*board.DeskOf(side), side), Describe(real.desk));
        compare(whose + "hand", Sorted(Describe(*board.HandOf(side), side)),
                Sorted(Describe(real.hand, isOwn ? real.Available() : -1)));
        cardCount += real.hand.size() + real.desk.size();
    }
    constexpr std::string_view whole = "{} cards, round {}, own turn {}";
    // Heroes are not counted. With hands of 3 and 4 and desks of 1 and 2 the client must hold 10
    // cards, which also catches a leftover card that lies in none of the rows compared above.
    compare("The board", {fmt::format(whole, board.cards.size(), Network::RoundNumber.Get(), board.IsPlayerTurn())},
            {fmt::format(whole, cardCount, truth.round, truth.IsTurnOf(Seat()))});
    return differences;
}

// The transport repeats a request by the real clock, so game time counts only while it is not waiting.
void Duellist::WaitUntil(const std::function<bool()>& condition, const std::function<std::string()>& describe) {
    // Game time has this limit and real time the one below, so a request that is never answered
    // still ends the wait. The condition is tested before the first step, and then once a frame,
    // so it may do work of its own.
    constexpr float longestPlayback = 180;
    const auto deadline = std::chrono::steady_clock::now() + 300s;
    for (float waited = 0; !condition(); Frames::Step()) {
        if (waited > longestPlayback || std::chrono::steady_clock::now() > deadline) throw Robot::Failure(describe());
        if (GameClient::AwaitsAnswer()) {
            std::this_thread::sleep_for(2ms);
        } else {
            waited += Frames::duration;
        }
    }
}

void Duellist::ClosePopup() {
    const auto gui = GUIManager::Instance();
    const auto popup = gui ? gui->CurrentPopup() : nullptr;
    // The versus screen is left to go by itself, and nothing is pressed behind the curtain.
    // WaitForTurn calls this again in the next frame, so a popup passed over now is met again.
    if (!popup || popup.As<Popup_VersusScreen>() || !Game::Door().IsOpen()) return;
    if (!popup.As<Popup_FirstArrangement>()) return robot_.Back();
    // Going back would also settle the opening hand, but Confirm is pressed here as a player
    // would. While something covers the button, nothing happens in this frame.
    if (robot_.Obstacle("Popup_FirstArrangement/Confirm").empty()) {
        Send(ProcessCode::UnWantedCard, [&] { robot_.Press("Popup_FirstArrangement/Confirm"); });
    }
}

// Returns the game seconds in which Confirm could be pressed, not the whole time the popup was up.
// If the server already has such a request on record, the result is 0.
float Duellist::WatchTheSwapRunOut() {
    robot_.WaitFor("Popup_FirstArrangement");
    float pressable = 0;
    const auto isSent = [&] {
        if (!server_.Requests(ProcessCode::UnWantedCard).empty()) return true;
        if (robot_.Obstacle("Popup_FirstArrangement/Confirm").empty()) pressable += Frames::duration;
        return false;
    };
    WaitUntil(isSent, [] { return std::string("The opening hand was never sent"); });
    return pressable;
}

bool Duellist::WaitForTurn() {
    // The last frame of a lost link may still be on its way, so a difference counts only when it stays.
    constexpr int framesToCatchUp = 60;
    // Counted over the whole call and not reset by a frame without rest; the 61st frame at rest
    // that still differs fails the wait.
    int framesAstray = 0;
    const auto isReady = [&] {
        // Comes before ClosePopup, so nothing that lies over the result page is closed.
        if (IsShowing<GUI_WinLoss>()) return true;
        ClosePopup();
        if (!IsAtRestInOwnTurn()) return false;
        const auto differences = Differences();
        if (differences.empty()) return true;
        if (++framesAstray > framesToCatchUp) throw Robot::Failure(fmt::format("{}", fmt::join(differences, "\n")));
        std::this_thread::sleep_for(5ms);
        return false;
    };
    WaitUntil(isReady, [] {
        const auto board = Board::Instance();
        if (!board) return std::string("No battle began");
        const auto page = Base::guiManager().CurrentPage();
        return fmt::format("The board does not come to rest: turn {}, waiting {}, {} commands, paused {}, page {}",
                           support::EnumName(board->CurTurn()), board->waitForRespond,
                           CommandManager::Instance()->Count(), CommandManager::Instance()->stopUpdate,
                           page ? page->TypeName() : "none");
    });
    // True means that the player can move, false that the duel is over and its result is showing.
    return !IsShowing<GUI_WinLoss>();
}

// Only looks: unlike WaitForTurn it closes no popup and does not compare the boards.
bool Duellist::CanMove() {
    return IsAtRestInOwnTurn();
}

// The move is chosen from the server's duel but played on the client's board, so it fits only
// while the two agree, as they do after WaitForTurn.
Duellist::Move Duellist::ChooseMove() {
    return server_.Do([&](standin::World& world) {
        const standin::Match& match = MatchOf(world, account_);
        Move move = duel::BotMove(match.Duel(), random_);
        const auto& desk = match.Board().sides[match.SeatOf(account_)].desk;
        // A desk of 2 cards has 3 places for a new one: before, between and after them.
        if (move.kind == Kind::Place) move.slot = random_.Next(static_cast<int>(desk.size()) + 1);
        return move;
    });
}

// Only the left edge of a card in a full hand is uncovered.
Vec2 Duellist::PointOn(int number) {
    // The number may also be a hero's. The cast to Card then gives null and the hero's own
    // position is used.
    const auto item = Board::Instance()->GetCardById(number);
    const auto card = item.As<Card>();
    return OnScreen(item->transform().Position() + (card && card->IsInHand() ? Vec3(-0.45f, 0.3f, 0) : Vec3(0)));
}

void Duellist::Carry(const Move& move) {
    const BoardSlot& desk = *Board::Instance()->ownDesk;
    // A gap opens at the place whose middle the finger has passed.
    const float place = static_cast<float>(move.slot) - static_cast<float>(desk.Cards().size()) / 2 + 0.5f;
    // With 2 cards on the desk, slots 0, 1 and 2 lie -0.5, 0.5 and 1.5 widths from its middle. The
    // size is made a float first, so 3 cards halve to 1.5. Magic goes to the middle, even if it
    // will ask for a target.
    const Vec3 overDesk = desk.transform().TransformPoint({move.kind == Kind::Place ? place * desk.width : 0, 0, 0});
    const Vec2 goal = move.kind == Kind::Attack ? PointOn(move.target) : OnScreen(overDesk);
    robot_.PutDown(PointOn(move.card));
    robot_.MoveTo(goal, dragSeconds);
    // Gives the board some frames to follow the finger, which stays down: the caller decides when
    // to lift it.
    Frames::Step(4);
}

// The code only tells the hooks which request the touch should cause; it is not checked here. The
// second hook runs right after the touch, without waiting for an answer.
void Duellist::Send(ProcessCode code, const std::function<void()>& touch) {
    if (beforeRequest) beforeRequest(code);
    touch();
    if (afterRequest) afterRequest(code);
}

void Duellist::Play(const Move& move) {
    if (move.kind == Kind::EndTurn) {
        // The button is found before Send, so that the first hook runs just ahead of the press and
        // not before a search for the button.
        const Vec2 button = robot_.Reach("EndTurn");
        return Send(ProcessCode::TurnEnded, [&] { robot_.PressAt(button); });
    }
    const auto hero = Board::Instance()->ownHero;
    if (move.card == hero->ingameId) {
        const Vec2 button = robot_.Reach(hero->ability);
        Send(ProcessCode::UseMagic, [&] { robot_.PressAt(button); });
    } else {
        Carry(move);
        using enum ProcessCode;
        // An attack names its target by where the finger lifts, so this one request is enough.
        // Placing and magic send the card first and the target later.
        Send(move.kind == Kind::Attack  ? Attack
             : move.kind == Kind::Place ? PlaceCardOnTheGround
                                        : UseMagic,
             [&] { robot_.Lift(); });
    }
    if (move.kind != Kind::Attack && move.target != 0) ChooseTarget(move);
}

// The page does not come if the move was lost or refused.
void Duellist::ChooseTarget(const Move& move) {
    // A lost or refused move ends at rest in the own turn, and a finished duel brings no target
    // page either, so both end the wait as well.
    const auto isAnswered = [] { return IsShowing<GUI_SelectTarget>() || IsAtRestInOwnTurn() || Game::IsFinishing(); };
    WaitUntil(isAnswered, [] { return "No target is asked for"; });
    Frames::StepSeconds(0.6f);
    if (!IsShowing<GUI_SelectTarget>()) return;
    Send(move.kind == Kind::Place ? ProcessCode::PlaceCardOnTheGroundWithTarget : ProcessCode::UseMagicWithTarget,
         [&] { robot_.PressAt(PointOn(move.target)); });
    Frames::Step(4);
}

void Duellist::PlayToTheEnd() {
    constexpr int mostMoves = 400;
    // An end of turn counts as a move too. The limit turns a duel in which nothing gets through
    // into a failure and not an endless loop.
    for (int moves = 0; WaitForTurn(); ++moves) {
        if (moves > mostMoves) throw Robot::Failure("The duel does not end; moves may not be getting through");
        Play(ChooseMove());
    }
}

void Duellist::Surrender() {
    // The surrender button can be used only in the player's own turn. These presses do not go
    // through Send, so the request hooks are not called.
    WaitForTurn();
    robot_.Press("GUI_InGame/Settings");
    robot_.Press("Popup_Settings/Surrender");
    robot_.Press("Popup_ConfirmBox/Ok");
    if (WaitForTurn()) throw Robot::Failure("The duel goes on after the surrender");
}

}  // namespace tests
