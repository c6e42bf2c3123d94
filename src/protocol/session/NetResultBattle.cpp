// What the dispatcher makes of a battle's messages: commands, in the order of the events.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "app/helpers/CustomDebug.h"
#include "app/hints/Popup_Help.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/board/HeroAbility.h"
#include "battle/commands/CardCommands.h"
#include "battle/commands/CombatCommands.h"
#include "battle/commands/CommandManager.h"
#include "battle/commands/Command_Effect.h"
#include "battle/commands/MatchCommands.h"
#include "battle/commands/PacingCommands.h"
#include "battle/commands/TurnCommands.h"
#include "battle/gestures/GestureManager.h"
#include "battle/presentation/scenery/BoardBackground.h"
#include "battle/presentation/values/VisualParam_Type.h"
#include "battle/screens/result/GUI_Rewards.h"
#include "bridge/glue/AnalyticsManager.h"
#include "meta/shop/ShopItemManager.h"
#include "protocol/session/NetResultParser.h"
#include "social/ticket/TicketLeagueManager.h"
#include "support/FormatError.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using support::ParseInt;
using support::ToInt;
using Rewards = GUI_Rewards::Rewards;
using enum Action;

constexpr CompetSide Own = CompetSide::Own;
constexpr CompetSide Opp = CompetSide::Opp;

template <class T, class... Arguments>
void Queue(Arguments&&... arguments) {
    CommandManager::Queue<T>(std::forward<Arguments>(arguments)...);
}

// These throw for an event whose value is not what its kind calls for, which drops the rest of the message.

const std::string& TextOf(const GameAction& event) {
    return std::get<std::string>(event.Value);
}

int ReadNumber(const GameAction& event, int index, int length) {
    return ParseInt(support::Substring(TextOf(event), index, length));
}

std::string ReadString(const GameAction& event, int index) {
    return std::string(support::Substring(TextOf(event), index));
}

// An event that sets one value. A card's begins with the card's number; a hero's is only the value.
struct ParamEvent {
    Action action;
    const char* param;
    std::optional<int> hero;
};

constexpr ParamEvent paramEvents[]{
    {DecreaseCardDamage, "damage"},
    {IncreaseCardDamage, "damage"},
    {SetDamage, "damage"},
    {DecreaseCardHelath, "health"},
    {IncreaseCardHealth, "health"},
    {SetHealth, "health"},
    {DecreaseCardMaxHealth, "maxHealth"},
    {IncreaseCardMaxHealth, "maxHealth"},
    {SetMaxHealth, "maxHealth"},
    {DecreaseCardEnergy, "energy"},
    {IncreaseCardEnegry, "energy"},
    {AddArmor, "armor"},
    {DecreaseArmor, "armor"},
    {DecreaseCommanderEnergy, "energy", Board::ownHeroId},
    {IncreaseCommanderEnergy, "energy", Board::ownHeroId},
    {OpponentDecreaseEnergy, "energy", Board::oppHeroId},
    {OpponentIncreaseEnegry, "energy", Board::oppHeroId},
    {SetOverLoad, "overload", Board::ownHeroId},
    {OpponentSetOverLoad, "overload", Board::oppHeroId},
    {SetAccumulatedEnergy, "overlock", Board::ownHeroId},
    {OpponentSetAccumulatedEnergy, "overlock", Board::oppHeroId},
    {SetNextTurnEnergy, "nextEnergy", Board::ownHeroId},
    {OpponentSetNextTurnEnergy, "nextEnergy", Board::oppHeroId},
};

constexpr Action markEvents[]{Disable,      Freeze,       GiveDefender,      LossHidden, GiveCounterStrike,
                              GiveCharge,   Freezed,      LossCounterStrike, UnFreezed,  GiveHidden,
                              LossDefender, GiveWindFury, GivePoison,        GiveEnable};

void ProcessValueEvent(const GameAction& event) {
    if (std::ranges::find(markEvents, event.Action) != std::end(markEvents))
        return Queue<Command_Buff>(ReadNumber(event, 0, 2), event);
    const auto known = std::ranges::find(paramEvents, event.Action, &ParamEvent::action);
    if (known == std::end(paramEvents)) return;
    if (known->hero) return Queue<Command_SetCardParam>(*known->hero, known->param, TextOf(event));
    Queue<Command_SetCardParam>(ReadNumber(event, 0, 2), known->param, ReadString(event, 2));
}

