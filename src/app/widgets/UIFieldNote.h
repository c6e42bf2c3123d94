#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// A line under a field that says why what was typed there is not taken. It says the field's limit as soon as that
// keeps out some of what was typed, and it goes once the text is changed.
class UIFieldNote : public Base {
public:
    Ref<InputField> field;

    // A string of the table.
    void Say(int stringId);
    void Say(std::string shaped);
    void Clear() { Say(std::string()); }
    // Says the limit when it kept out some of what was last typed or pasted, and tells whether it did.
    bool SaysOverflow();
    const std::string& Said() const { return said; }
    // What is said of a field whose limit bit.
    static std::string LimitText(const InputField& field);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Label> label;
    std::string said;
};

}  // namespace Lumo::Tarvelund
