#include "battle/screens/hud/TurnSystem.h"

#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "battle/board/Board.h"
#include "battle/screens/hud/GUI_InGame.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "protocol/session/NetResultParser.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {
namespace {

// Degrees per frame, for each unit that the slider has still to go.
constexpr std::array gearRatios{0.0055f, -0.0077f};

}  // namespace

DESCRIBE_COMPONENT(TurnSystem, Base) {
    FIELDS(alertTimeRange, turnButton, sliderImage, signImage, blinkingTurnColor, playerTurnColor, opponentTurnColor,
           gears, playerCaption, opponentCaption);
    OPERATIONS(OnTurnButton);
}

DESCRIBE_COMPONENT(TurnClock, Component) {
    FIELDS(seconds, ring, idle, calmColor, alertColor);
}

DESCRIBE_COMPONENT(TurnSign, Base) {
    FIELDS(content, duration);
}

int TurnSystem::PlayTime() {
    return PlayTimeEnabled ? GetRemainedSecounds(sourceTime, playerTime) : Unlimited;
}

void TurnSystem::SetPlayTime(int seconds, bool turnGoesOn) {
    sourceTime = support::DateTime::Now();
    playerTime = PlayTimeEnabled ? seconds : Unlimited;
    if (!turnGoesOn || playerTime > fullTime) fullTime = playerTime;
}

void TurnSystem::OnTurnButton() {
    if (guiManager().CurrentPage<GUI_InGame>()) GUI_InGame::TurnEnded("");
}

// A match whose end is taken is nobody's turn, whatever its playback says: the sign is dark, the button cannot be
// pressed, and the clock has run out for good and asks for nothing.
void TurnSystem::OnFrame() {
    const bool isOver = Board::IsOver();
    const CompetSide turn = isOver ? CompetSide::None : Board::Instance()->CurTurn();
    if (turn == CompetSide::Own) {
        ShowPlayerTurn();
    } else {
        const bool isOpponents = turn == CompetSide::Opp;
        SetAlertSound(false);
        currColor = isOpponents ? opponentTurnColor : currColor.WithAlpha(isOver ? 0 : 1);
        turnButton_dest = isOpponents ? turnButton->LocalRect().Max().y : turnButton->LocalRect().Center().y;
    }
    signImage->color = currColor;
    turnButton->GetComponent<Button>()->interactable = turn == CompetSide::Own;
    playerCaption->SetActive(turn != CompetSide::Opp);
    opponentCaption->SetActive(turn == CompetSide::Opp);
    MoveSlider();
}

void TurnSystem::ShowPlayerTurn() {
    const int left = PlayTime();
    const bool isAlert = left > 0 && static_cast<float>(left) < alertTimeRange;
    SetAlertSound(isAlert);
    // The board refuses while it waits for an answer, so this is asked again in each frame.
    if (left <= 0) return Board::Instance()->EndTurnAsTimeIsUp();

    const Rect& edges = turnButton->LocalRect();
    turnButton_dest = Lerp(edges.Max().y, edges.Min().y, static_cast<float>(left) / alertTimeRange);
    const bool callsForPress = forceHighLight == -1 ? Board::Instance()->NoPlayerMove() : ForceHighLight();
    currColor = isAlert || callsForPress ? Blinking() : playerTurnColor.WithAlpha(1);
}

Color TurnSystem::Blinking() const {
    return blinkingTurnColor.WithAlpha(0.5f + 0.5f * std::sin(8 * Time::Now()));
}

void TurnSystem::MoveSlider() {
    const float way = turnButton_dest - turnButton_curr;
    turnButton_curr += way * Time::Delta();
    TransformEM::SetAnchordPositionY(*sliderImage->rectTransform(), turnButton_curr);
    for (size_t i = 0; i < gears.size(); ++i) {
        Transform& gear = gears[i]->transform();
        gear.SetLocalEulerAngles(gear.LocalEulerAngles() + Vec3(0, 0, way * gearRatios[i]));
    }
}

void TurnSystem::SetAlertSound(bool on) {
    if (!on) {
        tickSoundPlayer = SoundManager::StopPlayer(tickSoundPlayer);
    } else if (!tickSoundPlayer) {
        tickSoundPlayer = SoundManager::PlaySound("TimeTick", 0, 0.5f);
    }
}

void TurnClock::OnFrame() {
    const auto duel = Board::Instance();
    const int full = TurnSystem::FullTime();
    const bool isRunning =
        TurnSystem::PlayTimeEnabled && Game::IsBegan() && !Board::IsOver() && full != TurnSystem::Unlimited;
    idle->SetActive(!isRunning);
    seconds->sceneItem().SetActive(isRunning);
    ring->sceneItem().SetActive(isRunning);
    if (!isRunning) return;

    const int whole = std::max(TurnSystem::PlayTime(), 0);
    // In the digits of the other numbers on the board, which keep theirs in both languages.
    if (std::exchange(shownSeconds_, whole) != whole) seconds->SetText(std::to_string(whole));
    const auto left = static_cast<float>(whole);
    ring->SetFillAmount(Lerp(ring->FillAmount(), InverseLerp(0, static_cast<float>(full), left), Time::Delta() * 6));
    ring->color = left < duel->turnSystem->alertTimeRange ? alertColor : calmColor;
}

Ref<TurnSign> TurnSign::Instance() {
    return Scene::Single<TurnSign>();
}

void TurnSign::DisplayContent() {
    // A lesson opens with its own words, and a move that it refuses hands the turn back without a new one beginning.
    const bool wasRefused = NetResultParser::LastMessage.ErrorType == Error::TrainingDisobedience;
    if (Game::IsTraining() && (Network::RoundNumber.Get() == 0 || wasRefused)) return;
    // A match whose end is taken is played back to its result, but nobody's turn begins in it.
    if (Board::IsOver()) return;

    DisableContent();  // So that it makes its entrance again.
    content->SetActive(true);
    CancelScheduled();
    Schedule("DisableContent", duration, [this] { DisableContent(); });
}

}  // namespace Lumo::Tarvelund