// An event whose value its kind cannot read costs only itself, as one that the parser could not read does. The events
// after it stand on their own (each names the cards it is about), and the end of the match above all must be reached.
void LeaveOut(const GameAction& event, const std::exception& failure) {
    support::Log::Error(fmt::format("The battle event {} cannot be read ({}), and is left out",
                                    static_cast<int>(event.Action), failure.what()));
}

void QueueAttack(int attacker, int target) {
    if (Command_Attack::IsOppenentSide(attacker)) Queue<Command_Delay>();
    Queue<Command_Attack>(attacker, target);
}

void QueueEffect(const EffectDescription& effect) {
    if (!Base::game().settings.PlayEffects()) return;
    std::vector<int> targets;
    targets.reserve(effect.TargetCardNumbers.size());
    for (const std::string& target : effect.TargetCardNumbers) targets.push_back(ParseInt(target));
    Queue<Command_Effect>(ParseInt(effect.CardNumber), std::move(targets), ParseInt(effect.EffectId));
}

void QueueConquest(const OnTheGroundCardSpec& card) {
    const int number = ToInt(card.CardNumber, ToInt(card.Number));
    if (number < 1) return support::Log::Info("Can't get card number from ConquestCard object");
    Queue<Command_Conquest>(number, ParseInt(card.Position));
}

void QueueTheft(const StealedCardStatus& stolen, CompetSide thief) {
    Queue<Command_StealCard>(stolen.OldCardNumber);
    Queue<Command_CreateCard>(stolen.NewCardStatus, thief);
}

void QueueTurn(bool isOwn) {
    if (const auto gestures = GestureManager::Instance(); gestures && isOwn) gestures->ReleaseAllTouchs();
    Queue<Command_ChangeTurn>(isOwn ? Own : Opp);
}

// Whether the message in hand repeats an end that was taken already. What comes with that end (its rewards, the hero
// it unlocks, the levels gained) was taken with it.
bool repeatsAnEnd = false;
// The board with which the end in hand waits, while its match is not on the screen yet. What comes with that end
// waits there too.
Command_WaitForBoard* heldWith = nullptr;

// What the end makes of the match once it is taken: the match is finishing, its rewards are those that follow, and its
// board plays back as over.
void TakeTheEnd(std::optional<CompetSide> winner) {
    Base::game().player.winLastMatch = winner == Own;
    Base::game().player.lossLastMatch = winner == Opp;
    Base::guiManager().ClosePopup(true);
    CommandManager::Instance()->stopUpdate = false;
    Rewards::Reset();
    if (winner) TicketLeagueManager::Helper::UpdateWinLoseAndRank(winner == Own);
    Command_GameFinished::TakeEnd(winner == Own);
    if (const auto board = Board::Instance()) board->ShowTheEnd();
}

// An end belongs to the match of the last board that came before it. When no board of that match has been laid yet,
// as when a tournament's next round begins and ends on the server while the client still shows the last result, the
// end waits with that board, and is taken once the board is on the screen. Without a winner, the match has timed out.
// The server repeats an end that may have been missed, and the client takes only the first for each match, also once
// the player has left its result.
void FinishGame(std::optional<CompetSide> winner) {
    repeatsAnEnd = true;
    if (Command_WaitForBoard* board = Command_WaitForBoard::AwaitingItsMatch()) {
        repeatsAnEnd = false;
        heldWith = board;
        Game::HoldEnd();
        board->Hold(
            [winner] {
                Game::TakeHeldEnd();
                TakeTheEnd(winner);
            },
            true);
    } else {
        if (Game::IsFinishing()) return CustomDebug::LogWarning("Game.isFinishing is TRUE!");
        if (!Game::TakeEnd()) return CustomDebug::LogWarning("The end of a match that has ended already is dropped");
        repeatsAnEnd = false;
        TakeTheEnd(winner);
    }
    if (winner) Queue<Command_Surrendered>(winner == Own);
    Queue<Command_GameFinished>();
}

// What comes with an end follows it: dropped with a repeat, and held with one that waits for its board. What comes
// after a board that waits for its match, and before the end, waits there as well.
void WithTheEnd(std::function<void()> take) {
    if (repeatsAnEnd) return;
    Command_WaitForBoard* board = heldWith ? heldWith : Command_WaitForBoard::AwaitingItsMatch();
    board ? board->Hold(std::move(take)) : take();
}

// What the server says of the match that follows a board belongs to that board's match: it waits with a board that
// waits for its match, as what comes with an end does, and is taken at once otherwise.
void WithItsMatch(std::function<void()> take) {
    Command_WaitForBoard* board = heldWith ? heldWith : Command_WaitForBoard::AwaitingItsMatch();
    board ? board->Hold(std::move(take)) : take();
}

