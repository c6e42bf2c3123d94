#pragma once

#include "app/Tarvelund.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// Small things that a part of an effect can do by itself.
namespace Lumo::Tarvelund {

// Fades its renderer out.
class FadeOutMaterial : public Component {
public:
    float Delay = 0;
    float Duration = 1;
    bool bDestroyParent = false;

private:
    void OnStart() override { StartRoutine(FadeOut()); }
    Routine FadeOut();
};

// Shrinks a piece of debris until it is gone.
class FractureChunkFadeOut : public Component {
public:
    float FadeDelay = 0;
    float FadeDuration = 1;  // For each unit of scale.

    void Fade() { StartRoutine(DoFade()); }

private:
    void OnStart() override;
    Routine DoFade();
};

// Winds the healing circle down, one part after the other.
class HealEffect : public Component {
private:
    void OnStart() override { StartRoutine(WindDown()); }
    Routine WindDown();
    void StopEmission(std::string_view path) const;
};

// Hands one value, which a clip can drive, to several materials.
class ModifyMaterialParams : public Component {
public:
    Ref<engine::Renderer> Renderer;
    std::vector<int> MaterialIdx;
    std::vector<Ref<Label>> Texts;
    std::string PropertyName = "_Color";

    // They hold until the end of the call in which they were asked for.
    std::vector<Material*> GetMaterials() const;
    virtual void UpdateParamValue() = 0;

private:
    void OnFrame() override { UpdateParamValue(); }
};

class ModifyMaterialParams_Color : public ModifyMaterialParams {
public:
    Color Value;

    void UpdateParamValue() override;
};

class ModifyMaterialParams_Value : public ModifyMaterialParams {
public:
    float Value = 0;

    void UpdateParamValue() override;
};

// Lets a clip shake the camera.
class ShakeUtil : public Component {
public:
    void Shake(int Intensity);
};

// Plays the cells of a sheet on its renderer, row by row.
class TextureAnimator : public Component {
public:
    int rows = 1;
    int columns = 1;
    float speed = 30;  // Cells per second.

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Renderer> rndr;
    int count = 1;
    int index = -1;
    Vec2 size{1};
};

}  // namespace Lumo::Tarvelund
