/*
 * Mirrors an input field through a clone of its label, rewritten when the component is enabled and
 * whenever the text changes.
 */
#include "app/widgets/UIPersianInputField.h"

#include "app/helpers/CustomDebug.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIPersianInputField, Base) {
    FIELDS(singleLine);
}

void UIPersianInputField::OnCreate() {
    inputField = GetComponent<InputField>();
    if (!inputField || !inputField->label) {
        CustomDebug::LogWarning("Can't find objects in " + sceneItem().Name());
        return SetEnabled(false);
    }
    // Cloned before the next line makes the field's label transparent; the other way round, the
    // copy would start out transparent too.
    inputText = ObjectEM::Clone(inputField->label);
    inputField->label->color.a = 0;
    inputField->onChange.AddListener([self = Ref(this)](const std::string&) {
        if (self) self->ShowText();
    });
}

void UIPersianInputField::ShowText() {
    std::string text = support::Replace(inputField->Text(), "\u064A", "\u06CC");
    // Line breaks are dropped without a space in their place, so "a", a break and "b" show as
    // "ab".
    if (singleLine) std::erase(text, '\n');
    GeneralEM::SetText(*inputText, TypedText(support::Trim(text)));
}

}  // namespace Lumo::Tarvelund
