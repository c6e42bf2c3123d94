#pragma once

#include <string>
#include <string_view>

// Passwords and tokens are kept only as salted hashes.
namespace standin::Secret {

std::string Hash(std::string_view secret);
bool Matches(std::string_view secret, std::string_view hash);

// From the system's entropy, never from the server's seed.
std::string RandomDigits(int count);

}  // namespace standin::Secret
