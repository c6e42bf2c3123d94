#include "framework/console/ConsoleAttribute.h"

#include "framework/utility/CompoEx.h"

namespace Quorix {
namespace {

std::vector<const ConsoleAttribute*>& Methods() {
    static std::vector<const ConsoleAttribute*> methods;
    return methods;
}

auto SortKey(const ConsoleAttribute* command) {
    return std::tie(command->cmdClass, command->cmdMethod);
}

}  // namespace

template <>
bool ConsoleAttribute::Convert<bool>(const std::string& word) {
    return CompoEx::ToBoolean(word);
}

template <>
int ConsoleAttribute::Convert<int>(const std::string& word) {
    return CompoEx::ToInt(word, 0);
}

template <>
float ConsoleAttribute::Convert<float>(const std::string& word) {
    return CompoEx::ToFloat(word, 0);
}

ConsoleAttribute::~ConsoleAttribute() {
    std::erase(Methods(), this);
}

const std::vector<const ConsoleAttribute*>& ConsoleAttribute::All() {
    return Methods();
}

void ConsoleAttribute::Register(std::string_view className, std::string_view methodName, std::string_view info,
                                std::string_view functionName, std::string_view parameterNames) {
    const auto names = support::SplitAny(parameterNames, ", ", support::EmptyPieces::Drop);
    if (names.size() != parameters.size()) {
        throw std::logic_error("Name each parameter of the console command " + std::string(functionName));
    }
    for (size_t i = 0; i < names.size(); ++i) parameters[i].name = names[i];
    cmdClass = support::ToLower(className);
    cmdMethod = support::ToLower(methodName.empty() ? support::Split(functionName, ':').back() : methodName);
    cmdInfo = info.empty() ? GenerateMethodHelp() : info;
    Methods().insert(std::ranges::upper_bound(Methods(), SortKey(this), {}, SortKey), this);
}

std::string ConsoleAttribute::GenerateMethodHelp() const {
    std::vector<std::string> items;
    items.reserve(parameters.size());
    for (const auto& [name, type] : parameters) items.push_back((name + ':').append(type));
    return support::Join(items, " ");
}

}  // namespace Quorix
