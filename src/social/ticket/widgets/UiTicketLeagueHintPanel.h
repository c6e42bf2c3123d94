#pragma once

#include "app/Base.h"
#include "protocol/wire/Asset.h"

// What floats over the ticket league's screens until the next touch. With `hideOnStart` it must be active in its
// template, or it would hide the first time that it is shown.
namespace Lumo::Tarvelund {

// One line that explains a control.
class UiTicketLeagueHintPanel : public Base {
public:
    bool hideOnStart = true;
    bool hideOnTouch = true;
    Ref<Label> messageText;

    // The message is shaped already. Without a target the panel stays where it is.
    void ShowCustom(std::string message, Ref<RectTransform> target = {});
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

private:
    void OnStart() override;
    void OnFrame() override;
};

// The entry of one kind of asset in a preview.
class UiAssetRewards : public Base {
public:
    Asset type = Asset::Stone_0;
    Ref<Label> countText;

    // 1500 reads "1.5 K".
    static std::string SimplifiedCount(int count);

    Asset Type() const { return type; }
    void Setup(int count);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
};

// Shows a prize with those of the entries below it that the prize holds.
class UiAssetsRewardsPreview : public Base {
public:
    using Numbers = std::optional<std::vector<int>>;

    bool hideOnStart = true;
    bool hideOnTouch = true;

    void Show(Ref<RectTransform> target, const Numbers& assets, const Numbers& counts);
    void Hide() { SetVisible(false); }

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Lumo::Tarvelund
