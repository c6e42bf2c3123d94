#pragma once

#include <stdexcept>

namespace support {

// Thrown by a strict parse. The message never quotes the input, which may hold a secret.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace support
