#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Robot.h"

namespace engine {

// An overlay canvas on a screen of the reference size, where a canvas unit is a pixel.
class UiTest : public tests::EngineTest {
protected:
    UiTest() {
        Screen::SetSize(1024, 576);
        canvas = Make("Canvas: {anchor: fill, Canvas: {}}");
        robot.patience = 1;
    }

    Ref<SceneItem> Add(std::string_view yaml) const { return Make(yaml, canvas); }

    template <class T>
    static Ref<T> Get(const std::string& path) {
        return tests::Target(path).Matches().at(0)->GetComponent<T>();
    }

    // Left, bottom, width and height in whole units, from the centre of the screen.
    static glm::ivec4 BoxOf(const std::string& path) {
        const Rect box = ScreenRectOf(*Get<RectTransform>(path));
        return glm::round(Vec4(box.Min() - Screen::Size() / 2.f, box.Size()));
    }

    Ref<SceneItem> canvas;
    tests::Robot robot;
};

}  // namespace engine

namespace glm {

inline void PrintTo(const ivec4& box, std::ostream* out) {
    *out << box.x << ' ' << box.y << ' ' << box.z << ' ' << box.w;
}

}  // namespace glm
