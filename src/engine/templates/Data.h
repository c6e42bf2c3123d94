#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Its text starts with the file and line at fault.
class DataError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// A parsed YAML value that remembers where it was written.
struct Data {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;   // Of an entry of a map.
    std::string text;  // Of a scalar.
    std::vector<Data> children;
    std::string_view file;  // Lives as long as the program.
    int line = 0;

    // Throws DataError.
    static Data Parse(std::string_view yaml, std::string_view fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // These throw DataError when the value is of another kind. Null counts as an empty list or map.
    const std::string& Text() const;
    const std::vector<Data>& Items() const;
    const std::vector<Data>& Entries() const;
    const Data& At(std::string_view entryKey) const;

    const Data* Find(std::string_view entryKey) const;
    // Adds the entry to a map, or replaces the one with its key.
    void Set(Data entry);
    // A scalar that blames the same place.
    Data WithText(std::string_view scalar) const;

    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace engine
