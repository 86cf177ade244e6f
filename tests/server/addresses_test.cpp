/*
 * Checks, with a table of inputs and results, under which text countedAs puts a client's address.
 */
#include "server/addresses.h"

namespace tess::server {
namespace {

// An IPv4 address in IPv6 form must become plain IPv4, or such clients would all share ::/64.
// Link-local addresses and unreadable text stay unchanged.
TEST(Addresses, AnIPv6AddressCountsAsItsSlash64AndAnIPv4OneAsItself) {
    const struct {
        const char *address, *countedAs;
    } cases[] = {{"192.0.2.7", "192.0.2.7"},
                 {"::ffff:192.0.2.7", "192.0.2.7"},
                 {"2001:db8:1:2:a:b:c:d", "2001:db8:1:2::/64"},
                 {"2001:DB8:1:2::1", "2001:db8:1:2::/64"},
                 {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
                 {"::1", "::/64"},
                 {"fe80::1", "fe80::1"},
                 {"fe80::1:2%eth0", "fe80::1:2%eth0"},
                 {"", ""},
                 {"nowhere", "nowhere"}};
    for (const auto& [address, counted] : cases) EXPECT_EQ(countedAs(address), counted) << address;
}

}  // namespace
}  // namespace tess::server
