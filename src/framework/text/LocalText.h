#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Base.h"
#include "support/Format.h"

namespace engine {
class Label;
class TextMesh;
struct TextSettings;
}  // namespace engine

namespace Quorix {

// Moves a text that is aligned to one side to the side where reading starts.
namespace TextEx {
engine::Label& FitAlignment(engine::Label& label, bool rtl);
engine::TextMesh& FitAlignment(engine::TextMesh& mesh, bool rtl);
}  // namespace TextEx

// Shows a text of the LocalKit, or one that code gives it, shaped when the language runs from the right.
// It is enabled only from a change until the end of that frame, when it fits its rectangle.
class LocalText : public Base {
public:
    using Arguments = std::vector<support::FormatArgument>;

    std::string stringKey;  // Empty where code sets the text.
    std::string textbase;   // Before formatting and shaping.
    bool autoRtl = false;
    bool autoWidth = false;
    bool autoHeight = false;

    static void LanguageChanged();
    void OnLanguageChanged();

    void SetText(std::string text);
    // The text becomes a format for these, until the next SetText.
    void SetFormatedText(Arguments args);
    virtual void DisplayText() { SetEnabled(true); }

    void OnEnable() override;
    void OnResized() override { DisplayText(); }
    void OnLateFrame() override;

protected:
    virtual void UpdateRectSize() = 0;
    std::string ShapedText() const;

private:
    void ReadKey();

    std::optional<Arguments> localargs;
};

class LocalTextMesh : public LocalText {
public:
    engine::Ref<engine::TextMesh> displayText;

    void DisplayText() override;

private:
    void UpdateRectSize() override {}
};

class LocalTextUi : public LocalText {
public:
    engine::Ref<engine::Label> displayText;

    void DisplayText() override;
    // Breaks a shaped line from its right end, where the reading starts. A Latin line, which the shaper leaves as it
    // is, is broken from its left end instead when the label is set.
    static std::string WrapLine(std::string_view line, const engine::TextSettings& settings);

private:
    void UpdateRectSize() override;
    void SetTextAndWrap(std::string text);
};

}  // namespace Quorix