void SendLevelUpAnalyticEvent(int level) {
    ShopItemManager::RequestPackagesFromServer(false);
    AnalyticsManager::Player::SendLevelUpEvent(level);
}

void ProcessLevelup(const LevelupStatus& levels) {
    for (int level = levels.PreviousLevel; level < levels.CurrentLevel; ++level) SendLevelUpAnalyticEvent(level + 1);
}

Profile ProfileOf(const std::optional<FirstArrangementOpponentDesc>& opponent) {
    Profile profile;
    if (!opponent) return profile;
    profile.Xp = opponent->Xp;
    profile.PeriodicLeagueNumber = opponent->League;
    profile.PeriodicSubLeagueNumber = opponent->SubLeague;
    return profile;
}

// The kind of match, its switches, its ground, the bot's pace, and both players as the board's match has them.
void TakeUpTheSetup(const GeneralBoardState& setup) {
    Game::matchType = setup.matchType;
    Game::gameModeType = setup.gameMode;
    HeroAbility::Disbaled = !setup.ShowAbility;
    VisualParam_Type::ShowEnergyIndicator = setup.ShowEnergy;
    BoardBackgroundSelector::SetCurrentId(setup.GroundNumber);
    Command_Delay::MaxDelay = setup.BotDelayInSeconds;
    Command_BoardState::UpdatePlayers(setup);
    Base::game().opponent.UpdateProfile(ProfileOf(setup.FirstOppDesc));
}

}  // namespace

void NetResultParser::ProcessAction(const GameAction& event) {
    const GameActionValue& value = event.Value;
    const auto card = [&] { return ReadNumber(event, 0, 2); };
    const auto secondCard = [&] { return ReadNumber(event, 2, 2); };
    using std::get;

    switch (event.Action) {
        // Cards.
        case CreateCard: return Queue<Command_CreateCard>(get<CardStatus>(value), Own);
        case OpponentCreateCard: return Queue<Command_CreateCard>(get<CardStatus>(value), Opp);
        case SummonCard:
        case SummonCardFromOpponentCard: return Queue<Command_SummonCard>(get<OnTheGroundCardStatus>(value), Own);
        case OpponentSummonCard:
        case OpponentSummonCardFromMyCard: return Queue<Command_SummonCard>(get<OnTheGroundCardStatus>(value), Opp);
        case OpponentPlacedCard: Queue<Command_Delay>(); [[fallthrough]];
        case PlaceCard: return Queue<Command_PlaceCard>(get<OnTheGroundCardSpec>(value));
        case BackToHand: return Queue<Command_BackToHand>(card());
        case ConquestCard:
        case OpponentConquestCard: return QueueConquest(get<OnTheGroundCardSpec>(value));
        case CopyCard: return Queue<Command_CopyCard>(secondCard(), card());
        case SetCard: return Queue<Command_SetCard>(get<SetCardObject>(value));
        case StealCard: return QueueTheft(get<StealedCardStatus>(value), Own);
        case StealCardOppenent: return QueueTheft(get<StealedCardStatus>(value), Opp);
        case ShowEnemyCard: return Queue<Command_ShowEnemyCards>(TextOf(event));
        case ReplaceHero:
        case OpponentReplaceHero: return Queue<Command_ReplaceHero>(card());
        case DecreaseOwnDeckCount: return Queue<Command_DeckCount>(Own);
        case DecreaseOppDeckCount: return Queue<Command_DeckCount>(Opp);

        // Combat.
        case AttackCard: return QueueAttack(card(), secondCard());
        case Destroy: return Queue<Command_DestroyCard>(card(), "Strike");
        case Ability: return QueueEffect(get<EffectDescription>(value));
        case UseMagic:
        case OpponentUseMagic:
            if (const auto number = support::TryParse<int>(TextOf(event))) Queue<Command_UseMagic>(*number);
            return;
        case UseAbility: return Queue<Command_UseHeroAbility>(Own);
        case OpponentUseAbility: return Queue<Command_UseHeroAbility>(Opp);
        case CanAttackOnThisTurn:
            return Queue<Command_Buff>(ParseInt(get<std::vector<std::string>>(value).at(0)), event);

        // Turns, and what the player is told.
        case BeginTurn: return Queue<Command_BeginTurn>(ToInt(TextOf(event)));
        case Turn: return QueueTurn(TextOf(event) == "0");
        case Round: return Queue<Command_ChangeRound>(ParseInt(TextOf(event)));
        case TurnTimeRound: return Queue<Command_TurnTimeRound>(get<GameClient::TurnTimeRound>(value));
        case NoCardRemains: return Queue<Command_ShowMessageBox>(102713, 400, 150);
        case CardsLimitInHand: return Queue<Command_ShowMessageBox>(102714, 400, 150);
        case CommanderWillBeHittedNextTurn: return Queue<Command_ShowMessageBox>(102715, 400, 150);
        case ResetHighLights:
        case SetHighLight:
        case SetTurnHighLight: return Queue<Command_HighLight>(event.Action, TextOf(event));

        // The match and its end.
        case MatchType: return WithItsMatch([type = get<GameClient::MatchType>(value)] { Game::matchType = type; });
        case GameFinished: return FinishGame(TextOf(event) == "0" ? Own : Opp);
        case TimeOut: return FinishGame(std::nullopt);
        case VictoryReward:
        case LoseReward:
            return WithTheEnd([rewards = get<std::vector<RewardData>>(value)] { Rewards::SetRewardArray(rewards); });
        case PayStoneForRestoreScore:
            return WithTheEnd([price = ToInt(TextOf(event))] { Rewards::scoreArmor = price; });
        case UnlockHero:
            return WithTheEnd([hero = static_cast<int>(get<HeroType>(value))] { UIHelpHeroInfo::heroIndex = hero; });
        case Levelup: return WithTheEnd([levels = get<LevelupStatus>(value)] { ProcessLevelup(levels); });

        default: return ProcessValueEvent(event);
    }
}

