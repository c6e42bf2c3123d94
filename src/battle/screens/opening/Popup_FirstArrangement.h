#pragma once

#include <span>

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct CardStatus;
}
class Card;

// Lays out the opening hand and lets the player mark cards to swap. The playback stands still from Setup until the
// popup closes, which it does when the server deals the new hand.
class Popup_FirstArrangement : public GUI_Popup {
public:
    // In the board's units.
    float cardWidth = 3;
    float listX = 1;
    float listY = 3;

    float maxTime = 15;
    float fireStartFrom = -10;
    float fireEndIn = 7;
    Ref<SceneItem> fireObject;  // Rises between those two heights as the time passes.
    Ref<SceneItem> firstPage;
    Ref<SceneItem> waitPage;
    Ref<SceneItem> unwantedVisual;  // The marker's template. Its own position is its offset from a card.

    // The cards are on the board already. Only the first call counts.
    void Setup(std::span<const CardStatus> oppCards, std::span<const CardStatus> playerCards);
    void ConfirmClicked();
    // From choosing to waiting, with the hand kept as it is, and from waiting to closed.
    void Back() override;
    // Closes it from either page, for a new hand has come.
    void Dismiss();

private:
    struct FAItem {
        Ref<Card> card;
        Ref<SceneItem> visual;
        bool selected = false;
    };

    void OnFrame() override;
    void OnDestroy() override { ClearAll(); }
    void RunTimer();
    void ReadMarks();
    void HandlePreview();
    void UpdatePosition(bool isEnding);
    // Sends the marked cards, none when nothing is marked, and waits for the new hand.
    void SendChoice(bool isUnprompted = false);
    void ShowWaitPage();
    void ClearAll();

    std::vector<FAItem> items;
    float currTime = 0;
    Ref<Card> previewCard;
    bool canStart = true;
};

}  // namespace Lumo::Tarvelund
