#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// The quick guide: a panel that unfolds beside a card that is held up, with that card's keywords lit.
// Each child is named by a keyword's letter, and holds a "title" and a "desc".
class UIQuickHelp : public Base {
public:
    float speed = 1;

    // Empty unless the battle's HUD is showing.
    static Ref<UIQuickHelp> Instance();

    // False when one of the letters has no entry.
    bool Show(std::string_view highlightKeywords);
    void Hide() { destScale = 0; }

private:
    void OnFrame() override;

    static inline Ref<UIQuickHelp> instance;

    float destScale = 0;
};

}  // namespace Lumo::Tarvelund
