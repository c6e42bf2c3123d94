#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/Data.h"
#include "engine/templates/TypeInfo.h"

namespace engine {

// The values that `$name` can stand for at one place of a template: parameters first, then the theme.
struct Scope {
    Data values;
    const Scope* outer = nullptr;

    // Replaces "$name", and "${name}" inside a text; "$$" at the start is a dollar sign. An entry of a map or list
    // that is a parameter without a value is left out.
    Data Fill(const Data& data) const;

private:
    Data LookUp(std::string_view name, const Data& where) const;
    Data FillScalar(const Data& scalar) const;
};

// An item of a template once every `use`, parameter and override is worked in.
struct Blueprint {
    struct Part {
        std::string label;
        const TypeInfo* type;
        Data fields;
    };

    std::string label;  // The name, and after "#" whatever tells it from a sibling of the same name.
    Data settings;      // Placement, tag, layer and so on.
    std::vector<Part> components;
    std::vector<Blueprint> children;
    std::vector<std::string_view> rootOfFiles;

    // Throws DataError.
    static Blueprint FromFile(const Data& file);

    std::string Name() const { return label.substr(0, label.find('#')); }
};

}  // namespace engine
