/*
 * Turns parsed template data into typed values, and remaps bound actions when they are cloned. The
 * templates in Codec.h call in here for numbers, enum failures and actions, while vectors, colours
 * and other types with their own notation are read directly. An action takes the longest path: its
 * text is split, the type and operation are looked up, and its target is found through the same
 * ReadContext that resolves plain references. Input that does not fit ends in Data::Fail, which
 * throws with the place of the value.
 */
#include "engine/templates/Codec.h"

#include <ranges>

#include <fmt/format.h>

#include "support/Numbers.h"

namespace engine {
namespace {

// A bare number counts as a list of one. Null reads as an empty list and fails as well, since no
// caller allows a count of 0. The message names only the largest allowed count, so {1, 2, 3}
// reports 3.
std::vector<float> ReadNumbers(const Data& data, std::initializer_list<size_t> allowedCounts) {
    auto numbers = data.IsScalar() ? std::vector{Read<float>(data)} : Read<std::vector<float>>(data);
    if (std::ranges::find(allowedCounts, numbers.size()) == allowedCounts.end()) {
        data.Fail(fmt::format("expected {} numbers", std::max(allowedCounts)));
    }
    return numbers;
}

Color ReadHexColor(const Data& data) {
    const std::string_view text = data.text;
    const bool hasAlpha = text.size() == 9;
    const bool fits = text.starts_with('#') && (text.size() == 7 || hasAlpha);
    const auto number = fits ? support::ReadWhole<std::uint32_t>(text.substr(1), 16) : std::nullopt;
    if (!number) data.Fail("expected a colour such as \"#e0ae45\"");
    // Six digits get an opaque alpha appended: "#e0ae45" becomes 0xe0ae45ff, whose red is 0xe0 /
    // 255, about 0.88.
    const std::uint32_t rgba = hasAlpha ? *number : *number << 8 | 0xff;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Splits `path:Type.Operation(argument)`.
struct ActionText {
    // The members are views into data.text, so the Data must outlive this object. The argument is
    // cut off first because it may hold colons and dots itself: "../Door:Game.Door.Open(./Key)"
    // gives path "../Door", type "Game.Door", operation "Open" and argument "./Key".
    explicit ActionText(const Data& data) {
        std::string_view text = data.Text();
        if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
            argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
            path = text.substr(0, colon);
            text.remove_prefix(colon + 1);
        }
        // Type names can contain dots, so only the last dot separates the operation.
        const size_t dot = text.rfind('.');
        if (dot == std::string_view::npos) data.Fail("expected an action such as Type.Operation");
        type = text.substr(0, dot);
        operation = text.substr(dot + 1);
    }

    std::optional<std::string_view> path;
    std::string_view type;
    std::string_view operation;
    std::optional<std::string_view> argument;
};

BoundAction ReadAction(const Data& data, const ReadContext& context) {
    const ActionText text(data);
    BoundAction action{.type = TypeInfo::Find(text.type)};
    if (!action.type) data.Fail(fmt::format("unknown type '{}'", text.type));
    action.operation = action.type->FindOperation(text.operation);
    if (!action.operation) data.Fail(fmt::format("{} has no operation '{}'", text.type, text.operation));

    if (text.argument) {
        // Operations without a parameter are registered without readArgument. Even "()" is refused
        // for them, because it yields an empty argument rather than none.
        if (!action.operation->readArgument) data.Fail(fmt::format("{} takes no argument", text.operation));
        action.argument = action.operation->readArgument(data.WithText(*text.argument), context);
    }
    if (text.path) {
        // WithText keeps the file, which FindItem needs for paths that start with "/". FindItem
        // throws instead of returning null, so its result can be dereferenced.
        action.target = context.FindItem(data.WithText(*text.path))->GetComponent(*action.type);
        if (!action.target) data.Fail(fmt::format("'{}' has no {}", *text.path, text.type));
        return action;
    }
    // Without a path the nearest component of the type wins, from the item itself up through its
    // parents. Finding none is no error here: the target stays empty and searchFrom records the
    // item.
    for (auto item = context.item; item && !action.target; item = item->Parent()) {
        action.target = item->GetComponent(*action.type);
    }
    if (!action.target) action.searchFrom = context.item;
    return action;
}

}  // namespace

Ref<SceneItem> ReadContext::FindItem(const Data& path) const {
    const std::string_view text = path.Text();
    Ref<SceneItem> found;
    if (text.starts_with('.')) {
        if (item) found = item->Find(text);
    } else if (text.starts_with('/')) {
        for (const auto& [file, root] : fileRoots) {
            // The loop runs on after a match, so if a file is listed more than once, its innermost
            // root decides.
            if (file == path.file) found = root->Find(text.substr(1));
        }
    } else {
        found = Assets::LoadTemplate(text);
    }
    if (!found) path.Fail(fmt::format("there is no item or template '{}'", text));
    return found;
}

// The limits are those of the caller's type, so 300 for a std::uint8_t is refused here instead of
// being wrapped by the caller's cast.
std::int64_t detail::ReadInteger(const Data& data, std::int64_t lowest, std::int64_t highest) {
    const auto number = support::ReadWhole<std::int64_t>(data.Text());
    if (!number || *number < lowest || *number > highest) data.Fail("expected a whole number, not '" + data.text + "'");
    return *number;
}

double detail::ReadReal(const Data& data) {
    const auto number = support::ReadWhole<double>(data.Text());
    if (!number) data.Fail("expected a number, not '" + data.text + "'");
    return *number;
}

void detail::FailEnum(const Data& data, std::span<const support::EnumMember> members) {
    std::string names;
    for (const auto& member : members) names.append(" ").append(member.name);
    data.Fail(fmt::format("'{}' is not one of{}", data.text, names));
}

// Lists may nest and are flattened in order: [a, [b, c]] gives a, b, c. Null gives no actions.
std::vector<BoundAction> detail::ReadActions(const Data& data, const ReadContext& context) {
    if (data.IsScalar()) return {ReadAction(data, context)};
    std::vector<BoundAction> actions;
    for (const Data& element : data.Items()) {
        std::ranges::move(ReadActions(element, context), std::back_inserter(actions));
    }
    return actions;
}

std::vector<BoundAction> detail::CopyActions(std::vector<BoundAction> actions, const CloneMap& map) {
    for (BoundAction& action : actions) {
        // Source and destination may be the same object because the codec for Ref takes its source
        // by value.
        CopyValue(action.target, action.target, map);
        CopyValue(action.searchFrom, action.searchFrom, map);
        // ReadArgument stores references of every type as Ref<Object>, so this one cast finds them
        // all.
        if (auto* object = std::any_cast<Ref<Object>>(&action.argument))
            *object = Ref<Object>::FromId(map(object->Id()));
    }
    return actions;
}

void Codec<bool>::Read(bool& value, const Data& data, const ReadContext&) {
    if (data.Text() != "true" && data.text != "false") data.Fail("expected true or false");
    value = data.text == "true";
}

void Codec<std::string>::Read(std::string& value, const Data& data, const ReadContext&) {
    value = data.IsNull() ? "" : data.Text();
}

// Keeps the value unread, with its file and line, so that whoever reads it later can still blame
// the right place.
void Codec<Data>::Read(Data& value, const Data& data, const ReadContext&) {
    value = data;
}

void Codec<Vec2>::Read(Vec2& value, const Data& data, const ReadContext&) {
    const auto numbers = ReadNumbers(data, {1, 2});
    value = {numbers.front(), numbers.back()};
}

void Codec<Vec3>::Read(Vec3& value, const Data& data, const ReadContext&) {
    const auto numbers = ReadNumbers(data, {1, 2, 3});
    // With two numbers, z comes from what value held before the call, so callers must pass in the
    // current value to keep it.
    value = numbers.size() == 1 ? Vec3(numbers[0])
                                : Vec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z);
}

void Codec<Vec4>::Read(Vec4& value, const Data& data, const ReadContext&) {
    const auto numbers = ReadNumbers(data, {1, 2, 4});
    for (int i = 0; i < 4; ++i) value[i] = numbers[i % numbers.size()];
}

void Codec<Rect>::Read(Rect& value, const Data& data, const ReadContext&) {
    const auto numbers = ReadNumbers(data, {4});
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Codec<Color>::Read(Color& value, const Data& data, const ReadContext&) {
    if (data.IsScalar()) {
        value = ReadHexColor(data);
    } else if (data.Items().size() == 2) {
        // The first element may be any colour notation itself, so ["#e0ae45", 0.5] recurses and
        // then replaces the alpha.
        value = engine::Read<Color>(data.children[0]).WithAlpha(engine::Read<float>(data.children[1]));
    } else {
        const auto numbers = ReadNumbers(data, {3, 4});
        value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
    }
}

}  // namespace engine
