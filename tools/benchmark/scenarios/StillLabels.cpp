// Layout and text must cost next to nothing while they do not change.

#include <stdexcept>

#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "runner/Bench.h"
#include "runner/Stage.h"

namespace bench {
namespace {

void Run() {
    Stage stage("StillLabels");
    const auto labels = engine::Scene::FindAll<engine::Label>();
    stage.Frame();
    // "Commander" and one digit make ten visible letters, and the space adds no vertices: 240 * 10
    // * 4 = 9,600.
    constexpr int Letters = 240 * 10;
    if (engine::Graphics::LastStats().vertices != 4 * Letters) throw std::runtime_error("Not all labels were drawn");

    const double changing = stage.OwnWork([&, count = 0]() mutable {
        // The remainder keeps the number to one digit, so the text changes on each call but not
        // its length.
        const std::string text = "Commander " + std::to_string(++count % 10);
        for (const auto label : labels) label->SetText(text);
    });
    // If rewriting takes 4 ms, unchanged labels may take 2 ms.
    Report("own work, unchanged against all rewritten", stage.OwnWork([] {}), "ms", changing, 0.5);
}

const Scenario scenario("240 labels in rows", Run);

}  // namespace
}  // namespace bench
