#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// Shows what is typed into the field on its item tidied, with the Persian yeh for the Arabic one. A copy of the
// field's label does the showing; the field's own text stays as it was typed.
class UIPersianInputField : public Base {
public:
    bool singleLine = true;

private:
    void OnCreate() override;
    void OnEnable() override { ShowText(); }
    void ShowText();

    Ref<InputField> inputField;
    Ref<Label> inputText;
};

}  // namespace Lumo::Tarvelund
