#pragma once

#include "app/content/GameStringTable.h"

namespace Lumo::Tarvelund {

// Shows the interface's language on its image and the label below that, and steps to the next one.
class UISettings_Language : public Component {
public:
    struct Language {
        std::string name;  // In that language, not shaped.
        std::shared_ptr<Sprite> logo;
        GameStringTable::Language language{};
    };

    std::vector<Language> languages;

    // Of the current language; 0 if it is not in the list.
    int Index() const;
    void UpdateVisual(const Language& language);
    void OnClick();

private:
    void OnStart() override { UpdateVisual(languages.at(Index())); }
};

DESCRIBE_RECORD(UISettings_Language::Language, name, logo, language);

}  // namespace Lumo::Tarvelund
