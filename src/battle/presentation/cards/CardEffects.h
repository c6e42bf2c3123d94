#pragma once

#include "app/Tarvelund.h"
#include "engine/core/Loop.h"

// The parts of a card or hero that turn its marks, and what befalls it, into something to see.
namespace Lumo::Tarvelund {

struct Message;

// Holds a card's effects: those that last while a mark is on, and those that pass by themselves.
class CardEffectManager : public Component {
public:
    void HandleMessage(const Message& message);

    // Empty when the effect cannot be made.
    Ref<SceneItem> AddEffect(int id);
    void EnableEffect(const std::string& name, int id);
    void DisableEffect(const std::string& name);
    // A dead card wears no marks.
    void DisableAll();

private:
    struct EffectInfo {
        std::string name;
        Ref<SceneItem> instance;
    };

    void MarkGround() const;

    std::vector<EffectInfo> effectList;
};

// The glow of what can be played or can act. It fades in and out over half a second.
class CanAttackGlow : public Component {
public:
    void HandleMessage(const Message& message);

protected:
    // The alpha that follows `alpha` in this frame.
    float Step(float alpha) const;

private:
    bool canAttack = false;
};

class CardEffect_CanAttack : public CanAttackGlow {
private:
    void OnFrame() override;
};

class HeroEffect_CanAttack : public CanAttackGlow {
private:
    void OnFrame() override;
};

// Drains the colour from the renderers below it while the card is silenced. Their materials must be `Grey`.
class CardEffect_GrayScale : public Component {
public:
    void HandleMessage(const Message& message);

private:
    Routine Fade();

    float grayValue = 1;
};

// What is left of a card while it dies. Its animator is told how by the integer "Index".
class CardEffect_Death : public Component {
public:
    int strikeAnimCount = 2;
    float animationDuration = 2;
    float decomposeDuration = 2;

    void HandleMessage(const Message& message);
    void SetFace(std::string_view code);
    // Gives up the card's place on the desk, and lets the remains fade.
    void DecomposeMe();

private:
    void OnCreate() override;

    static inline int animIndex = 0;  // So that two deaths in a row differ.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] { animIndex = 0; });
};

// A shadow that thins out as its card is lifted.
class CardShadow : public Component {
public:
    Color color;

private:
    void OnFrame() override;
};

}  // namespace Lumo::Tarvelund
