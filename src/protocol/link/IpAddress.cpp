/*
 * Converts IPv4 addresses from text and host names to the raw network-order integer and back to
 * text, with no byte swapping on the way.
 */
#include "protocol/link/IpAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

namespace Lumo::Tarvelund::GameClient {

std::optional<IpAddress> IpAddress::Parse(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
    return IpAddress{address.s_addr};
}

std::vector<IpAddress> IpAddress::Resolve(const std::string& host) {
    addrinfo hints{};
    // Asking for IPv4 alone is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    // Without a socket type, the list could hold the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};

    std::vector<IpAddress> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next)
        addresses.push_back({reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr});
    freeaddrinfo(found);
    return addresses;
}

std::string IpAddress::ToString() const {
    const in_addr address{bits};
    char text[INET_ADDRSTRLEN]{};
    inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

}  // namespace Lumo::Tarvelund::GameClient
