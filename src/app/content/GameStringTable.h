#pragma once

#include <set>

#include "app/content/NetContent.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {

// Every text that the client shows, by number, in Persian and English; and the choice between the two.
class GameStringTable : public NetContent {
public:
    enum class Language { Persian, English };
    enum class Domain { IR, COM };

    struct LocString {
        std::string fa;
        std::string en;

        // In the current language, not shaped.
        const std::string& text() const { return IsRtlMode() ? fa : en; }
    };

    static Ref<GameStringTable> Instance();

    static Language CurrentLanguage();
    static void SetCurrentLanguage(Language language);
    // After the labels of the table have turned. What code writes, figures above all, listens here.
    static inline Event<> languageChanged;
    static bool IsRtlMode() { return CurrentLanguage() == Language::Persian; }
    static Domain CurrentDomain();
    static void SetCurrentDomain(Domain domain);
    static std::string GetLanguageSubFolder();
    static std::string GetDomainSubFolder();

    // A number that the table lacks reads as itself.
    static LocString Get(int index);
    static bool Has(int index);

    // With `convertToPersian` the result is ready for display; without, it can still go into another text.
    // Arguments fill "{0}" to "{2}", and must not be shaped already.
    template <class... Arguments>
    static std::string Get(int index, bool convertToPersian, const Arguments&... arguments) {
        if constexpr (sizeof...(Arguments) == 0) {
            return ShapeText(Get(index).text(), convertToPersian);
        } else {
            return ShapeText(support::Format(Get(index).text(), arguments...), convertToPersian);
        }
    }

    static std::string Get(const BilingualText& text, bool convertToPersian);
    // The server can name a string of the table with "...|number".
    static std::string ConvertToRawText(const BilingualText& text);
    static std::string ShapeText(std::string_view text, bool convertToPersian, bool force = false);

    static void UpdateAllLabels();
    // The numbers that were asked for and that the loaded table lacks.
    static const std::set<int>& MissingIndices();

    void OnDownloadCompleted() override;

private:
    void OnCreate() override;
    static void AddToDictionary(const Content& entry);
};

DESCRIBE_ENUM(GameStringTable::Language, Persian, English);
DESCRIBE_ENUM(GameStringTable::Domain, IR, COM);
DESCRIBE_RECORD(GameStringTable::LocString, fa, en);

}  // namespace Lumo::Tarvelund
