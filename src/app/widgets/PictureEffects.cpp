// Widgets that change how a picture looks.

#include "app/widgets/RawImageAnimator.h"
#include "app/widgets/UIColorAnimation.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Noise.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIColorAnimation, Component) {
    FIELDS(color, multiply, graphic);
}

void UIColorAnimation::OnStart() {
    if (!graphic) graphic = GetComponent<Graphic>();
}

void UIColorAnimation::OnFrame() {
    graphic->color = color * multiply;
}

DESCRIBE_COMPONENT(RawImageAnimator, Component) {
    FIELDS(image, row, col, speed, playing);
}

void RawImageAnimator::OnStart() {
    if (!image) image = GetComponent<RawImage>();
}

void RawImageAnimator::OnFrame() {
    if (row < 1 || col < 1) return;
    if (playing) timeLine += Time::Delta() * speed;
    const int frame = support::RoundToInt(timeLine) % (row * col);
    const Vec2 cell = 1.0f / Vec2(col, row);
    const Vec2 corner = Vec2(frame % col, row - 1 - frame / col) * cell;
    image->uvRect = {corner.x, corner.y, cell.x, cell.y};
}

// Fades an image to one colour, to another, or both, each time it is shown. After the fade out it hides its item.
class UIImageEffectFadeInOut : public Component {
public:
    struct FadeInOut {
        bool active = false;
        float delay = 0;
        Color color;
        float speed = 1;
    };

    Ref<Image> image;
    FadeInOut fadeIn;
    FadeInOut fadeOut;

private:
    void OnEnable() override {
        if (fadeIn.active) StartRoutine(Fade(fadeIn, false));
        if (fadeOut.active) StartRoutine(Fade(fadeOut, true));
    }

    Routine Fade(FadeInOut effect, bool thenHide) {
        if (effect.delay > 0) co_await Seconds(effect.delay);
        for (Color color = image->color; color != effect.color; image->color = color) {
            co_await EndOfFrame();
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                color.*channel = MoveTowards(color.*channel, effect.color.*channel, Time::Delta() * effect.speed);
            }
        }
        if (thenHide) sceneItem().SetActive(false);
    }
};

DESCRIBE_RECORD(UIImageEffectFadeInOut::FadeInOut, active, delay, color, speed);
DESCRIBE_COMPONENT(UIImageEffectFadeInOut, Component) {
    FIELDS(image, fadeIn, fadeOut);
}

// Flickers like a flame.
class UIAnimateAlpha : public Component {
public:
    float timeSeed = 0;
    float speed = 1;
    float offsetValue = 0;
    float range = 1;

private:
    void OnStart() override { graphic = GetComponent<Graphic>(); }
    void OnFrame() override {
        graphic->color.a = Clamp01(offsetValue + range * PerlinNoise(Time::Now() * speed + timeSeed, 0));
    }

    Ref<Graphic> graphic;
};

DESCRIBE_COMPONENT(UIAnimateAlpha, Component) {
    FIELDS(timeSeed, speed, offsetValue, range);
}

// Each time it is shown, picks one of several items, or one of several sprites for its own image.
class UIRandomImage : public Component {
public:
    std::vector<Ref<SceneItem>> images;
    std::vector<std::shared_ptr<Sprite>> sprites;

private:
    template <class T>
    static const T& Pick(const std::vector<T>& choices) {
        return choices[Random::Range(0, static_cast<int>(choices.size()))];
    }

    void OnEnable() override {
        if (!images.empty()) {
            const auto chosen = Pick(images);
            for (const auto item : images) item->SetActive(item == chosen);
        }
        if (!sprites.empty()) {
            const auto image = GetComponent<Image>();
            image->sprite = Pick(sprites);
            image->SetEnabled(image->sprite != nullptr);
        }
    }
};

DESCRIBE_COMPONENT(UIRandomImage, Component) {
    FIELDS(images, sprites);
}

// Lets a clip scroll a raw image: through `uvRect` here, or with `updateInPlace` through the image's own.
class UIRawImageAnimation : public Component {
public:
    Ref<RawImage> rawImage;  // Its own, unless one is named.
    Rect uvRect{0, 0, 1, 1};
    bool updateInPlace = true;

private:
    void OnStart() override {
        if (!rawImage) rawImage = GetComponent<RawImage>();
    }

    void OnFrame() override {
        if (updateInPlace) uvRect = rawImage->uvRect;
        rawImage->uvRect = uvRect;
    }
};

DESCRIBE_COMPONENT(UIRawImageAnimation, Component) {
    FIELDS(rawImage, uvRect, updateInPlace);
}

// Lets a button or a clip's event play a clip of its item; the default one for an empty name.
class UIPlayAnimation : public Component {
public:
    void PlayAnimation(std::string name) {
        if (const auto animation = GetComponent<Animation>()) name.empty() ? animation->Play() : animation->Play(name);
    }
};

DESCRIBE_COMPONENT(UIPlayAnimation, Component) {
    OPERATIONS(PlayAnimation);
}

// Puts all materials of its item's renderer in one place in the order of drawing.
class RenderQueue : public Component {
public:
    int renderingQueue = Material::DefaultQueue;

private:
    void OnCreate() override {
        Renderer& renderer = *GetComponent<Renderer>();
        for (int slot = 0; slot < renderer.MaterialCount(); ++slot)
            renderer.GetMaterial(slot).renderQueue = renderingQueue;
        SetEnabled(false);
    }
};

DESCRIBE_COMPONENT(RenderQueue, Component) {
    FIELDS(renderingQueue);
}

}  // namespace Lumo::Tarvelund
