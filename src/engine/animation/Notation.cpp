// How curves, gradients and clips are written in templates; docs/animation.md has examples.

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Easing.h"
#include "engine/animation/MinMax.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// ReadKeys skips entries with these names, which would otherwise be read as times.
constexpr std::array curveOptions{"ease"sv, "wrap"sv, "preWrap"sv};
constexpr std::array clipOptions{"ease"sv, "wrap"sv, "length"sv, "events"sv};

// The transform's properties have the short names that templates use to place an item.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> transformProperties{{
    {"position", "m_LocalPosition"},
    {"anchoredPosition", "m_AnchoredPosition"},
    {"rotation", "m_LocalEulerAngles"},
    {"scale", "m_LocalScale"},
    {"size", "m_SizeDelta"},
    {"active", "active"},
}};

bool IsOneOf(const Data& entry, const auto& keys) {
    return std::ranges::find(keys, entry.key) != keys.end();
}

// The fallback's type decides what is read, so a plain 0.f asks for a float.
template <class T>
T Option(const Data& data, std::string_view key, T fallback) {
    const Data* entry = data.Find(key);
    return entry ? Read<T>(*entry) : fallback;
}

bool IsFlag(const Data& value) {
    return value.text == "true" || value.text == "false";
}

// Looks only at a list's first element, so `[#ff0000, 0.5]`, a colour with its alpha, counts as
// one too.
bool IsColor(const Data& value) {
    return value.text.starts_with('#') || (value.IsList() && !value.children.empty() && IsColor(value.children[0]));
}

