/*
 * Runs the tabs and the sliding pages of the collection. A tab that is switched on writes itself
 * and its filter into GUI_Camp's static state, then asks the open page to change its cards. A
 * container lays its cells out in rows, marks them from CampCardPreset and moves toward
 * destPosition on each frame.
 */
#include "meta/collection/camp/CampBook.h"

#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Toggle.h"
#include "meta/collection/CampCardPreset.h"
#include "meta/collection/GUI_Camp.h"
#include "meta/collection/UICard.h"
#include "meta/collection/camp/CampCells.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int columns = 5;
constexpr float cellScale = 0.28f;
constexpr float slideSpeed = 2000;

}  // namespace

DESCRIBE_COMPONENT(UICampGroup, Base) {
    FIELDS(filter, isDefault);
    OPERATIONS(OnToggle);
}

DESCRIBE_COMPONENT(UICampContainer, Base) {
    FIELDS(cardParentProtoform, origin, space);
    OPERATIONS(DisplayPreset);
}

void UICampGroup::OnCreate() {
    toggle = GetComponent<Toggle>();
    // Set silently, so that the explicit OnToggle below does the work once. It returns at once for
    // a tab that is off.
    toggle->SetOnSilently(isDefault);
    OnToggle();
}

void UICampGroup::OnToggle() {
    if (!toggle->IsOn()) return;
    // The group and filter are stored first, so they are in place when the page changes its cards.
    UpdateCamp();
    if (const auto camp = guiManager().CurrentPage<GUI_Camp>()) camp->ChangeDisplayCards(0);
}

void UICampGroup::UpdateCamp() {
    GUI_Camp::CurrGroup = this;
    GUI_Camp::Filter_Tab = filter;
}

Ref<UICampContainer> UICampContainer::CloneEmpty() const {
    const auto item = SceneItem::Create(sceneItem().Name(), sceneItem().Parent(), SceneItem::Shape::Rect);
    TransformEM::CopyValuesFrom(item->transform(), transform());
    const auto copy = item->AddComponent<UICampContainer>();
    // The new component starts with default fields, so a field added to the class must be copied
    // here too if clones need it. destPosition stays zero, which makes the clone slide to that
    // position.
    copy->cardParentProtoform = cardParentProtoform;
    copy->origin = origin;
    copy->space = space;
    return copy;
}

void UICampContainer::DisplayCards(const PlayerCards::Cards& cards) {
    TransformEM::RemoveChildren(sceneItem());
    int place = 0;
    for (const auto card : UICard::AddCardsToContainer(cards, sceneItem(), cellScale, cardParentProtoform)) {
        // Place 7 is column 2 of row 1 and gets origin + space * (2, -1). Each card needs a cell
        // here, so cardParentProtoform must be set.
        card->parent->rectTransform()->SetAnchoredPosition(origin + space * Vec2(place % columns, -(place / columns)));
        ++place;
    }
    DisplayPreset();
}

void UICampContainer::DisplayPreset() {
    for (const auto cell : GetComponentsInChildren<UICardParent_Camp>()) {
        cell->Reset();
        cell->SetSelected(CampCardPreset::CopiesOf(cell->UiCard()->code));
    }
    Assets::ReleaseUnused();
}

void UICampContainer::GoAway(float destX) {
    destPosition.x = destX;
    // The delay leaves time for the slide: at slideSpeed, half a second covers up to 1000 units.
    Destroy(sceneItem(), 0.5f);
}

Ref<UICard> UICampContainer::GetCardByCode(std::string_view code) const {
    return UICard::FindInContainer(code, sceneItem());
}

void UICampContainer::OnFrame() {
    const auto rect = rectTransform();
    rect->SetAnchoredPosition(MoveTowards(rect->AnchoredPosition(), destPosition, slideSpeed * Time::Delta()));
}

}  // namespace Lumo::Tarvelund
