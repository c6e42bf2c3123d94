#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumo::Tarvelund::GameClient {

// An IPv4 address.
struct IpAddress {
    // From the dotted form.
    static std::optional<IpAddress> Parse(const std::string& text);

    // The addresses of a host name; none when the look-up fails. Blocks.
    static std::vector<IpAddress> Resolve(const std::string& host);

    std::string ToString() const;
    bool operator==(const IpAddress&) const = default;

    std::uint32_t bits = 0;  // In network byte order.
};

}  // namespace Lumo::Tarvelund::GameClient
