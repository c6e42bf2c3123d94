/*
 * Keeps a label in step with a field's overflow state, checked both on change and in each frame,
 * and shows other messages handed to Say.
 */
#include "app/widgets/UIFieldNote.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int limitText = 200005;

}  // namespace

DESCRIBE_COMPONENT(UIFieldNote, Base) {
    FIELDS(field);
}

void UIFieldNote::OnCreate() {
    label = GetComponent<Label>();
    Clear();
    if (!field) return;
    field->onChange.AddListener([note = Ref(this)](const std::string&) {
        // The overflow test comes first: a change that hits the limit puts the limit text up, and
        // one that fits clears whatever was said before.
        if (note && !note->SaysOverflow()) note->Clear();
    });
}

void UIFieldNote::OnFrame() {
    if (field && field->Overflowed()) SaysOverflow();
}

void UIFieldNote::Say(int stringId) {
    Say(GameStringTable::Get(stringId, true));
}

void UIFieldNote::Say(std::string shaped) {
    // OnFrame says the limit again for as long as the overflow lasts, so an equal text stops here
    // before the label is touched.
    if (shaped == said) return;
    said = std::move(shaped);
    if (label) GeneralEM::SetText(*label, said);
}

bool UIFieldNote::SaysOverflow() {
    if (!field || !field->Overflowed()) return false;
    Say(LimitText(*field));
    return true;
}

std::string UIFieldNote::LimitText(const InputField& field) {
    return GameStringTable::Get(limitText, true, field.Limit());
}

}  // namespace Lumo::Tarvelund
