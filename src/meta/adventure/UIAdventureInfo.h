#pragma once

#include <memory>

#include "app/Base.h"

namespace engine {
class Animation;
}

namespace Lumo::Tarvelund {

namespace GameClient {
struct Adventure;
}

class UIAdventureItem;
class UIAdventurePlayer;

// The map's panel: it marks the selected level, counts a trip down and notices its end. Its statics are the player's
// progress, and outlive the map so that other screens can read them.
class UIAdventureInfo : public Base {
public:
    // The levels with the ids 1 to this one are the lessons.
    static constexpr int trainingLevels = 6;

    static inline bool IsDataInvalid = true;  // Until the map that is showing has its list of levels.
    static inline int totalPassedLevels = -1;
    static inline int domination = 0;     // What the passed levels gave.
    static inline int totalDominion = 1;  // What all levels give.
    static inline std::shared_ptr<Adventure> selected;

    Ref<Label> title;
    Ref<Label> desc;
    Ref<Label> time;
    Ref<Button> boostButton;  // Its caption is the price.
    Ref<Animation> homeButton;
    Ref<RectTransform> selectedItem;  // The marker, on the map.

    static void GetAdventureSummary();
    // Whether both the levels and the player's place have arrived.
    static bool IsDataReady();

    void SetSelected(Ref<UIAdventureItem> item);
    // Makes it the selected level.
    void UpdateData(std::shared_ptr<Adventure> adventure);
    void UpdatePerSecound();
    void OnBoostButton();

    bool TimeEnable() const;
    void SetTimeEnable(bool enable);

private:
    void OnStart() override;
    void OnDisable() override { IsDataInvalid = true; }
    void ShowTrip(int secondsLeft);
    void Describe(int stringId);
    void OnArrival();

    Ref<UIAdventurePlayer> player;
    bool enableBoostButton = true;
};

}  // namespace Lumo::Tarvelund
