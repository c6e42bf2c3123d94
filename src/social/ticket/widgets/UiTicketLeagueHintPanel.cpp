/*
 * Floats small panels over the league's screens: a hint with one message, and a prize preview made
 * of one entry per kind of asset. A caller shows a panel, which may move it to a target's
 * position, and the frame check hides it at the next press when `hideOnTouch` is set. The preview
 * hides its entries, then shows and fills those that match the prize.
 */
#include "social/ticket/widgets/UiTicketLeagueHintPanel.h"

#include <algorithm>

#include "app/helpers/GeneralEM.h"
#include "engine/input/Input.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UiTicketLeagueHintPanel, Base) {
    FIELDS(hideOnStart, hideOnTouch, messageText);
}

DESCRIBE_COMPONENT(UiAssetRewards, Base) {
    FIELDS(type, countText);
}

DESCRIBE_COMPONENT(UiAssetsRewardsPreview, Base) {
    FIELDS(hideOnStart, hideOnTouch);
}

void UiTicketLeagueHintPanel::ShowCustom(std::string message, Ref<RectTransform> target) {
    if (target) transform().SetPosition(target->Position());
    Show();
    GeneralEM::SetText(*messageText, std::move(message));
}

void UiTicketLeagueHintPanel::OnStart() {
    if (hideOnStart) Hide();
}

void UiTicketLeagueHintPanel::OnFrame() {
    if (hideOnTouch && Input::ButtonDown()) Hide();
}

std::string UiAssetRewards::SimplifiedCount(int count) {
    // Dividing by 1000.0 keeps the fraction that an integer division would drop; 999 stays "999".
    return count < 1000 ? std::to_string(count) : support::Format("{0} K", count / 1000.0);
}

void UiAssetRewards::Setup(int count) {
    countText->SetText(PersianText(SimplifiedCount(count)));
}

void UiAssetsRewardsPreview::Show(Ref<RectTransform> target, const Numbers& assets, const Numbers& counts) {
    SetVisible(true);
    if (target) transform().SetPosition(target->Position());
    const auto entries = GetComponentsInChildren<UiAssetRewards>(true);
    // Clears what an earlier prize left showing. If either list is missing, the panel stays up
    // with no entries.
    for (const auto entry : entries) entry->Hide();
    if (!assets || !counts) return;

    // The lists are paired by index and the shorter one sets the end: three assets with two counts
    // fill two entries. An asset without an entry here is skipped, and if one is listed twice its
    // later count stands.
    for (size_t i = 0; i < std::min(assets->size(), counts->size()); ++i) {
        const auto entry = std::ranges::find(entries, static_cast<Asset>((*assets)[i]),
                                             [](Ref<UiAssetRewards> candidate) { return candidate->Type(); });
        if (entry == entries.end()) continue;
        (*entry)->Show();
        (*entry)->Setup((*counts)[i]);
    }
}

void UiAssetsRewardsPreview::OnStart() {
    if (hideOnStart) Hide();
}

void UiAssetsRewardsPreview::OnFrame() {
    if (hideOnTouch && Input::ButtonDown()) Hide();
}

}  // namespace Lumo::Tarvelund
