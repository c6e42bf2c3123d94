#include <set>

#include "app/content/GameStringLabel.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Assets.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

void NoteUses(const Data& data, std::set<std::string>& used) {
    if (const Data* use = data.Find("use")) used.insert(use->text);
    for (const Data& child : data.children) NoteUses(child, used);
}

// Clips, materials and settings are YAML too; a template is a file that holds one item of the file's own name.
// Those that others use are left out, since a piece may refer to what lies around it.
std::vector<std::string> TemplatePaths() {
    const auto folder = Assets::ShareFolder() / "assets";
    std::vector<std::string> paths;
    std::set<std::string> used;
    for (const std::string& path : Assets::List("", ".yaml")) {
        if (!std::filesystem::exists(folder / (path + ".yaml"))) continue;
        const Data& file = *Assets::ParsedFile(path);
        NoteUses(file, used);
        if (file.children.size() == 1 && file.Find(std::filesystem::path(path).filename().string()))
            paths.push_back(path);
    }
    std::erase_if(paths, [&](const std::string& path) { return used.contains(path); });
    return paths;
}

bool IsOfTheGame(const TypeInfo& type) {
    if (type.IsAbstract()) return false;
    const auto sample = type.Create();
    const Component& component = *sample;
    return std::string_view(typeid(component).name()).find("Tarvelund") != std::string_view::npos;
}

FLOW(Templates, AllInstantiateWithTheirStringsAndCarryEveryComponent) {
    SignIn();
    // Switched off, for most of them need their screen around them to run.
    const auto shelf = SceneItem::Create("Shelf");
    shelf->SetActive(false);
    for (const std::string& path : TemplatePaths()) {
        const auto protoform = Assets::LoadTemplate(path);
        ASSERT_TRUE(protoform) << path;
        for (const auto label : Instantiate(protoform, shelf)->GetComponentsInChildren<GameStringLabel>(true)) {
            EXPECT_TRUE(label->stringIndex <= 0 || GameStringTable::Has(label->stringIndex))
                << path << " shows the missing string " << label->stringIndex;
        }
    }

    std::set<const TypeInfo*> carried;
    for (const auto component : Scene::FindAll<Component>(true)) {
        for (const TypeInfo* type = &component->DescribedType(); type; type = type->Parent()) carried.insert(type);
    }
    // The zoom gesture keeps its place among the recognisers, but the interface leaves it out on purpose.
    const auto leftOut = [](const TypeInfo& type) { return std::string_view(type.Name()) == "Gesture_Zoom"; };
    for (const TypeInfo* type : TypeInfo::All()) {
        EXPECT_TRUE(carried.contains(type) || !IsOfTheGame(*type) || leftOut(*type))
            << "No template carries " << type->Name();
    }
}

}  // namespace
}  // namespace Lumo::Tarvelund
