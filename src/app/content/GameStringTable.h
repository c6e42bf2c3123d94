#pragma once

#include <array>
#include <set>
#include <span>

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
    // Arguments fill "{0}" to "{2}", and must not be shaped already. An argument may be absent (std::nullopt, an
    // empty optional): the text is then formatted with the arguments before it, and when an absent one comes first or
    // before a present one, it is not formatted at all. A text that asks for an argument that is not there, as a
    // downloaded one may, shows as it stands.
    template <class... Arguments>
    static std::string Get(int index, bool convertToPersian, const Arguments&... arguments) {
        if constexpr (sizeof...(Arguments) == 0) {
            return ShapeText(Get(index).text(), convertToPersian);
        } else {
            const LocString entry = Get(index);
            const std::array<support::FormatArgument, sizeof...(Arguments)> values{
                support::FormatArgument(arguments)...};
            const std::array<bool, sizeof...(Arguments)> present{IsPresent(arguments)...};
            return ShapeText(FormatWithThoseGiven(entry.text(), values, present), convertToPersian);
        }
    }

    static std::string Get(const BilingualText& text, bool convertToPersian);
    // The server can name a string of the table with "...|number".
    static std::string ConvertToRawText(const BilingualText& text);
    // A text that holds Persian letters is shaped in the English interface too, with its digits as they are.
    static std::string ShapeText(std::string_view text, bool convertToPersian, bool force = false);
    // What a player typed: see Base::TypedText.
    static std::string ShapeTyped(std::string_view text);

    static void UpdateAllLabels();
    // The numbers that were asked for and that the loaded table lacks.
    static const std::set<int>& MissingIndices();

    void OnDownloadCompleted() override;

private:
    template <class T>
    static bool IsPresent(const T& value) {
        if constexpr (support::Absent<T>) {
            return false;
        } else if constexpr (support::Nullable<T>) {
            return static_cast<bool>(value);
        } else {
            return true;
        }
    }
    static std::string FormatWithThoseGiven(std::string_view text, std::span<const support::FormatArgument> arguments,
                                            std::span<const bool> present);

    void OnCreate() override;
    static void AddToDictionary(const Content& entry);
};

DESCRIBE_ENUM(GameStringTable::Language, Persian, English);
DESCRIBE_ENUM(GameStringTable::Domain, IR, COM);
DESCRIBE_RECORD(GameStringTable::LocString, fa, en);

}  // namespace Lumo::Tarvelund
