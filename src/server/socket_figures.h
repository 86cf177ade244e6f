#pragma once

#include <cstddef>
#include <cstdint>

namespace tess::server {

// What the kernel holds for one TCP socket, by its descriptor. Both are 0 when it cannot tell.

// Bytes written to the socket that the peer has not acknowledged yet.
size_t unsentBytes(int socket);
// Bytes that the peer has sent over the connection's whole life, read or not.
uint64_t receivedBytes(int socket);

// Makes the socket's close a reset, so that the kernel drops at once whatever it still holds for it rather than
// keep trying to deliver it.
void resetOnClose(int socket);

}  // namespace tess::server