// An event whose value its kind cannot read is a fault of the whole message: the events after it are dropped, and
// those before it stay queued. The fault ends here, not at the engine's edge.
// Battle events that come while the client neither has a board nor waits for one belong to a match under way whose
// board went astray, as one that a tournament pushes for its next round can. That board is due: it is asked for behind
// the curtain, as a resumed match's is, and that wait has its bound. An end asks for nothing: it repeats one that was
// taken, or brings its result by itself.
namespace {

void AskForABoardThatWentAstray(const std::vector<GameAction>& events) {
    if (Board::Instance() || !Game::IsInMenu() || Game::AwaitsBoard()) return;
    if (const auto queue = CommandManager::Instance(); queue && queue->Holds<Command_WaitForBoard>()) return;
    const auto isEnd = [](const GameAction& event) { return event.Action == GameFinished || event.Action == TimeOut; };
    if (events.empty() || std::ranges::any_of(events, isEnd)) return;
    support::Log::Warning("[Parser] Battle events came without their board, which is asked for");
    Game::LoadGame(true);
}

}  // namespace

void NetResultParser::ProcessLastEvent(const ParseResult& data) {
    const auto* events = data.Value<std::vector<GameAction>>();
    if (!events) return;
    AskForABoardThatWentAstray(*events);
    repeatsAnEnd = false;
    heldWith = nullptr;
    const struct Forget {
        ~Forget() { heldWith = nullptr; }
    } forget;
    for (const GameAction& event : *events) {
        try {
            ProcessAction(event);
        } catch (const support::FormatError& failure) {
            LeaveOut(event, failure);
        } catch (const std::bad_variant_access& failure) {
            LeaveOut(event, failure);
        } catch (const std::out_of_range& failure) {
            LeaveOut(event, failure);
        }
    }
}

void NetResultParser::ProcessTargetList(const ParseResult& data) {
    if (const auto* numbers = data.Value<std::vector<std::string>>()) Queue<Command_SelectTarget>(*numbers);
}

void NetResultParser::ProcessGeneralBoardArrangement(const ParseResult& data) {
    const auto* setup = data.Value<GeneralBoardState>();
    if (!setup) return support::Log::Error("GeneralBoardArrangement.ObjectValue is null!");
    if (!setup->State) return support::Log::Error("GeneralBoardState.State is null!");

    // The setup is that of the board's match. A board that comes while the last result is up, or behind the board of
    // a match that is not on the screen yet, takes its setup up once it is laid: until then, the result that shows
    // and the way back from it are those of their own match.
    const auto takeUp = [setup = *setup] { TakeUpTheSetup(setup); };
    const bool waits = Command_WaitForBoard::ComesBeforeItsMatch();
    if (!waits) takeUp();
    Game::ExpectMatch();

    Queue<Command_WaitForBoard>(*setup, waits ? std::function<void()>(takeUp) : nullptr);
    Queue<Command_ShowVersus>(*setup);
    Queue<Command_FirstArrange>(setup->ShowUnwanted, *setup);
    Queue<Command_BeginGame>();
}

}  // namespace Lumo::Tarvelund
