#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/Bytes.h"

// The addresses, keys and salts of a deployment: assets/deployment.yaml, overridden key by key by deployment.yaml in
// the data folder. A feature declares what it needs at namespace scope and adds a development value to the assets:
//
//     const engine::Deployment::Key masterKey("masterKey", engine::Deployment::HexBytes(16));
//     ... masterKey.Value() ...
namespace engine::Deployment {

// Names the key and what was expected, but never the value.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
struct Rule {
    std::string expected;
    std::function<std::optional<T>(const std::string&)> read;
};

Rule<std::string> AnyText();
Rule<std::string> NonEmptyText();
Rule<std::string> WebAddress();
// A host name or a dotted address.
Rule<std::string> Host();
Rule<int> Integer(int least, int most);
Rule<bool> Flag();
Rule<support::Bytes> HexBytes(size_t count);

// What a Key is apart from its type.
class Declaration {
public:
    Declaration(const Declaration&) = delete;
    Declaration& operator=(const Declaration&) = delete;

    // Throws Error when the value is missing or bad.
    virtual void Check() const = 0;

protected:
    explicit Declaration(std::string name);
    virtual ~Declaration();

    std::optional<std::string> Text() const;
    [[noreturn]] void Reject(std::string_view expected) const;

private:
    std::string name_;
};

template <class T>
class Key final : public Declaration {
public:
    Key(std::string name, Rule<T> rule) : Declaration(std::move(name)), rule_(std::move(rule)) {}

    // Cannot fail once Validate has passed.
    T Value() const {
        const auto text = Text();
        auto value = text ? rule_.read(*text) : std::nullopt;
        if (!value) Reject(rule_.expected);
        return std::move(*value);
    }

    void Check() const override { Value(); }

private:
    Rule<T> rule_;
};

// Reads both files afresh and checks every declared key. Throws Error. Loop::Start begins with it.
void Validate();

// Wins over both files for the rest of the run. For whoever hosts the client, such as a test with its own server.
void Override(std::string_view key, std::string_view value);

}  // namespace engine::Deployment
