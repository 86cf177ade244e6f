#pragma once

#include <string>
#include <string_view>

namespace tess::server {

// Who an address is in every limit by address. An IPv4 address, whether or not it is mapped into IPv6, and an IPv6
// link-local one are each themselves; any other IPv6 address is its /64, "2001:db8:1:2::/64", since one host or
// household commonly holds a whole /64 and may send from any address in it. A link-local address is the exception
// because its /64 is the same for every host of every link. A text that is no address, the empty one of a request
// made in this process too, is itself.
std::string countedAs(std::string_view address);

}  // namespace tess::server
