/*
 * Lays out a row of entries, each a living card, a dying card or an open gap, and writes the
 * resulting places into the cards, which move there themselves. An entry's index counts all of
 * these, while a location counts living cards, and LocationOf converts the first to the second.
 * DragCard only notes where a gap is wanted; UpdateBoard opens it and lays the row out again.
 */
#include "battle/board/BoardSlot.h"

#include "battle/board/Card.h"
#include "battle/board/Draggable.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/payloads/BoardRecords.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(BoardSlot, Base) {
    FIELDS(cardsState, maxCards, width, fixedWidth, maxItemWidth, acceptDrags, preview);
}

bool IsListed(const Card& card, std::span<const CardStatus> statuses) {
    // A dying card is never listed, so Clear drops it even if the records still name it.
    return !card.isDying && std::ranges::any_of(statuses, [&](const CardStatus& status) {
        return support::ToInt(status.Number) == card.ingameId && support::Trim(status.Code) == card.code;
    });
}

bool BoardSlot::SlotItem::IsLiving() const {
    return card && !card->isDying;
}

void BoardSlot::OnStart() {
    if (preview) preview->SetActive(false);
}

std::vector<Ref<Card>> BoardSlot::Cards() const {
    std::vector<Ref<Card>> cards;
    for (const SlotItem& item : items) {
        if (item.IsLiving()) cards.push_back(item.card);
    }
    return cards;
}

bool BoardSlot::IsCardExist(Ref<Card> card) const {
    // The null check matters: a gap holds a null card and would otherwise match.
    return card && std::ranges::find(items, card, &SlotItem::card) != items.end();
}

BoardSlot::SlotItem* BoardSlot::Find(Ref<Card> card) {
    return IsCardExist(card) ? &*std::ranges::find(items, card, &SlotItem::card) : nullptr;
}

int BoardSlot::VisibleCount() const {
    return static_cast<int>(std::ranges::count(items, true, &SlotItem::visible));
}

int BoardSlot::LocationOf(int index) const {
    return static_cast<int>(
        std::ranges::count_if(items.begin(), items.begin() + std::min(index, Count()), &SlotItem::IsLiving));
}

float BoardSlot::itemWidth() const {
    // At least one entry is assumed, so an empty row does not divide by zero. A shared width of 6
    // gives four visible entries 1.5 each.
    const float share = fixedWidth ? width : width / static_cast<float>(std::max(VisibleCount(), 1));
    return maxItemWidth > 0 ? std::min(share, maxItemWidth) : share;
}

bool BoardSlot::AddCard(Ref<Card> card, int location) {
    if (IsCardExist(card)) return false;
    // The state is set before the layout below, which turns only cards that are in hand.
    card->state = cardsState;
    if (card->IsInHand()) card->Animation()->Expand();
    // Stops at the first index with enough living cards to its left. In a row of living, dying,
    // living, location 1 gives index 1, ahead of the dying card.
    int index = 0;
    while (index < Count() && LocationOf(index) < location) ++index;
    items.insert(items.begin() + index, {.card = card});
    UpdatePositions();
    return true;
}

void BoardSlot::RemoveCard(Ref<Card> card) {
    std::erase_if(items, [&](const SlotItem& item) { return !item.isGap && item.card == card; });
    UpdatePositions();
}

void BoardSlot::Clear(std::span<const CardStatus> statuses) {
    // Gaps go as well. No layout follows, so the remaining cards keep their places until the next
    // one.
    std::erase_if(items, [&](const SlotItem& item) { return !item.card || !IsListed(*item.card, statuses); });
}

int BoardSlot::DragCard(Vec3 point, Ref<Card> card) {
    if (SlotItem* own = Find(card)) {
        // The entry stays in the list, so DropCard can show the card again in its old order.
        own->visible = false;
        return -1;
    }
    if (!acceptDrags || LocationOf(Count()) >= maxCards) return -1;
    previewIndex = FindIndexToAdd(point);
    // The open gap is about to move, so it is no part of what lies to the left.
    const auto gap = std::ranges::find(items, true, &SlotItem::isGap);
    // With card, gap, card and a preview index of 2, the gap lies to the left, so entries up to 3
    // are counted and the location is 2.
    return LocationOf(previewIndex + (gap - items.begin() < previewIndex ? 1 : 0));
}

int BoardSlot::DropCard(Ref<Card> card) {
    if (SlotItem* own = Find(card)) {
        own->visible = true;
        return -1;
    }
    // Taking the index resets it, so one request cannot place two cards.
    const int index = std::exchange(previewIndex, -1);
    return index >= 0 && card && AddCard(card, index) ? index : -1;
}

int BoardSlot::FindIndexToAdd(Vec3 point) const {
    const float x = transform().InverseTransformPoint(point).x;
    int index = 0;
    while (index + 1 < Count() && PlaceOf(index + 1, Count()) <= x) ++index;
    return index;
}

float BoardSlot::PlaceOf(int index, int count) const {
    // Centres the row on its origin: four entries of width 1.5 lie at -2.25, -0.75, 0.75 and 2.25.
    return itemWidth() * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

void BoardSlot::UpdateBoard() {
    // The old gap goes first, so there is never more than one, and it closes unless DragCard has
    // asked again.
    std::erase_if(items, [](const SlotItem& item) { return !item.card; });
    const bool opensGap = IsInRange(previewIndex, 0, Count());
    if (opensGap) items.insert(items.begin() + std::exchange(previewIndex, -1), {.isGap = true});
    if (preview) preview->SetActive(opensGap);
    UpdatePositions();
}

void BoardSlot::UpdatePositions() {
    const int count = VisibleCount();
    // Up to three cards stay straight; five are turned by 6.
    const float lean = count > 3 ? 1.5f * static_cast<float>(count - 1) : 0;
    int index = 0;
    for (const SlotItem& item : items) {
        if (!item.visible) continue;
        const Vec3 place = transform().TransformPoint({PlaceOf(index++, count), 0, 0});
        // A gap has no card to move. A card being previewed keeps the position its drag script
        // gave it, and the marker takes its place in the row.
        if (!item.card || item.card->dragScript->previewMode) {
            if (preview) preview->transform().SetPosition(place);
            continue;
        }
        item.card->position = place;
        if (item.card->IsInHand()) item.card->rotation = {0, lean, 0};
    }
}

}  // namespace Lumo::Tarvelund
