/*
 * Turns a parsed template file into a tree of items with their settings and components, working in
 * other templates, conditions, repeats and `$` references on the way. FromFile starts an Expander
 * at the file's top item, and Apply and ApplyChild call each other down the tree. Everything
 * merges by label into what is already there, so whatever is applied later overrides. Each
 * Expander reads names through a Scope, which searches its own values, then the outer scopes, then
 * the theme. Errors are raised on the written entry, since that knows its file and line.
 */
#include "engine/templates/Blueprint.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/templates/Codec.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr std::array settingKeys{"active"sv, "tag"sv,  "layer"sv,  "at"sv,    "rotation"sv, "scale"sv,
                                 "rect"sv,   "size"sv, "anchor"sv, "pivot"sv, "inset"sv};
// These steer the expansion and are not stored in the blueprint, unlike the setting keys above.
constexpr std::array structureKeys{"use"sv, "with"sv, "params"sv, "if"sv, "each"sv, "index"sv};
constexpr int deepestUse = 32;

bool IsOneOf(std::string_view key, const auto& keys) {
    return std::ranges::find(keys, key) != keys.end();
}

bool IsRemoval(const Data& data) {
    return data.IsScalar() && data.text == "remove";
}

const Data& RootOf(const Data& file) {
    if (file.Entries().size() != 1) file.Fail("a template holds exactly one item at its top");
    return file.children.front();
}

void ApplyComponent(Blueprint& item, const Data& entry) {
    auto part = std::ranges::find(item.components, entry.key, &Blueprint::Part::label);
    if (IsRemoval(entry)) {
        if (part == item.components.end()) entry.Fail("there is no " + entry.key + " to remove");
        item.components.erase(part);
        return;
    }
    // The label is the whole key, but the type is only the part before "#", so "Image" and
    // "Image#2" are two components of one type.
    const TypeInfo* type = TypeInfo::Find(entry.key.substr(0, entry.key.find('#')));
    if (!type || type->IsAbstract()) entry.Fail("unknown type '" + entry.key + "'");
    // Inserted at the end, so components keep the order in which they were first written; a later
    // override does not move them.
    if (part == item.components.end()) part = item.components.insert(part, {entry.key, type, {}});

    // Fields are merged one by one, and those not mentioned keep their values. A null entry just
    // makes sure that the component exists.
    if (entry.IsMap() || entry.IsNull()) {
        for (const Data& field : entry.children) part->fields.Set(field);
        return;
    }
    // Any other value is short for setting the type's main field.
    Data field = entry;
    field.key = type->MainField()->name;
    part->fields.Set(std::move(field));
}

// Works one written item, and everything below it, into a blueprint that may already hold what it overrides.
class Expander {
public:
    Expander(const Scope& scope, int depth) : scope_(scope), depth_(depth) {}

    void Apply(Blueprint& item, const Data& written) const {
        const Data* use = written.Find("use");
        // The used template goes in first, so that the entries written beside `use` override it.
        const Data* params = use ? Use(item, scope_.Fill(*use), written) : nullptr;
        for (const Data& entry : written.Entries()) {
            // A key that names a parameter of the used template was already taken in there and
            // must not count as a setting as well.
            if (IsOneOf(entry.key, structureKeys) || (params && params->Find(entry.key))) continue;
            if (entry.key == "children") {
                for (const Data& child : entry.Entries()) ApplyChildren(item, child);
                continue;
            }
            const bool isComponent = std::isupper(static_cast<unsigned char>(entry.key[0]));
            if (!isComponent && !IsOneOf(entry.key, settingKeys)) entry.Fail("unknown key '" + entry.key + "'");
            Data filled = scope_.Fill(entry);
            // A reference that came to nothing leaves the earlier value alone: `size: $size` with
            // a null parameter keeps the size from the template. A null that was written as such
            // goes through.
            if (filled.IsNull() && !entry.IsNull()) continue;
            isComponent ? ApplyComponent(item, filled) : item.settings.Set(std::move(filled));
        }
    }

