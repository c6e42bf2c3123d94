// Widgets that templates drive through bound actions: they apply one entry of a list, or place a copy of a template.
// A target that is not given is the one on the widget's own item. An index outside the list changes nothing, and is
// logged as an exception.

#include "engine/render/Renderer.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Graphic.h"
#include "support/Log.h"

namespace Quorix {

using namespace engine;

class RendererSet : public Component {
public:
    Ref<Renderer> target;
    int targetMaterialElement = 0;

    bool IsReferenceAvailable() const { return target && target->HasMaterial(targetMaterialElement); }

private:
    void OnCreate() override {
        if (!target) target = GetComponent<Renderer>();
    }
};

class ColorSet : public RendererSet {
public:
    std::vector<Color> colors;

    void Set(int index) const {
        if (IsReferenceAvailable()) target->GetMaterial(targetMaterialElement).color = colors.at(index);
    }
};

class MaterialSet : public RendererSet {
public:
    Renderer::Materials materials;

    void Set(int index) const {
        if (IsReferenceAvailable()) target->SetMaterial(materials.at(index), targetMaterialElement);
    }
};

class UiColorSet : public Component {
public:
    std::vector<Color> list;
    Ref<Graphic> target;

    void Set(int index) const {
        if (target) target->color = list.at(index);
    }

private:
    void OnCreate() override {
        if (!target) target = GetComponent<Graphic>();
    }
};

class Instantiator : public Component {
public:
    Ref<SceneItem> protoform;
    Ref<SceneItem> parent;  // This item's own, if not given.
    bool instantiateOnStart = false;

    // The copy stands where this item does.
    void InstantiateObject() const {
        if (!protoform) return support::Log::Error(sceneItem().Path() + " has nothing to instantiate");
        Transform& copy = Instantiate(protoform, parent ? parent : sceneItem().Parent())->transform();
        copy.SetPosition(transform().Position());
        copy.SetRotation(transform().Rotation());
    }

private:
    void OnStart() override {
        if (instantiateOnStart) InstantiateObject();
    }
};

DESCRIBE_COMPONENT(Quorix::RendererSet, Component) {
    FIELDS(target, targetMaterialElement);
}

DESCRIBE_COMPONENT(Quorix::ColorSet, RendererSet) {
    FIELDS(colors);
    OPERATIONS(Set);
}

DESCRIBE_COMPONENT(Quorix::MaterialSet, RendererSet) {
    FIELDS(materials);
    OPERATIONS(Set);
}

DESCRIBE_COMPONENT(Quorix::UiColorSet, Component) {
    FIELDS(list, target);
    OPERATIONS(Set);
}

DESCRIBE_COMPONENT(Quorix::Instantiator, Component) {
    FIELDS(protoform, parent, instantiateOnStart);
    OPERATIONS(InstantiateObject);
}

}  // namespace Quorix
