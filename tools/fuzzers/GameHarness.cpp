/*
 * Starts the engine with just the root template, notes which scene roots exist then, and later
 * clears away whatever roots an input added.
 */
#include "GameHarness.h"

#include <set>

#include "Promise.h"
#include "app/content/NetContent.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Assets.h"

namespace fuzzing {
namespace {

// Filled once, by StartGame; were it empty, SettleGame would destroy every root, the catalogues'
// own included.
std::set<std::uint64_t> startingRoots;

std::set<std::uint64_t> RootIds() {
    std::set<std::uint64_t> ids;
    for (const auto& root : engine::Scene::Roots()) ids.insert(root->Id());
    return ids;
}

}  // namespace

void StartGame() {
    MakeScratch();
    engine::Loop::Start("");
    engine::Instantiate(engine::Assets::LoadTemplate("Protoforms/Root"));
    // Taken after the template is instantiated, so that its root counts among those to keep.
    startingRoots = RootIds();
    Expect(static_cast<bool>(engine::Scene::FindFirst<Lumo::Tarvelund::NetContent>()),
           "the root brings its catalogues");
}

void SettleGame() {
    // The catalogues outlast the input, so destroying the new roots would not end their routines.
    for (const auto& catalogue : engine::Scene::FindAll<Lumo::Tarvelund::NetContent>(true))
        catalogue->StopAllRoutines();
    for (const auto& root : engine::Scene::Roots()) {
        if (!startingRoots.contains(root->Id())) engine::DestroyNow(root);
    }
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::StartGame();
    return 0;
}
