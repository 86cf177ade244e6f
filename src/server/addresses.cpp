/*
 * Turns the text of an address into the key that limits count it under: it parses the text, clears
 * the part that one host can vary and prints the rest in one spelling.
 */
#include "server/addresses.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

namespace tess::server {
namespace {

constexpr size_t kPrefixBytes = 64 / 8;

std::string textOf(int family, const void* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    return inet_ntop(family, address, text.data(), text.size()) ? std::string(text.data()) : std::string();
}

}  // namespace

std::string countedAs(std::string_view address) {
    // A zone, as in "fe80::1%eth0", names the link that the address was reached on.
    const std::string bare(address.substr(0, address.find('%')));
    if (in_addr v4{}; inet_pton(AF_INET, bare.c_str(), &v4) == 1) return textOf(AF_INET, &v4);
    in6_addr v6{};
    if (inet_pton(AF_INET6, bare.c_str(), &v6) != 1) return std::string(address);
    if (IN6_IS_ADDR_V4MAPPED(&v6)) return textOf(AF_INET, &v6.s6_addr[12]);
    // The zone goes back on, since the same link-local address can belong to different hosts on
    // two links.
    if (IN6_IS_ADDR_LINKLOCAL(&v6)) return textOf(AF_INET6, &v6) + std::string(address.substr(bare.size()));
    std::fill(std::begin(v6.s6_addr) + kPrefixBytes, std::end(v6.s6_addr), 0);
    return textOf(AF_INET6, &v6) + "/64";
}

}  // namespace tess::server
