/*
 * Keeps the owned cards in one list per hero and answers every query from those lists. A request
 * to the server ends in a routine that rebuilds all the lists together, and until then the queries
 * still see the old ones. The records are shared, so a new count shows wherever the same record is
 * held. What the player has seen is kept apart, in the settings store under the card's code, and
 * so outlasts each rebuild.
 */
#include "app/player/PlayerCards.h"

#include "app/content/CardManager.h"
#include "app/content/HeroManager.h"
#include "app/helpers/CustomDebug.h"
#include "app/helpers/GeneralEM.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/payloads/CollectionRecords.h"
#include "protocol/session/Network.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using Cards = PlayerCards::Cards;

Stored<int> SeenCount(const std::string& code) {
    return {"PlayerCards." + code};
}

// With 10 cards and pages of 4, page 2 starts at 8 and holds two cards; page 3 would start at 12
// and is clamped to 9. A negative index gives the first page. The product is taken in 64 bits so
// that a large index cannot overflow before the clamp.
Cards Page(const Cards& cards, int pageSize, int pageIndex) {
    if (cards.empty() || pageSize <= 0) return {};
    const auto first = std::clamp<std::int64_t>(std::int64_t{pageSize} * pageIndex, 0, std::ssize(cards) - 1);
    return {cards.begin() + first, cards.begin() + std::min<std::int64_t>(first + pageSize, std::ssize(cards))};
}

// Rounds up: 10 cards in pages of 4 give 13 / 4 = 3. No cards give 0 pages.
int PageCount(const Cards& cards, int pageSize) {
    return pageSize > 0 ? static_cast<int>((std::ssize(cards) + pageSize - 1) / pageSize) : 0;
}

}  // namespace

DESCRIBE_COMPONENT(PlayerCards, Base) {}

// `code` is declared before `rarity`, so the trimmed code is ready when the rarity is looked up
// from it.
PlayerCards::PlayerCard::PlayerCard(const CardData& data)
    : code(support::Trim(data.Code)),
      count(data.Count),
      buyPrice(data.BuyPrice),
      sellPrice(data.SellPrice),
      rarity(CardManager::GetRarityFromCode(code)) {
    const auto* spec = CardManager::GetSpecByCode(code);
    heroType = spec ? spec->hero : "G";
    // Needs `count` to be set already, as that is what gets stored. A card first met with 0 copies
    // stores 0, so its first copy makes it new.
    if (!Settings::HasKey(SeenCount(code).key)) SetSeen(true);
}

// Marked at 2 copies, a card turns unseen at 3, and stays seen when it drops to 1.
bool PlayerCards::PlayerCard::Seen() const {
    return SeenCount(code).Get() >= count;
}

void PlayerCards::PlayerCard::SetSeen(bool seen) const {
    SeenCount(code).Set(seen ? count : 0);
}

void PlayerCards::OnCreate() {
    // The lists are indexed by the value of HeroType, here as in GetCards and Refill.
    for (size_t i = 0; i < cardsList.size(); ++i) cardsList[i].hero = static_cast<HeroType>(i);
}

