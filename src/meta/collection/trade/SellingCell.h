#pragma once

#include "app/player/PlayerCards.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct Profile;
}

// A cell with a button that sells spare copies of its card. The elixir flies to a counter and is credited as it
// lands, or at once when there is nothing left to show the flight.
class SellingCell : public Base {
public:
    Ref<Label> groupName;
    Ref<RectTransform> sellButton;  // Its second child is the price, and a button lies below it.

protected:
    void ShowCard(std::string_view code);
    void ShowPrice(int copies);
    void Sell(int copies, std::string tag, Callback afterSale = {});

    // The screen whose counter the elixir flies to.
    virtual Ref<Component> Screen() const = 0;
    virtual void OnSold() {}
    virtual void OnElixirLanded() {}

    std::shared_ptr<PlayerCards::PlayerCard> cardData;

private:
    void OnDestroy() override { Credit(); }
    static void OnShopResponse(Ref<SellingCell> cell, const std::string& code, int copies, const ParseResult& reply);
    void FlyElixir(int amount);
    void Credit();

    int inFlight_ = 0;
    std::weak_ptr<Profile> owedTo_;  // A later profile has the sale in it already.
};

}  // namespace Lumo::Tarvelund
