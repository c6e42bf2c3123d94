#include "engine/core/Loop.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "framework/motion/Widget.h"

namespace Quorix {

using namespace engine;

// Draws its item's mesh once more with another material, in each frame after one in which a camera saw it.
class MeshOverdraw : public Component {
public:
    // The one drawer for all of them, which outlives scenes.
    class Compo : public Component {
        void OnFrame() override {
            for (const auto overdraw : all) {
                if (overdraw->isVisible) overdraw->Draw();
            }
        }
    };

    // Those of this item, if not given.
    std::shared_ptr<Material> material;
    Ref<MeshFilter> meshFilter;

    void Draw() {
        isVisible = false;
        if (meshFilter && meshFilter->mesh && material)
            Graphics::DrawMesh(meshFilter->mesh, transform().LocalToWorld(), material);
    }

private:
    void OnCreate() override {
        if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
        if (const auto renderer = GetComponent<Renderer>(); renderer && !material)
            material = renderer->SharedMaterials().front();
        StepOnView(*this, [this] { isVisible = true; });
    }

    void OnEnable() override { all.emplace_back(this); }
    void OnDisable() override { std::erase(all, Ref(this)); }

    static inline std::vector<Ref<MeshOverdraw>> all;

    bool isVisible = false;
};

DESCRIBE_COMPONENT(Quorix::MeshOverdraw, Component) {
    FIELDS(material, meshFilter);
}

DESCRIBE_COMPONENT(Quorix::MeshOverdraw::Compo, Component) {}

namespace {

const StartupHook startup(Startup::AfterFirstScene, [] {
    const auto drawer = SceneItem::Create("MeshOverdrawer");
    Scene::Keep(*drawer);
    drawer->AddComponent<MeshOverdraw::Compo>();
});

}  // namespace
}  // namespace Quorix
