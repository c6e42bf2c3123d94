#pragma once

#include <memory>

#include "app/content/GameStringTable.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Material;
}

namespace Lumo::Tarvelund {

// Gives the UI or 3-D text on its item a string of the table, and the looks that go with the current language.
class GameStringLabel : public Base {
public:
    struct LabelBase {
        GameStringTable::Language language{};
    };
    struct LabelFont : LabelBase {
        std::shared_ptr<Font> font;
    };
    struct LabelMaterial : LabelBase {
        std::shared_ptr<Material> material;
    };
    struct LabelFontSize : LabelBase {
        int size = 0;
    };
    struct LabelFontStyle : LabelBase {
        FontStyle style{};
    };
    struct LabelAlignment : LabelBase {
        TextAnchor alignment{};
    };
    struct LabelScale : LabelBase {
        Vec3 scale{1};
    };

    int stringIndex = 0;  // With 0 or less the text is left to whoever sets it.
    std::vector<LabelFont> fonts;
    std::vector<LabelMaterial> materials;
    std::vector<LabelFontSize> sizes;
    std::vector<LabelFontStyle> styles;
    std::vector<LabelAlignment> alignments;
    std::vector<LabelScale> scales;
    // For the few labels that show before the table has been downloaded; it takes the place of `stringIndex`.
    std::optional<GameStringTable::LocString> builtIn;

    void UpdateLocalizedLabel();
    // Each gives whether the item has its kind of text.
    bool UpdateTextMesh();
    bool UpdateUIText();

private:
    void OnEnable() override { UpdateLocalizedLabel(); }
    std::optional<std::string> LocalizedText() const;
};

// Shows a picture, renderer or text only in one language.
class GameStringImage : public Base {
public:
    GameStringTable::Language displayLanguege{};
    bool showHideSceneItem = false;

    void UpdateLocalizedImage();

private:
    void OnEnable() override { UpdateLocalizedImage(); }
};

// Keeps its item active only where it applies. It does not follow a later change.
class SceneItemLocalization : public Base {
public:
    void ApplyLocalization() { SetVisible(Applies()); }

private:
    virtual bool Applies() const = 0;
    void OnCreate() override { ApplyLocalization(); }
    void OnEnable() override { ApplyLocalization(); }
    void OnStart() override { ApplyLocalization(); }
};

class SceneItemLanguageLocalization : public SceneItemLocalization {
public:
    GameStringTable::Language language{};

private:
    bool Applies() const override { return language == GameStringTable::CurrentLanguage(); }
};

class SceneItemDomainLocalization : public SceneItemLocalization {
public:
    GameStringTable::Domain domain{};

private:
    bool Applies() const override { return domain == GameStringTable::CurrentDomain(); }
};

DESCRIBE_RECORD(GameStringLabel::LabelFont, language, font);
DESCRIBE_RECORD(GameStringLabel::LabelMaterial, language, material);
DESCRIBE_RECORD(GameStringLabel::LabelFontSize, language, size);
DESCRIBE_RECORD(GameStringLabel::LabelFontStyle, language, style);
DESCRIBE_RECORD(GameStringLabel::LabelAlignment, language, alignment);
DESCRIBE_RECORD(GameStringLabel::LabelScale, language, scale);

}  // namespace Lumo::Tarvelund