// The number of parts decides how many curves a track gets: one for a flag or a number, four for a
// colour, and one per element for a list.
std::vector<float> ReadParts(const Data& value) {
    if (IsFlag(value)) return {value.text == "true" ? 1.f : 0.f};
    if (IsColor(value)) {
        const Color color = Read<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    return value.IsScalar() ? std::vector{Read<float>(value)} : Read<std::vector<float>>(value);
}

// An entry `time: value` or `time Easing: value`.
struct WrittenKey {
    WrittenKey(const Data& entry, Easing easing) : source(&entry), parts(ReadParts(entry)) {
        // In `0.5 OutBack` the blank splits the time from the easing. Without a blank, `find`
        // gives npos and the whole key is the time.
        const std::size_t blank = entry.key.find(' ');
        time = Read<float>(entry.WithText(entry.key.substr(0, blank)));
        // A flag has nothing to blend, so it jumps, unless the key names an easing of its own
        // below.
        arrival = IsFlag(entry) ? Easing::Step : easing;
        if (blank != std::string::npos) arrival = Read<Easing>(entry.WithText(entry.key.substr(blank + 1)));
        if (parts.empty() || parts.size() > 4) entry.Fail("a key holds one to four numbers");
    }

    // One number stands for all parts.
    EasedKey Part(std::size_t index) const {
        // With keys `1` and `[2, 3, 4]`, part 2 is 1 in the first key and 4 in the second.
        if (parts.size() > 1 && index >= parts.size()) source->Fail("this key has fewer numbers than another");
        return {time, parts[parts.size() == 1 ? 0 : index], arrival};
    }

    // Points into the data being read, which must outlive this key.
    const Data* source;
    std::vector<float> parts;
    float time;
    Easing arrival;
};

std::vector<WrittenKey> ReadKeys(const Data& data, Easing easing) {
    std::vector<WrittenKey> keys;
    for (const Data& entry : data.Entries()) {
        if (IsOneOf(entry, curveOptions)) continue;
        const WrittenKey key(entry, easing);
        // EasedCurve divides by the gap between neighbouring times, so equal ones must not get
        // through. A NaN would pass the comparison, hence the check for finite times.
        if (!std::isfinite(key.time) || (!keys.empty() && key.time <= keys.back().time))
            entry.Fail("the times must rise");
        keys.push_back(key);
    }
    return keys;
}

// Tangents are taken as written, and the order is free, as Curve sorts its keys.
Curve ReadRawKeys(const Data& list) {
    std::vector<CurveKey> keys;
    for (const auto& [time, value, in, out] : Read<std::vector<std::array<float, 4>>>(list)) {
        keys.push_back({time, value, in, out});
    }
    return Curve(std::move(keys));
}

// One curve for each part of the values.
std::vector<Curve> ReadCurves(const Data& data, Easing easing) {
    std::vector<Curve> curves;
    if (!data.IsMap()) {
        // `[1, 2, 3]` becomes three curves of one key each, constant at any time.
        for (const float constant : ReadParts(data)) curves.push_back({{0, constant}});
        return curves;
    }
    // Raw keys describe a single number, so they give one curve, and no easing is read for them.
    if (const Data* raw = data.Find("keys")) {
        curves.push_back(ReadRawKeys(*raw));
    } else {
        const std::vector<WrittenKey> keys = ReadKeys(data, Option(data, "ease", easing));
        // Starting at 1 makes a map that holds only options give one curve without keys, and not
        // an empty list.
        std::size_t partCount = 1;
        for (const WrittenKey& key : keys) partCount = std::max(partCount, key.parts.size());
        for (std::size_t part = 0; part < partCount; ++part) {
            std::vector<EasedKey> eased;
            eased.reserve(keys.size());
            for (const WrittenKey& key : keys) eased.push_back(key.Part(part));
            curves.push_back(EasedCurve(eased));
        }
    }
    // The parts share one way of wrapping, so they stay in step past the ends.
    for (Curve& curve : curves) {
        curve.postWrap = Option(data, "wrap", curve.postWrap);
        curve.preWrap = Option(data, "preWrap", curve.preWrap);
    }
    return curves;
}

// Reads `path:Type.property.part`, where only the property must be given.
ClipCurve ReadTarget(const Data& track) {
    ClipCurve target;
    std::string_view text = track.key;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        target.path = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    // A type's name may itself hold dots.
    for (std::size_t dot = text.rfind('.'); dot != std::string_view::npos && dot > 0; dot = text.rfind('.', dot - 1)) {
        // For `a.b.c` this tries `a.b`, then `a`, so the longest name that is a type wins. The
        // loop has to end at dot 0, where `dot - 1` would wrap round and start the search from the
        // end again.
        target.type = TypeInfo::Find(text.substr(0, dot));
        if (!target.type) continue;
        target.property = text.substr(dot + 1);
        return target;
    }
    // No type was named, so the type stays unset unless a short name below supplies it.
    target.property = text;
    for (const auto& [shortName, property] : transformProperties) {
        // Only the part before the first dot is compared and replaced: `position.x` becomes
        // `m_LocalPosition.x` on the Transform.
        if (text.substr(0, text.find('.')) != shortName) continue;
        target.type = &TypeOf<Transform>();
        target.property.replace(0, shortName.size(), property);
    }
    return target;
}

std::vector<ClipCurve> ReadTrack(const Data& track, Easing easing) {
    ClipCurve target = ReadTarget(track);
    std::vector<Curve> curves = ReadCurves(track, easing);
    // A rotation given as one number turns about z: `rotation: 90` drives `m_LocalEulerAngles.z`.
    // With three numbers the loop below names the axes instead.
    if (curves.size() == 1 && target.property == "m_LocalEulerAngles") target.property += ".z";

    std::vector<ClipCurve> bound(curves.size(), target);
    for (std::size_t part = 0; part < curves.size(); ++part) {
        bound[part].curve = std::move(curves[part]);
        // The parts go by place: three curves for `position` end in .x, .y and .z, and a colour's
        // red, green, blue and alpha in .x, .y, .z and .w.
        if (curves.size() > 1) bound[part].property += {'.', std::string_view("xyzw").at(part)};
    }
    return bound;
}

// `Function` or `Function(argument)`; the argument is read once the receiver is known.
ClipEvent ReadEvent(float time, const Data& call) {
    const std::string& text = call.Text();
    const std::size_t open = text.find('(');
    ClipEvent event{time, text.substr(0, open)};
    if (open == std::string::npos) return event;
    if (!text.ends_with(')')) call.Fail("')' is missing");
    // Leaves out both parentheses: in `Fade(0.5)` the opening one is at 4 and the size is 9, so 9
    // - 4 - 2 = 3 characters are taken.
    event.argument = call.WithText(text.substr(open + 1, text.size() - open - 2));
    return event;
}

std::vector<ClipEvent> ReadEvents(const Data& data) {
    std::vector<ClipEvent> events;
    for (const Data& entry : data.Entries()) {
        const float time = Read<float>(entry.WithText(entry.key));
        if (!entry.IsList()) events.push_back(ReadEvent(time, entry));
        // A list puts several calls at one time, in the order written.
        for (const Data& call : entry.children) events.push_back(ReadEvent(time, call));
    }
    return events;
}

// What `data` holds, or what the file that it names holds.
Data Inlined(const Data& data) {
    if (!data.IsScalar()) return data;
    std::optional<Data> file = Assets::ReadData(data.text);
    if (!file) data.Fail("there is no asset '" + data.text + "'");
    // The entry's key must survive the swap, because a clip takes its name from it.
    file->key = data.key;
    return *std::move(file);
}

// Resolves the curves against the item while reading, so a clip that does not fit is reported at
// the entry it came from and not when it is played.
void CheckFit(const AnimationClip& clip, const SceneItem& item, const Data& source) {
    for (const ClipCurve& curve : clip.curves) {
        try {
            // Thrown only to be caught below, where it gets the clip's name just like the misfits
            // that Resolve itself reports.
            if (curve.Resolve(item).empty()) throw std::invalid_argument("there is no item '" + curve.path + "'");
        } catch (const std::invalid_argument& misfit) {
            source.Fail("clip " + clip.name + ": " + misfit.what());
        }
    }
}

// `value`, or `[min, max]`.
template <class Bound, class Range>
void ReadRange(Range& range, const Data& data, bool isPair) {
    // A single value is read twice, once for each bound, so the blend factor makes no difference
    // to it.
    range = {Read<Bound>(isPair ? data.children[0] : data), Read<Bound>(isPair ? data.children[1] : data)};
}

}  // namespace

