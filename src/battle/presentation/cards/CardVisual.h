#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

class Card;
struct Message;

// One of a card's two looks. A hidden look hears no messages, so it catches up whenever it is shown.
class CardVisual : public Base {
public:
    bool hasName = false;
    bool hasDesc = false;
    bool hasAttackSign = true;  // Whether it catches up on the marks; only without the other two.

private:
    void OnEnable() override;
    void ShowValues(const Card& card) const;
    void ShowTexts(const Card& card) const;
};

// Switches a card between its full face, its face on the desk, and its remains.
class CardVisualManager : public Component {
public:
    Ref<SceneItem> inHandVisual;
    Ref<SceneItem> OnDeskVisual;
    Ref<SceneItem> cardDeathProtoform;

    void HandleMessage(const Message& message);
    void Shrink() { Show(OnDeskVisual, inHandVisual); }
    void Expand() { Show(inHandVisual, OnDeskVisual); }
    void Death();
    // Turns a card in the opponent's hand face down.
    void CheckSide();

private:
    void OnCreate() override;
    void Show(Ref<SceneItem> shown, Ref<SceneItem> hidden);

    Ref<Card> card;
};

}  // namespace Lumo::Tarvelund
