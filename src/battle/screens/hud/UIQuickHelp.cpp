/*
 * Unfolds and folds the panel by easing its horizontal scale towards destScale. Show and Hide only
 * set that target, and OnFrame does the moving in the frames that follow.
 */
#include "battle/screens/hud/UIQuickHelp.h"

#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/screens/hud/GUI_InGame.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {
namespace {

void Light(const SceneItem& entry, float opacity) {
    entry.Find("title")->GetComponent<Label>()->color = {0, 1, 1, opacity};
    entry.Find("desc")->GetComponent<Label>()->color = {1, 1, 1, opacity};
}

}  // namespace

DESCRIBE_COMPONENT(UIQuickHelp, Base) {
    FIELDS(speed);
}

Ref<UIQuickHelp> UIQuickHelp::Instance() {
    // Once found, the panel is kept. Until then each call looks for it again, so asking before the
    // HUD is open does no harm.
    if (instance || !GUIManager::Instance()) return instance;
    if (const auto hud = guiManager().CurrentPage<GUI_InGame>()) instance = hud->quickHelp;
    return instance;
}

bool UIQuickHelp::Show(std::string_view highlightKeywords) {
    // A guide that is switched off counts as success, since false is kept for a letter without an
    // entry.
    if (!game().settings.ShowQuickGuied()) return true;
    destScale = 1;
    SetVisible(true);
    // All entries are dimmed first, so none stays lit from the card before.
    for (const auto entry : sceneItem().Children()) Light(*entry, 0.25f);
    for (const char letter : highlightKeywords) {
        const auto entry = std::isalpha(static_cast<unsigned char>(letter)) ? sceneItem().Find({&letter, 1}) : nullptr;
        if (!entry) return false;
        Light(*entry, 1);
    }
    return true;
}

void UIQuickHelp::OnFrame() {
    const bool isFolding = destScale < 0.5f;
    Vec3 scale = transform().LocalScale();
    const float distance = std::abs(destScale - scale.x);
    // Folding runs at twice the speed. With speed 1 and a frame of 0.02 s, a scale of 1 goes to
    // 0.96 on its way to 0, and the steps shrink as it gets closer, hence the small threshold
    // below.
    scale.x = Lerp(scale.x, destScale, Time::Delta() * (isFolding ? 2 * speed : speed));
    transform().SetLocalScale(scale);
    if (isFolding && distance < 0.001f) SetVisible(false);
}

}  // namespace Lumo::Tarvelund
