// Layout and text must cost next to nothing while they do not change.

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "runner/Bench.h"
#include "runner/Stage.h"

namespace bench {
namespace {

void Run() {
    Stage stage("StillLabels");
    const auto labels = engine::Scene::FindAll<engine::Label>();
    const double changing = stage.OwnWork([&, count = 0]() mutable {
        const std::string text = "Commander " + std::to_string(++count % 10);
        for (const auto label : labels) label->SetText(text);
    });
    Report("own work, unchanged against all rewritten", stage.OwnWork([] {}), "ms", changing, 0.5);
}

const Scenario scenario("240 labels in rows", Run);

}  // namespace
}  // namespace bench
