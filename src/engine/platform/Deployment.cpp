#include "engine/platform/Deployment.h"

#include <map>
#include <mutex>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Loop.h"
#include "engine/platform/Folder.h"
#include "engine/templates/Assets.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Regex.h"

namespace engine::Deployment {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct State {
    std::recursive_mutex mutex;
    std::vector<const Declaration*> declarations;
    std::optional<Values> files;
    Values overrides;
};

State& TheState() {
    static State state;
    return state;
}

// The files are read again, and what was overridden is forgotten, when the application starts anew.
const FrameService forgetAtStop(Phase::Stop, [] {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.files.reset();
    state.overrides.clear();
});

// The parser's own messages may quote a secret, so only the line is passed on.
YAML::Node Parse(const std::filesystem::path& file) {
    try {
        return YAML::LoadFile(file);
    } catch (const YAML::ParserException& failure) {
        throw Error(fmt::format("{}:{}: expected a line like 'key: value'", file.string(), failure.mark.line + 1));
    } catch (const std::exception&) {
        throw Error(fmt::format("{} cannot be read", file.string()));
    }
}

Values ReadFile(const std::filesystem::path& file) {
    const YAML::Node document = Parse(file);
    if (!document.IsMap() && !document.IsNull()) throw Error(file.string() + ": expected lines like 'key: value'");
    Values values;
    for (const auto& entry : document) {
        const std::string& key = entry.first.Scalar();
        const bool isSingle = entry.second.IsScalar() || entry.second.IsNull();
        if (isSingle && values.emplace(key, entry.second.Scalar()).second) continue;
        throw Error(fmt::format("{}:{}: {}: expected a single value", file.string(), entry.first.Mark().line + 1, key));
    }
    return values;
}

Values ReadFiles() {
    Values values = ReadFile(Assets::ShareFolder() / "assets" / PlatformFiles::Deployment);
    const auto local = DataFolder().Path() / PlatformFiles::Deployment;
    if (!std::filesystem::exists(local)) return values;
    for (const auto& [key, value] : ReadFile(local)) {
        if (values.insert_or_assign(key, value).second) {
            support::Log::Warning(fmt::format("{}: unknown key {}", local.string(), key));
        }
    }
    return values;
}

Rule<std::string> Matching(std::string expected, std::string_view pattern) {
    return {std::move(expected), [pattern](const std::string& text) {
                return support::Regex(pattern).IsMatch(text) ? std::optional(text) : std::nullopt;
            }};
}

}  // namespace

Rule<std::string> AnyText() {
    return {"a text", [](const std::string& text) { return text; }};
}

Rule<std::string> NonEmptyText() {
    return Matching("a text that is not empty", R"(\S)");
}

Rule<std::string> WebAddress() {
    return Matching("an address that begins with http:// or https://", R"(^https?://[^\s/]\S*\z)");
}

Rule<std::string> Host() {
    return Matching("a host name or an IPv4 address", R"(^[A-Za-z0-9][A-Za-z0-9.\-]*\z)");
}

Rule<int> Integer(int least, int most) {
    return {fmt::format("a whole number from {} to {}", least, most), [=](const std::string& text) {
                const auto number = support::TryParse<int>(text);
                return number && *number >= least && *number <= most ? number : std::nullopt;
            }};
}

Rule<bool> Flag() {
    return {"true or false", support::TryParse<bool>};
}

Rule<support::Bytes> HexBytes(size_t count) {
    return {fmt::format("{} hexadecimal digits", count * 2),
            [=](const std::string& text) { return text.size() == count * 2 ? support::FromHex(text) : std::nullopt; }};
}

Declaration::Declaration(std::string name) : name_(std::move(name)) {
    const std::lock_guard lock(TheState().mutex);
    TheState().declarations.push_back(this);
}

Declaration::~Declaration() {
    const std::lock_guard lock(TheState().mutex);
    std::erase(TheState().declarations, this);
}

std::optional<std::string> Declaration::Text() const {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (!state.files) state.files = ReadFiles();
    for (const Values* values : {&state.overrides, &*state.files}) {
        if (const auto found = values->find(name_); found != values->end()) return found->second;
    }
    return std::nullopt;
}

void Declaration::Reject(std::string_view expected) const {
    throw Error(fmt::format("{}: {}: expected {}", PlatformFiles::Deployment, name_, expected));
}

void Validate() {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.files = ReadFiles();
    for (const Declaration* declaration : state.declarations) declaration->Check();
}

void Override(std::string_view key, std::string_view value) {
    const std::lock_guard lock(TheState().mutex);
    TheState().overrides.insert_or_assign(std::string(key), std::string(value));
}

}  // namespace engine::Deployment
