#pragma once

#include "app/content/NetContent.h"

namespace Lumo::Tarvelund {

// The countries that players come from, and their flags.
class CountryManager : public NetContent {
public:
    struct Country {
        int id = 0;
        std::string code;
        std::string name_fa, name_en;

        // In the current language, not shaped.
        const std::string& name() const;
    };

    std::vector<std::shared_ptr<Sprite>> flags;  // By a country's id.
    std::shared_ptr<Sprite> unknownFlag;

    static std::vector<Country> countries;

    static Ref<CountryManager> Instance();
    void OnDownloadCompleted() override;

    // The code may be in either case. Every code gives some flag.
    static std::shared_ptr<Sprite> GetCountyFlagByCode(std::string_view code);

private:
    static void AddFlags(const Content& entry);
};

}  // namespace Lumo::Tarvelund
