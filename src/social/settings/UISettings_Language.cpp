#include "social/settings/UISettings_Language.h"

#include <algorithm>

#include "app/root/Game.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/UINewsInbox.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UISettings_Language, Component) {
    FIELDS(languages);
    OPERATIONS(OnClick);
}

int UISettings_Language::Index() const {
    const auto current = std::ranges::find(languages, GameStringTable::CurrentLanguage(), &Language::language);
    return current == languages.end() ? 0 : static_cast<int>(current - languages.begin());
}

void UISettings_Language::UpdateVisual(const Language& language) {
    GetComponent<Image>()->sprite = language.logo;
    GetComponentInChildren<Label>()->SetText(Base::PersianTextIfPersian(language.name));
}

void UISettings_Language::OnClick() {
    const Language& next = languages.at(Index() + 1 < std::ssize(languages) ? Index() + 1 : 0);
    UpdateVisual(next);
    GameStringTable::SetCurrentLanguage(next.language);
    // The server writes what it sends in the language it was told last, so it is told at once, and what it wrote in
    // the other one comes again.
    Game::SetLanguage();
    UINewsInbox::FetchAgain();
}

}  // namespace Lumo::Tarvelund
