#pragma once

#include "battle/presentation/values/VisualParam.h"

// The pictures of a hero that follow its values.
namespace Lumo::Tarvelund {

// The row of crystals. Those that are locked are marked, and those that the held card would spend pulse.
class VisualParam_HeroEnergy : public VisualParam {
public:
    Color colorOn;
    Color colorOff = Colors::Grey;
    Color colorOverload{1, 0, 0, 1};
    std::vector<Ref<Image>> images;

    void SetCurrent(int value) override;
    // How many are locked.
    void SetMin(int value) override;
    // The cost of the held card.
    void SetMax(int value) override;

private:
    void OnFrame() override;
    void Redraw() const;
    int Count() const { return static_cast<int>(images.size()); }
    float GoalScale(int index) const;

    int current = 0;
    int overload = 0;
    int readyuse = 0;
};

// The glass over a hero's face, which cracks when little health is left.
class VisualParam_HeroGlass : public VisualParam {
public:
    static constexpr int threshold = 7;

    Ref<SceneItem> dead;

    void SetCurrent(int value) override;

private:
    void OnCreate() override { dead->SetActive(false); }

    bool isBroken = false;
};

// The hero's picture, named by a text such as "H21^0": the hero's letter, the face's asset, and a story character
// that takes its place if there is one of that number.
class VisualParam_HeroFace : public Component {
public:
    Color targetedColor{1, 0, 0, 1};
    Color currentColor;

    void HandleMessage(const Message& message);
    void SetFace(std::string_view code);
    bool SetAltFace(std::string_view text);

private:
    void Show(std::string_view text);

    bool wasTarget = false;
};

// The hero's armour, shown only while there is some.
class VisualParam_HeroShield : public Component {
public:
    Ref<SceneItem> image;
    Ref<Label> text;

    void HandleMessage(const Message& message);
    void SetCurrent(int value);

private:
    void OnCreate() override { image->SetActive(false); }

    int currValue = 0;
};

// Picks one hero out of a sheet of faces. A rectangle's corner is in hundredths of the sheet, and its size is ten
// times the number of faces across and down.
class HeroFace : public Component {
public:
    std::vector<Rect> heroFace;

    void SetHeroIndex(int index);
    void SetRectOnImage(int index);
};

}  // namespace Lumo::Tarvelund