void Codec<Curve>::Read(Curve& value, const Data& data, const ReadContext&) {
    // An easing's name is told by its capital, as in `OutBack`; numbers, `true` and `false` go on
    // to ReadCurves. The cast is needed because isupper is undefined for negative characters.
    if (data.IsScalar() && std::isupper(static_cast<unsigned char>(data.text[0]))) {
        value = EasedCurve(engine::Read<Easing>(data));
        return;
    }
    std::vector<Curve> curves = ReadCurves(data, Easing::Smooth);
    // `[1, 2]` would give two curves, one for each part, and a Curve holds one.
    if (curves.size() != 1) data.Fail("expected a curve of single numbers");
    value = std::move(curves.front());
}

void Codec<Gradient>::Read(Gradient& value, const Data& data, const ReadContext&) {
    std::vector<Gradient::Key> keys;
    if (data.IsMap()) {
        for (const auto& [time, color] : engine::Read<std::map<float, Color>>(data)) keys.push_back({time, color});
    } else {
        // One key holds its colour at any time.
        keys.push_back({0, engine::Read<Color>(data)});
    }
    value = Gradient(std::move(keys));
}

void Codec<MinMaxCurve>::Read(MinMaxCurve& value, const Data& data, const ReadContext&) {
    // Two elements are the two bounds: `[0.5, 2]` ranges from a constant 0.5 to a constant 2.
    ReadRange<Curve>(value, data, data.IsList() && data.children.size() == 2);
}

void Codec<MinMaxGradient>::Read(MinMaxGradient& value, const Data& data, const ReadContext&) {
    // A colour followed by a number is one colour with its alpha.
    const auto isBound = [](const Data& element) { return !element.IsScalar() || IsColor(element); };
    // `[#ff0000, 0.5]` is therefore read whole, for both bounds, while `[#ff0000, #0000ff]` is a
    // pair.
    ReadRange<Gradient>(value, data, data.IsList() && data.children.size() == 2 && isBound(data.children[1]));
}

void Codec<AnimationClip>::Read(AnimationClip& value, const Data& data, const ReadContext&) {
    // Assigning the whole clip also empties its curves and events, so nothing stays from an
    // earlier read.
    value = {.name = data.key,
             .wrapMode = Option(data, "wrap", WrapMode::Once),
             .shortestLength = Option(data, "length", 0.f)};
    if (const Data* events = data.Find("events")) value.events = ReadEvents(*events);
    // The nearest easing wins: the key's own, then the track's `ease`, then this one.
    const Easing easing = Option(data, "ease", Easing::Smooth);
    for (const Data& track : data.Entries()) {
        if (!IsOneOf(track, clipOptions)) std::ranges::move(ReadTrack(track, easing), std::back_inserter(value.curves));
    }
}

void Codec<ClipSet>::Read(ClipSet& value, const Data& data, const ReadContext& context) {
    value.clips.clear();
    // Both the set and each of its entries may be the name of a file. The result is kept in a
    // variable because the loop refers into it.
    const Data named = Inlined(data);
    for (const Data& entry : named.Entries()) {
        value.clips.push_back(std::make_shared<AnimationClip>(engine::Read<AnimationClip>(Inlined(entry))));
        // Without an item there is nothing to resolve the paths against, so the check is left out.
        if (context.item) CheckFit(*value.clips.back(), *context.item, entry);
    }
}

}  // namespace engine
