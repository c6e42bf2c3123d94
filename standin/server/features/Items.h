#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "standin/server/Feature.h"

namespace standin {

// Using up an asset. What that does is up to the feature that the asset belongs to.
class Items : public Feature {
public:
    // Uses one of the asset and returns the codes of any cards that it gave. It may refuse before it changes anything.
    using Use = std::function<std::vector<std::string>(Account&)>;
    // Whether using it costs nothing just now.
    using IsFree = std::function<bool(const Account&)>;

    explicit Items(World& owner);

    void SetUse(Asset asset, Use use, IsFree isFree = {}) { uses_[asset] = {std::move(use), std::move(isFree)}; }

private:
    struct Usage {
        Use use;
        IsFree isFree;
    };

    void UseUp(Request& request);

    std::map<Asset, Usage> uses_;
};

}  // namespace standin
