#pragma once

#include <vector>

#include "standin/server/Feature.h"
#include "standin/server/features/Package.h"

namespace standin {

// The shop: its catalogue and stock, purchases with stones or elixir, and crediting what was paid for in the store.
class Shop : public Feature {
public:
    explicit Shop(World& owner);

    std::vector<Package> packages;  // From shop.yaml.

private:
    void TellCatalogue(Request& request);
    void TellStock(Request& request);
    void Buy(Request& request);
    void OpenOrder(Request& request);
    void CloseOrder(Request& request);

    const Package& Find(int id) const;
    const Package& FindBuyable(const std::string& id, const Account& account) const;
    Availability AvailabilityOf(const Package& package, const Account& account) const;
    void Deliver(const Package& package, Account& account);
};

}  // namespace standin
