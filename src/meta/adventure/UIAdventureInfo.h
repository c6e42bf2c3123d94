#pragma once

#include <memory>

#include "app/Base.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct Adventure;
}

// The player's progress in the adventure. It outlives the map, so that other screens can read it.
class UIAdventureInfo : public Base {
public:
    static inline int totalPassedLevels = -1;
    static inline int domination = 0;     // What the passed levels gave.
    static inline int totalDominion = 1;  // What all levels give.
    static inline std::shared_ptr<Adventure> selected;
};

}  // namespace Lumo::Tarvelund
