#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

// A text in a rectangle. Unless told otherwise it is centred, stays on its line and shrinks to fit.
// Persian must have been shaped.
class Label : public Graphic, public ContentSized {
public:
    // How an input field shows it. The text is clipped to the box and moved by `scroll`; the rectangles are in the
    // space of the layout.
    struct Editing {
        Vec2 scroll{0};
        std::vector<Rect> selection;
        std::optional<Rect> caret;
    };

    Label();

    float outline = 0;  // Its width.
    Color outlineColor = Colors::Black;
    Vec2 shadow{0};  // Its offset.
    Color shadowColor = Colors::Black.WithAlpha(0.5f);
    std::optional<Editing> editing;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    const std::shared_ptr<Font>& GetFont() const { return settings_.font; }
    void SetFont(std::shared_ptr<Font> font) { Change(settings_.font, std::move(font)); }
    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size) { Change(settings_.fontSize, size); }
    FontStyle Style() const { return settings_.style; }
    void SetStyle(FontStyle style) { Change(settings_.style, style); }
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { Change(settings_.lineSpacing, spacing); }
    bool Wraps() const { return settings_.wrap; }
    void SetWraps(bool wraps) { Change(settings_.wrap, wraps); }
    bool Balances() const { return settings_.balance; }
    void SetBalances(bool balances) { Change(settings_.balance, balances); }
    bool RichText() const { return settings_.richText; }
    void SetRichText(bool rich) { Change(settings_.richText, rich); }
    bool Shrinks() const { return settings_.bestFit; }
    void SetShrinks(bool shrinks) { Change(settings_.bestFit, shrinks); }
    // How far it may shrink; 0 for a little over half the font size.
    float MinSize() const { return settings_.minSize; }
    void SetMinSize(float size) { Change(settings_.minSize, size); }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }

    // For the present size of the rectangle, in canvas units; TextLayout measures any text with them.
    TextSettings Settings() const;
    // These three are right at once after any change.
    const TextLayout& CurrentLayout();
    float PreferredWidth() const override { return TextLayout::PreferredWidth(text_, Settings()); }
    float PreferredHeight() const override { return TextLayout::PreferredHeight(text_, Settings()); }

    void Draw(DrawList& list, const Mat4& toWorld, Paint paint) override;

private:
    template <class T>
    void Change(T& property, T value) {
        if (property == value) return;
        property = std::move(value);
        isStale_ = true;
        Layout::ContentChanged(*this);
    }
    void DrawText(DrawList& list, const Mat4& toWorld, Paint paint);
    void DrawEditing(DrawList& list, const Mat4& toWorld, const Paint& paint);

    std::string text_;
    TextSettings settings_;  // With the extent and alignment that were last laid out.
    Alignment alignment_;
    TextLayout layout_;
    bool isStale_ = true;
};

}  // namespace engine
