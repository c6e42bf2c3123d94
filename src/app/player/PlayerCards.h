#pragma once

#include <array>
#include <memory>

#include "app/Base.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct CardData;
}

// The client's copy of the player's collection. It also lists the cards of which no copy is owned.
class PlayerCards : public Base {
public:
    struct PlayerCard {
        // A card that this device meets for the first time counts as seen.
        explicit PlayerCard(const CardData& data);

        std::string code;
        int count = 0;
        int buyPrice = 0;
        int sellPrice = 0;
        std::string heroType;  // The hero's letter.
        int rarity = 0;

        // False once there are more copies than when it was last marked.
        bool Seen() const;
        void SetSeen(bool seen) const;
        // Copies beyond those that a deck can hold; 0 or less when there are none.
        int SpareCount() const { return count - (rarity == 4 ? 1 : 2); }
    };

    using Cards = std::vector<std::shared_ptr<PlayerCard>>;

    struct PlayerCardList {
        HeroType hero{};
        Cards cards;
    };

    // Does nothing while a refill is running.
    void GetCardsFromServer();
    bool IsBusy() const { return isDownloading; }
    // True once after each refill.
    bool IsModified() { return std::exchange(isModified, false); }

    // A filter reads "least count&part of the code", where the part may be "*", and then optionally "&hero letter"
    // any number of times. A page beyond the end holds the last card.
    const Cards& GetCards(HeroType heroType) const { return cardsList.at(static_cast<size_t>(heroType)).cards; }
    Cards GetCards(std::string_view filter) const;
    Cards GetCards(HeroType heroType, int pageSize, int pageIndex) const;
    Cards GetCards(std::string_view filter, int pageSize, int pageIndex) const;
    int GetPageCount(HeroType heroType, int pageSize) const;
    int GetPageCount(std::string_view filter, int pageSize) const;
    Cards GetCardsForSell() const;

    // Never null: a card that is not listed gives a record of no copies, which does not join the collection.
    std::shared_ptr<PlayerCard> GetCardByCode(std::string_view code) const;
    void UpdateCardCount(std::string_view code, int count);
    // Basic cards are never new.
    int GetNewCount(HeroType heroType) const;

private:
    void OnCreate() override;
    Routine Refill(std::vector<CardData> received);
    Cards Select(FunctionRef<bool(const PlayerCard&)> accepts) const;
    std::shared_ptr<PlayerCard> Find(std::string_view code) const;

    std::array<PlayerCardList, 9> cardsList;
    bool isDownloading = false;
    bool isModified = false;
};

}  // namespace Lumo::Tarvelund
