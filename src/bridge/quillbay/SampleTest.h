#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillbay {

// The bridge's test screen, on the scene "BridgeTest": a button for every operation of the facades, whose answers go
// to the log.
class SampleTest : public engine::Component {
public:
    struct MarketModel {
        std::vector<std::string> skus;
        std::vector<std::string> purchased;  // The tokens that are still to be finished.
    };
    struct GAModel {
        std::string gameKey;
        std::string secretKey;
    };
    using Section = std::function<void()>;

    MarketModel marketModel;
    GAModel gameAnalytics;

    // Draws further controls below the section buttons. A section that it gives becomes the selected one.
    static inline std::function<Section()> additionals;

    static void OnRuntimeInitializeMethod();

    void OnFrame() override;

private:
    void ListSections();
    void AdTest();
    void BillingTest();
    void GeneralAnalyticsTest();
    void GameAnalyticsTest();
    void GameServicesTest();
    void GoogleUmpTest();
    void UtilsTest();
    void PushNotification();

    void InitializeGameAnalytics() const;
    void GetPurchases();
    void Purchase(const std::string& sku);
    void Finish(const std::string& token);
    void Remember(const std::string& token);

    Section testModule;
};

}  // namespace Quillbay
