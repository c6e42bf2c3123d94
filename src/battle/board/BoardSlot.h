#pragma once

#include <span>

#include "app/Base.h"
#include "battle/board/BoardEnums.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct CardStatus;
}
class Card;

// A hand or a desk. It keeps its cards in order, tells each where it belongs, and opens a gap under a dragged card.
// A location counts living cards only, as the server does.
class BoardSlot : public Base {
public:
    CardState cardsState = CardState::InHand;
    int maxCards = 10;
    float width = 6;
    bool fixedWidth = true;  // Whether `width` is that of each entry, and not shared among them.
    float maxItemWidth = 0;  // Above 0, it keeps a few cards from spreading over all of a shared width.
    bool acceptDrags = true;
    Ref<SceneItem> preview;  // Marks the gap.

    // The gap counts while it is open.
    int Count() const { return static_cast<int>(items.size()); }
    // The living ones, from left to right.
    std::vector<Ref<Card>> Cards() const;
    bool IsCardExist(Ref<Card> card) const;
    float itemWidth() const;

    // False when the card is here already.
    bool AddCard(Ref<Card> card, int location);
    void RemoveCard(Ref<Card> card);
    // Keeps only the cards that are listed.
    void Clear(std::span<const CardStatus> statuses);

    // The row closes up behind a card of its own. For another it asks for a gap, which lasts for one layout, and gives
    // its location; -1 when there is none.
    int DragCard(Vec3 point, Ref<Card> card);
    // Takes a card of its own back, or puts another into the gap that was asked for and gives that index.
    int DropCard(Ref<Card> card);
    int FindIndexToAdd(Vec3 point) const;
    void UpdateBoard();

private:
    struct SlotItem {
        bool visible = true;
        Ref<Card> card;
        bool isGap = false;

        bool IsLiving() const;
    };

    void OnStart() override;
    SlotItem* Find(Ref<Card> card);
    int VisibleCount() const;
    // How many living cards lie to the left of an entry.
    int LocationOf(int index) const;
    float PlaceOf(int index, int count) const;
    void UpdatePositions();

    std::vector<SlotItem> items;
    int previewIndex = -1;
};

// Whether one of the records has both the card's number and its code.
bool IsListed(const Card& card, std::span<const CardStatus> statuses);

}  // namespace Lumo::Tarvelund
