#include <algorithm>

#include "app/content/GameStringTable.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

// Shows how many of the running downloads have finished, and goes away when all have.
class NetContentProgressBar : public Base {
public:
    bool blend = true;
    int stringFormat = 0;  // A string with places for the two numbers; with 0 they stand alone.
    bool destroyOnDone = true;
    Ref<RectTransform> bar;
    Ref<Label> label;

private:
    void OnStart() override {
        if (!bar) bar = GetComponentInChildren<Image>()->rectTransform();
        if (!label) label = GetComponentInChildren<Label>();
        width = bar->SizeDelta().x;
    }

    void OnFrame() override {
        const auto running = static_cast<float>(NetContent::downloadingCount);
        maxValue = std::max(maxValue, running);
        nextValue = maxValue - running;
        UpdateNumber();
        TransformEM::SetAnchordWidth(*bar, width * InverseLerp(0, maxValue, currValue));
        if (!label) return;
        const int done = support::RoundToInt(currValue);
        const int all = support::RoundToInt(maxValue);
        label->SetText(stringFormat > 0 ? GameStringTable::Get(stringFormat, true, done, all)
                                        : ProgressText(done, all));
    }

    // The bar takes seconds to catch up with the downloads, and by then the game may be ready.
    static bool IsInTheWay() {
        return !NetContent::IsDownloading() && GUIManager::Instance() && guiManager().CurrentPage();
    }

    // Downloads that end before the first frame leave nothing to approach, and the bar must go then too.
    void UpdateNumber() {
        const bool eases = blend && !IsInTheWay();
        currValue = eases ? Lerp(currValue, nextValue, Time::Delta() * 2) : nextValue;
        if (std::abs(nextValue - currValue) >= 0.1f) return;
        currValue = nextValue;
        if (nextValue != maxValue) return;
        destroyOnDone ? Destroy(sceneItem()) : SetVisible(false);
    }

    float width = 0;
    float currValue = 0;
    float nextValue = 0;
    float maxValue = 0;
};

DESCRIBE_COMPONENT(NetContentProgressBar, Base) {
    FIELDS(blend, stringFormat, destroyOnDone, bar, label);
}

}  // namespace Lumo::Tarvelund
