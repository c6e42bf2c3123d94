// The rows that are out of sight must not slow a list down while a finger drags it.

#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "runner/Bench.h"
#include "runner/Stage.h"

namespace bench {
namespace {

using namespace engine;

double WhileDragging(Stage& stage, int rowCount) {
    const auto view = Scene::FindFirst<ScrollView>();
    // Rows are only added, as clones of the first one. The second call in Run therefore grows the
    // same list from 50 to 1,000, and the short list has to be measured first.
    SceneItem& rows = view->content->sceneItem();
    while (rows.ChildCount() < rowCount) Instantiate(rows.Child(0), rows);
    view->SetVerticalPosition(0.5f);
    // Lets the new rows and the new position take effect before the finger goes down, outside the
    // measurement.
    stage.OwnWork();

    const Vec2 middle = Screen::Size() / 2.f;
    Input::Feed::FingerDown(0, middle);
    const double work = stage.OwnWork(
        [middle, frame = 0.f]() mutable { Input::Feed::FingerMove(0, middle + Vec2(0, PingPong(++frame * 7, 200))); });
    // A list that stood still would be cheap and meet the limit without showing anything.
    if (!view->IsMoving()) throw std::runtime_error("The list was not dragged");
    Input::Feed::FingerUp(0, middle);
    // Gives the list a frame to see the finger lifted before the next measurement.
    stage.OwnWork();
    return work;
}

void Run() {
    Stage stage("LongList");
    const double few = WhileDragging(stage, 50);
    Report("own work, 1,000 rows against 50", WhileDragging(stage, 1000), "ms", few, 2);
}

const Scenario scenario("a dragged list", Run);

}  // namespace
}  // namespace bench
