#pragma once

#include "standin/server/Feature.h"
#include "standin/server/duel/CardSet.h"

namespace standin {

// Holds the server's one set of cards and heroes.
class Cards : public Feature {
public:
    explicit Cards(World& owner);

    const duel::CardSet& Set() const { return set_; }

private:
    duel::CardSet set_;
};

}  // namespace standin
