/*
 * Turns touches on a hero's control into one of two results: the own hero's ability is used, or
 * the hero's ability is explained. OnFrame measures an unbroken hold and ends in DisplayHint.
 * UseAbility first checks the state of the match, then hands the own hero to the board or, when
 * energy is short, goes to PointMana. The static Disbaled stops both ways for all controls at
 * once, and SetAbilityImage hides the image by it.
 */
#include "battle/board/HeroAbility.h"

#include "app/content/HeroManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int abilityCost = 2;
constexpr float secondsToHint = 2;

}  // namespace

DESCRIBE_COMPONENT(HeroAbility, UIEventTrigger) {
    FIELDS(abilityImage, effect);
    OPERATIONS(UseAbility, DisplayHint);
}

bool HeroAbility::VerifyEnergy() {
    // Locked energy does not count: with 5 energy of which 4 are locked, 1 is available, and the
    // cost of 2 is not met.
    return Board::Instance()->ownHero->AvailableEnergy() >= abilityCost;
}

void HeroAbility::OnFrame() {
    if (Disbaled) return;
    // Lifting the pointer or sliding off the control drops the time gathered so far.
    holdTime = pointerDown && pointerEnter ? holdTime + Time::Delta() : 0;
    if (holdTime <= secondsToHint) return;
    holdTime = 0;
    DisplayHint();
}

void HeroAbility::DisplayHint() {
    if (Disbaled) return;
    const int type = static_cast<int>(HeroManager::GetHeroTypeFromCode(GetComponentInParent<Hero>()->code));
    if (!IsInRange(type, 1, 8)) return;
    if (const auto box = Popup_MessageBoxAutoHide::Show(103400 + type, 350, 100)) box->PlaceAtPointer();
}

void HeroAbility::UseAbility() {
    const auto board = Board::Instance();
    if (Disbaled || board->waitForRespond || board->IsOpponentTurn() || Game::IsFinishing() || !Board::IsInPlay())
        return;
    VerifyEnergy() ? board->UseMagic(*board->ownHero) : PointMana();
}

void HeroAbility::PointMana() {
    UINotificationBox::Show(102716);
    // Without this, taps at 0 and 2 seconds would let the first routine hide the pointer at 3, one
    // second into the second showing.
    pointing_.Stop();
    pointing_ = StartRoutine(ShowManaPointer());
}

Routine HeroAbility::ShowManaPointer() {
    const auto pointer = TransformEM::FindChildRecursive(sceneItem(), "ManaPointer");
    if (!pointer) co_return;
    pointer->SetActive(true);
    co_await Seconds(3);
    pointer->SetActive(false);
}

void HeroAbility::SetAbilityImage(int index) {
    if (!abilityImage) return;
    abilityImage->sceneItem().SetActive(!Disbaled);
    const auto& icons = HeroManager::CurrentImagesModel().heroAbility;
    if (!Disbaled && IsInRange(index, 0, static_cast<int>(icons.size()) - 1)) abilityImage->sprite = icons[index];
}

// Switched off first, so that it plays from its start each time.
void HeroAbility::DisplayEffect() {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { HeroAbility::Disbaled = false; });

}  // namespace

}  // namespace Lumo::Tarvelund
