/*
 * Puts the chosen ground below the selector's item and answers touches on it. The choice lives in
 * a stored number that SetCurrentId writes and the selector polls in each frame, so the two need
 * not know each other. The ground itself registers with the board at its start, which is how the
 * board reaches it.
 */
#include "battle/presentation/scenery/BoardBackground.h"

#include "app/content/HeroManager.h"
#include "app/helpers/Stored.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/gestures/GestureManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Assets.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {
namespace {

const Stored<int> chosenGround{"BoardBackground.CurrentId"};

}  // namespace

DESCRIBE_COMPONENT(BoardBackground, Base) {
    FIELDS(touchParticle, putCardOnDesk);
}

DESCRIBE_COMPONENT(BoardBackgroundSelector, Component) {
    FIELDS(protoformPath);
}

DESCRIBE_COMPONENT(BoardLogo, Base) {}

void BoardBackground::OnStart() {
    if (const auto board = Board::Instance()) board->background = this;
}

// A tap on the interface, such as a popup over the table, is not the ground's.
void BoardBackground::Touched() {
    if (gesture()->currentType != GestureType::TAP || guiManager().PointIsOverUI()) return;
    // A card under the finger takes the tap, so the ground shows its particle only where no card
    // was hit.
    if (Board::Instance()->PickCardByRay().card) return;
    if (const auto hit = Board::PickBoardRay().hit) Instantiate(touchParticle)->transform().SetPosition(hit->point);
}

void BoardBackground::PutCardOnGround(Vec3 position) {
    Instantiate(putCardOnDesk)->transform().SetPosition(position);
}

int BoardBackgroundSelector::CurrentId() {
    return chosenGround.Get();
}

void BoardBackgroundSelector::SetCurrentId(int id) {
    chosenGround.Set(id);
}

// Numbers wrap around at BackCount, so 8 loads the template that ends in 2. The new ground is
// loaded before the old one is destroyed, so a failed load leaves the old one standing.
void BoardBackgroundSelector::SetBackground(int id) {
    const auto ground = Assets::LoadTemplate(protoformPath + std::to_string(id % BackCount));
    if (!ground) return;
    for (const auto old : sceneItem().Children()) Destroy(old);
    Instantiate(ground, sceneItem());
}

void BoardBackgroundSelector::OnStart() {
    currId = CurrentId();
    SetBackground(currId);
    if (sceneItem().ChildCount() == 0) SetBackground(0);  // A battle is never fought over nothing.
}

void BoardBackgroundSelector::OnFrame() {
    const int id = CurrentId();
    // The number is remembered even if its ground fails to load, so a bad one is tried once and
    // not in every frame.
    if (std::exchange(currId, id) != id) SetBackground(id);
}

void BoardLogo::OnStart() {
    const auto& symbols = HeroManager::CurrentImagesModel().heroSymbol;
    const auto hero = static_cast<size_t>(game().player.CurrentHero());
    // A hero without a symbol keeps the texture from the template. A negative number would turn
    // into a huge index and fail this test too.
    if (hero < symbols.size()) GetComponent<Renderer>()->SetMainTexture(symbols[hero]->texture);
}

}  // namespace Lumo::Tarvelund
