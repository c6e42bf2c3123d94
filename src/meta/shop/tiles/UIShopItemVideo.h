#pragma once

#include "app/Base.h"
#include "app/helpers/Stored.h"
#include "app/helpers/StoredTime.h"

namespace Lumo::Tarvelund {

// The tile that pays stones for watching a video: more for each one of a series, which then starts over.
class UIShopItemVideo : public Base {
public:
    // The number of videos watched in this series, and the time of the last.
    static inline const Stored<int> Index{"UIShopItemVideo.Index"};
    static inline const StoredTime LastUpdate{"UIShopItemVideo.LastUse"};

    Ref<Label> desc;
    Ref<Label> rewardTitle;

    static bool VideoIsReady();
    void SetEnableButton(bool enable);
    void OnTouch();

private:
    void OnCreate() override;
    void Refresh();
};

// Marks a tile as an advert.
class UIShopAdvertise : public Component {
public:
    enum class Type { VideoAds, Telegram };

    Type type = Type::VideoAds;
};
DESCRIBE_ENUM(UIShopAdvertise::Type, VideoAds, Telegram);

}  // namespace Lumo::Tarvelund