    // Gives the parameters that the template declares.
    const Data* ApplyFile(Blueprint& item, const Data& file, const Data& user) const {
        const Data& root = RootOf(file);
        const Data* params = root.Find("params");
        // It has no outer scope, so a template sees its own parameters and the theme, but not the
        // names of its user.
        Scope inner;
        if (params) {
            for (const Data& param : params->Entries()) {
                const Data* with = user.Find("with");
                // A value under `with` wins over one written directly beside `use`.
                const Data* given = with && with->Find(param.key) ? with->Find(param.key) : user.Find(param.key);
                const Data value = given ? scope_.Fill(*given) : Data{};
                // A given value is filled in the user's scope, a default in the new one, where it
                // can refer to parameters declared before it. The default also steps in when a
                // given reference turns out null, but not for a written null.
                inner.values.Set(given && (given->IsNull() || !value.IsNull()) ? value : inner.Fill(param));
            }
        }
        Expander(inner, depth_ + 1).Apply(item, root);
        item.rootOfFiles.push_back(file.file);
        return params;
    }

private:
    const Data* Use(Blueprint& item, const Data& path, const Data& user) const {
        const Data* file = Assets::ParsedFile(path.Text());
        if (!file) path.Fail("there is no template '" + path.text + "'");
        // Each nested template adds one to the depth, so this ends a cycle that would otherwise
        // recurse without end.
        if (depth_ > deepestUse) path.Fail("'" + path.text + "' uses itself");
        const Data* params = ApplyFile(item, *file, user);
        if (const Data* with = user.Find("with")) {
            for (const Data& given : with->Entries()) {
                // Only names under `with` are checked here; an undeclared key beside `use` is
                // treated by Apply as an ordinary entry.
                if (!params || !params->Find(given.key))
                    given.Fail(path.text + " has no parameter '" + given.key + "'");
            }
        }
        return params;
    }

    // `each` makes one child for every element of a list, or for every number below a count.
    void ApplyChildren(Blueprint& parent, const Data& written) const {
        const Data* each = written.Find("each");
        if (!each) return ApplyChild(parent, written, "");
        Data rounds = scope_.Fill(*each);
        // The count is read once, before the list grows: `each: 3` gives the elements 0, 1 and 2.
        for (int i = 0, count = rounds.IsScalar() ? Read<int>(rounds) : 0; i < count; ++i) {
            rounds.children.push_back(each->WithText(std::to_string(i)));
        }
        for (size_t i = 0; i < rounds.children.size(); ++i) {
            Data element = rounds.children[i];
            // The fields of a map element can be named directly, and `$it` gives the whole
            // element. Other names fall through to the enclosing scope.
            Scope round{element.IsMap() ? element : Data{}, &scope_};
            element.key = "it";
            round.values.Set(std::move(element));
            // The suffix keeps the rounds from merging into one child: "Slot" becomes "Slot#0",
            // "Slot#1" and so on. A key with "${" gets none, so rounds that fill it alike do work
            // on the same child.
            const bool namesDiffer = written.key.find("${") != std::string::npos;
            Expander(round, depth_).ApplyChild(parent, written, namesDiffer ? "" : "#" + std::to_string(i));
        }
    }

