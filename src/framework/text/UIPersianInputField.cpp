#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/core/Base.h"
#include "framework/text/PersianTextUI.h"
#include "framework/utility/CompoEx.h"
#include "framework/utility/SceneItemEx.h"
#include "support/Log.h"
#include "support/Text.h"

namespace Quorix {

using namespace engine;

// Shows what is typed into the input field on its item through the framework's shaper, on a copy of the field's label.
class UIPersianInputField : public Base {
public:
    Ref<Label> inputText;

private:
    void OnCreate() override {
        inputField = GetComponent<InputField>();
        if (!inputField || !inputField->label) {
            support::Log::Warning("Can't find objects in " + sceneItem().Name());
            return SetEnabled(false);
        }
        // The clone of a live field brings its copy along.
        if (!inputText) inputText = SceneItemEx::Clone<Label>(*inputField->label);
        inputText->touchable = false;
        inputField->label->color = Colors::Clear;
        inputField->onChange.AddListener([self = Ref(this)](const std::string&) {
            if (self) self->OnInputTextChanged();
        });
    }

    void OnEnable() override {
        if (inputText) OnInputTextChanged();
    }

    void OnInputTextChanged() {
        inputText->SetText(PersianTextUI::ShapeText(CompoEx::CleanFromCode(support::Trim(inputField->Text())), true));
    }

    Ref<InputField> inputField;
};

DESCRIBE_COMPONENT(Quorix::UIPersianInputField, Base) {
    FIELDS(inputText);
}

}  // namespace Quorix
