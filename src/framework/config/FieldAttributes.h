#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "support/Describe.h"

// What a tool that edits components may be told about a field. They are data only; the application never reads them.
namespace Quorix {

struct DropdownAttribute {
    std::vector<std::string> Items;
};

// A value with the name of its type, one of those that its TypeValueTypesAttribute offers.
struct TypeValue {
    std::string type;
    std::string value;
};
DESCRIBE_RECORD(TypeValue, type, value);

struct TypeValueTypesAttribute {
    std::vector<std::string> Items;
};

struct EnumFlagAttribute {};
struct EnumToggleAttribute {};

struct InformationBoxAttribute {
    enum class Type { None, Info, Warning, Error };

    std::string message;
    Type messageType = Type::None;
};

// Buttons that call the component's described operations.
struct InspectorButtonAttribute {
    std::vector<std::string> buttonNames;
    std::vector<std::string> methodNames;
    float buttonWidth = -1;  // The tool's own.
    bool hideProperty = true;
};

struct LineAttribute {
    engine::Color color;
    int thickness = 0;
};

struct SpritePreviewAttribute {
    float height = 0;
};

struct TagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

// Frames the next `count` fields.
struct TitledBoxAttribute {
    std::string title;
    int count = 1;
};

struct VectorLabelsAttribute {
    std::string captionX = "X";
    std::string captionY = "Y";
    std::string captionZ = "Z";
    std::string captionW = "W";
};

// Marks a template as a brush.
class BrushProtoform : public engine::Component {};

}  // namespace Quorix
