/*
 * Draws one bar and one number for each energy cost, and redraws them whenever CampCardPreset
 * announces a new statistic. The subscription lasts from OnCreate to OnDestroy.
 */
#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/TransformEM.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "meta/collection/CampCardPreset.h"

namespace Lumo::Tarvelund {

// The bar chart of what the deck's cards cost.
class UICampEnergyStat : public Component {
public:
    std::vector<Ref<RectTransform>> bars;  // Each has a label below it.

    void EnergyStatChanged(const CampCardPreset::EnergyStat& stat) {
        constexpr int leastScale = 9;
        // The longest bar stands for at least 9 cards: a value of 3 fills a third of the width, or
        // a quarter once the highest value is 12.
        const auto top = static_cast<float>(std::max(std::ranges::max(stat), leastScale));
        for (size_t i = 0; i < std::min(bars.size(), stat.size()); ++i) {
            TransformEM::SetAnchordWidth(*bars[i], width * static_cast<float>(stat[i]) / top);
            bars[i]->GetComponentInChildren<Label>()->SetText(std::to_string(stat[i]));
        }
    }

    void OnHelpButton() {
        const auto box = MessageBoxManager::ShowMessageBoxAutoHide(100943, {}, 305, 140);
        if (box) box->SetPosition(-205, -135)->SetArrow(-365, -100, 0);
    }

private:
    void OnCreate() override {
        // Read before any redraw changes the bar. The first bar sets the full width for all, so
        // `bars` must not be empty.
        width = bars.at(0)->SizeDelta().x;
        subscription_ = CampCardPreset::energyStatChanged.AddListener(
            [self = Ref(this)](const auto& stat) { self->EnergyStatChanged(stat); });
    }

    // The listener holds a reference to this component, so it must be removed here.
    void OnDestroy() override { CampCardPreset::energyStatChanged.RemoveListener(subscription_); }

    float width = 0;  // Of a full bar.
    int subscription_ = 0;
};

DESCRIBE_COMPONENT(UICampEnergyStat, Component) {
    FIELDS(bars);
    OPERATIONS(OnHelpButton);
}

}  // namespace Lumo::Tarvelund
