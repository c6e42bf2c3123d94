#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Makes a function a command of the developer console. Write it at namespace scope, with the group word, the command
// word (empty: the function's name), the help (empty: a list of the parameters), the function, and the names of its
// parameters, which may be bool, int, float and text:
//
//     CONSOLE_COMMAND("account", "switch", "Switch to another account.", Switch, user, pass);
//
// An argument whose name says that it is a secret (see support::IsSecretName) is masked in the log.
#define CONSOLE_COMMAND(group, command, help, function, ...)                                                          \
    static const ::Quorix::ConsoleAttribute CONSOLE_COMMAND_NAME(__LINE__)(group, command, help, function, #function, \
                                                                           #__VA_ARGS__)
#define CONSOLE_COMMAND_NAME(line) CONSOLE_COMMAND_JOIN(consoleCommand, line)
#define CONSOLE_COMMAND_JOIN(a, b) a##b

namespace Quorix {

// Registers a command for as long as it lives. Commands are listed by group and command word, so their order does not
// depend on how the program was linked.
class ConsoleAttribute {
public:
    struct Parameter {
        std::string name;
        std::string_view type;
    };

    template <class Result, class... Types>
    ConsoleAttribute(std::string_view className, std::string_view methodName, std::string_view info,
                     Result (*function)(Types...), std::string_view functionName, std::string_view parameterNames)
        : parameters{{{}, GetTypeName<std::decay_t<Types>>()}...},
          call([function](Words words) { Call(function, words, std::index_sequence_for<Types...>()); }) {
        Register(className, methodName, info, functionName, parameterNames);
    }
    ~ConsoleAttribute();
    ConsoleAttribute(const ConsoleAttribute&) = delete;
    ConsoleAttribute& operator=(const ConsoleAttribute&) = delete;

    static const std::vector<const ConsoleAttribute*>& All();

    using Words = std::span<const std::string>;

    // Both words in lower case.
    std::string cmdClass;
    std::string cmdMethod;
    std::string cmdInfo;
    std::vector<Parameter> parameters;
    // Takes one word for each parameter. A number that does not parse is 0.
    std::function<void(Words)> call;

private:
    template <class T>
    static constexpr std::string_view GetTypeName() {
        if (std::is_same_v<T, bool>) return "bool";
        if (std::is_same_v<T, int>) return "int";
        return std::is_same_v<T, float> ? "float" : "string";
    }

    template <class T>
    static T Convert(const std::string& word) {
        static_assert(std::is_convertible_v<const std::string&, T>, "Not a type value!");
        return word;
    }

    template <class Result, class... Types, size_t... index>
    static void Call(Result (*function)(Types...), [[maybe_unused]] Words words, std::index_sequence<index...>) {
        function(Convert<std::decay_t<Types>>(words[index])...);
    }

    void Register(std::string_view className, std::string_view methodName, std::string_view info,
                  std::string_view functionName, std::string_view parameterNames);
    std::string GenerateMethodHelp() const;
};

template <>
bool ConsoleAttribute::Convert<bool>(const std::string& word);
template <>
int ConsoleAttribute::Convert<int>(const std::string& word);
template <>
float ConsoleAttribute::Convert<float>(const std::string& word);

}  // namespace Quorix