void PlayerCards::GetCardsFromServer() {
    // Tests and sets the flag in one step. Refill clears it after a good reply, the branch below
    // after any other; a path that left it set would block all later requests.
    if (std::exchange(isDownloading, true)) return;
    auto onReply = [self = Ref(this)](NetRequest& request, const ParseResult& reply) {
        if (const auto* cards = reply.Succeeded() ? reply.Value<std::vector<CardData>>() : nullptr) {
            self->StartRoutine(self->Refill(*cards));
        } else {
            self->isDownloading = false;
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetAvailableCardsForCreatePreset(HeroType::UnknownType, {Id(), "GetCardsFromServer", onReply});
}

// Takes the records by value, because the routine goes on after the reply that brought them is
// gone.
Routine PlayerCards::Refill(std::vector<CardData> received) {
    // Waits at least one frame, then until the card manager exists, since specs and rarities come
    // from it.
    do co_await EndOfFrame();
    while (!CardManager::Instance());

    isDownloading = false;
    // There is no wait from here to the end, so no other code on this thread meets half-filled
    // lists. Records handed out earlier stay alive with their holders, but UpdateCardCount no
    // longer reaches them.
    for (PlayerCardList& list : cardsList) list.cards.clear();
    for (const CardData& data : received) {
        if (!CardManager::GetSpecByCode(data.Code)) continue;
        if (!CardManager::TryGetRarityFromCode(support::Trim(data.Code))) {
            support::Log::Error("An owned card whose code has no rarity: " + support::Trim(data.Code));
            continue;
        }
        auto card = std::make_shared<PlayerCard>(data);
        cardsList.at(static_cast<size_t>(HeroManager::GetHeroTypeFromCode(card->code))).cards.push_back(card);
    }
    isModified = true;
}

Cards PlayerCards::Select(FunctionRef<bool(const PlayerCard&)> accepts) const {
    Cards selected;
    for (const PlayerCardList& list : cardsList) {
        std::ranges::copy_if(list.cards, std::back_inserter(selected),
                             [&](const auto& card) { return accepts(*card); });
    }
    return selected;
}

Cards PlayerCards::GetCards(std::string_view filter) const {
    const auto parts = support::Split(filter, '&');
    if (parts.size() < 2) {
        CustomDebug::LogWarning("Invalid filter parameters: " + std::string(filter));
        return {};
    }
    const int leastCount = support::ToInt(parts[0]);
    // Empty for "1&AB", which takes any hero with at least one copy and "AB" in the code; "1&AB&G"
    // also asks for the hero letter. The size check above keeps the offset within range.
    const auto heroLetters = std::span(parts).subspan(2);
    return Select([&](const PlayerCard& card) {
        if (card.count < leastCount) return false;
        if (heroLetters.empty()) return parts[1] == "*" || support::Contains(card.code, parts[1]);
        return support::Contains(card.code, parts[1]) && GeneralEM::ContainsAny(card.heroType, heroLetters);
    });
}

Cards PlayerCards::GetCards(HeroType heroType, int pageSize, int pageIndex) const {
    return Page(GetCards(heroType), pageSize, pageIndex);
}

Cards PlayerCards::GetCards(std::string_view filter, int pageSize, int pageIndex) const {
    return Page(GetCards(filter), pageSize, pageIndex);
}

int PlayerCards::GetPageCount(HeroType heroType, int pageSize) const {
    return PageCount(GetCards(heroType), pageSize);
}

int PlayerCards::GetPageCount(std::string_view filter, int pageSize) const {
    return PageCount(GetCards(filter), pageSize);
}

Cards PlayerCards::GetCardsForSell() const {
    return Select([](const PlayerCard& card) { return card.SpareCount() > 0; });
}

// Looks only in the list of the hero that the code names, and compares with trimmed codes, so the
// caller's code must carry no surrounding spaces.
std::shared_ptr<PlayerCards::PlayerCard> PlayerCards::Find(std::string_view code) const {
    const Cards& cards = GetCards(HeroManager::GetHeroTypeFromCode(code));
    const auto found = std::ranges::find(cards, code, &PlayerCard::code);
    return found == cards.end() ? nullptr : *found;
}

std::shared_ptr<PlayerCards::PlayerCard> PlayerCards::GetCardByCode(std::string_view code) const {
    const auto card = Find(code);
    return card ? card : std::make_shared<PlayerCard>(CardData{.Code = std::string(code)});
}

// Leaves the seen mark alone, so a count above the marked one makes the card new.
void PlayerCards::UpdateCardCount(std::string_view code, int count) {
    if (const auto card = Find(code)) card->count = count;
}

int PlayerCards::GetNewCount(HeroType heroType) const {
    const auto isNew = [](const auto& card) { return card->rarity > 0 && !card->Seen(); };
    return static_cast<int>(std::ranges::count_if(GetCards(heroType), isNew));
}

}  // namespace Lumo::Tarvelund
