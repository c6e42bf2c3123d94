// The reference's scene, made of UI images.

#include <stdexcept>

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneItem.h"
#include "engine/ui/Image.h"
#include "runner/Bench.h"
#include "runner/Stage.h"

namespace bench {
namespace {

using namespace engine;

constexpr int InactiveCount = 10'000;

void Run() {
    Stage stage("MovingImages");
    const auto images = Scene::Find("Images")->Children();
    auto filled = [](int width, int height, Rgba pixel) {
        return Sprite::Create(std::make_shared<Texture>(width, height, [=] { return Pixels(width, height, pixel); }));
    };
    // The same colours as the reference's textures, so that both programs draw alike.
    Scene::Find("Background")->GetComponent<Image>()->sprite = filled(Width, Height, {14, 31, 92, 255});
    const auto sprite = filled(SpriteSize, SpriteSize, {112, 80, 32, 128});
    for (const auto image : images) image->GetComponent<Image>()->sprite = sprite;

    auto move = [&, frame = 0]() mutable {
        for (int index = 0; index < SpriteCount; ++index) {
            // `at` throws if the scene holds fewer than SpriteCount images, rather than measuring
            // a smaller load.
            images.at(index)->transform().SetLocalPosition({SpriteX(index, frame), SpriteY(index, frame), 0});
        }
        ++frame;
    };
    auto frame = [&] {
        move();
        stage.Frame();
    };

    frame();
    const double firstFrame = Now();
    // Four vertices for each image and the background: 4 * 301 = 1,204 at least. The time of the
    // first frame is already taken, so the check does not add to it.
    if (Graphics::LastStats().vertices < 4 * (SpriteCount + 1)) throw std::runtime_error("Not all images were drawn");
    Report("a frame", TimeFrames(frame), "ms", GetReference().frame, 1.1);
    Report("to the first frame", firstFrame, "ms", GetReference().firstFrame, 1.5);

    // std::function would store a copy of `move` with a frame counter of its own. Through std::ref
    // both measurements share one counter, and the second goes on where the first ended.
    const double alone = stage.OwnWork(std::ref(move));
    const auto hidden = Instantiate(images.front());
    // Switched off before it is cloned into the page, so that the images added below are inactive
    // through their parent and not one by one.
    hidden->SetActive(false);
    const auto page = Instantiate(hidden, images.front()->Parent());
    for (int count = 0; count < InactiveCount; ++count) Instantiate(images.front(), page);
    // The base is this program's own figure from before the clones, so that has to be measured
    // first.
    Report("own work, 10,000 inactive images against none", stage.OwnWork(std::ref(move)), "ms", alone, 1.15);
}

const Scenario scenario("300 moving UI images", Run);

}  // namespace
}  // namespace bench