    void ApplyChild(Blueprint& top, const Data& written, const std::string& suffix) const {
        if (const Data* condition = written.Find("if")) {
            const Data value = scope_.Fill(*condition);
            // Only null and the text "false" leave the child out; "0" counts as true.
            if (value.IsNull() || value.text == "false") return;
        }
        const std::string path = scope_.Fill(written.WithText(written.key)).text + suffix;
        const size_t slash = path.rfind('/');
        // With "Row/Icon", Row must already exist, but Icon may be new.
        Blueprint& parent = slash == std::string::npos ? top : Descend(top, path.substr(0, slash), written);
        // Without a slash, npos + 1 wraps to 0 and the label is the whole path.
        const std::string label = path.substr(slash + 1);

        auto& siblings = parent.children;
        auto child = std::ranges::find(siblings, label, &Blueprint::label);
        if (IsRemoval(written)) {
            if (child == siblings.end()) written.Fail("there is no '" + path + "' to remove");
            siblings.erase(child);
            return;
        }
        if (child == siblings.end()) child = siblings.insert(child, {label});
        Apply(*child, written);

        if (const Data* index = written.Find("index")) {
            Blueprint moved = std::move(*child);
            siblings.erase(child);
            // The place is counted among the remaining siblings, hence the removal first. Of A, B,
            // C, index 0 on C gives C, A, B; an index past the end means last.
            const auto place = std::min(Read<size_t>(scope_.Fill(*index)), siblings.size());
            siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(place), std::move(moved));
        }
    }

    static Blueprint& Descend(Blueprint& item, std::string_view path, const Data& where) {
        const size_t slash = path.find('/');
        const auto child = std::ranges::find(item.children, path.substr(0, slash), &Blueprint::label);
        if (child == item.children.end())
            where.Fail("there is no '" + std::string(path.substr(0, slash)) + "' in the path");
        return slash == std::string_view::npos ? *child : Descend(*child, path.substr(slash + 1), where);
    }

    const Scope& scope_;
    int depth_;
};

}  // namespace

Data Scope::LookUp(std::string_view name, const Data& where) const {
    if (const Data* value = values.Find(name)) return *value;
    if (outer) return outer->LookUp(name, where);
    const Data* themed = Assets::ThemeValue(name);
    if (!themed) where.Fail("'$" + std::string(name) + "' is neither a parameter nor in the theme");
    // A theme entry is filled in an empty scope, so it can refer to other theme entries but not to
    // parameters.
    return Scope{}.Fill(*themed);
}

Data Scope::FillScalar(const Data& scalar) const {
    const std::string_view text = scalar.text;
    // A doubled sign stands for a plain one: "$$5" reads as "$5".
    if (text.starts_with("$$")) return scalar.WithText(text.substr(1));
    // A scalar that is nothing but a reference may become a map or list and keeps its own key. A
    // letter must follow, so "$5" stays text.
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
        Data value = LookUp(text.substr(1), scalar);
        value.key = scalar.key;
        return value;
    }
    Data filled = scalar;
    for (size_t open = 0; (open = filled.text.find("${", open)) != std::string::npos;) {
        const size_t close = filled.text.find('}', open);
        if (close == std::string::npos) scalar.Fail("'${' is not closed");
        const Data value = LookUp(filled.text.substr(open + 2, close - open - 2), scalar);
        // One null part makes the whole text null, so that callers can drop the entry rather than
        // use half a string.
        if (value.IsNull()) return {.key = scalar.key, .file = scalar.file, .line = scalar.line};
        filled.text.replace(open, close + 1 - open, value.Text());
        // Goes on behind the inserted text, so a "${" inside a value is not expanded again.
        open += value.text.size();
    }
    return filled;
}

Data Scope::Fill(const Data& data) const {
    if (data.IsScalar()) return FillScalar(data);
    Data filled{.kind = data.kind, .key = data.key, .file = data.file, .line = data.line};
    for (const Data& child : data.children) {
        Data value = Fill(child);
        // Entries whose reference gave null vanish from their map or list; written nulls stay.
        if (!value.IsNull() || child.IsNull()) filled.children.push_back(std::move(value));
    }
    return filled;
}

Blueprint Blueprint::FromFile(const Data& file) {
    Blueprint root{RootOf(file).key};
    const Scope outside;
    // No user is passed, so each parameter takes its default.
    Expander(outside, 0).ApplyFile(root, file, {});
    return root;
}

}  // namespace engine
