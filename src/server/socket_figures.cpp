/*
 * Asks the Linux kernel about one socket at a time and keeps no state; a failed query gives 0,
 * which a caller cannot tell from a true count of none.
 */
#include "server/socket_figures.h"

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace tess::server {

size_t unsentBytes(int socket) {
    int unsent = 0;
    return ioctl(socket, SIOCOUTQ, &unsent) == 0 && unsent > 0 ? static_cast<size_t>(unsent) : 0;
}

uint64_t receivedBytes(int socket) {
    tcp_info info{};
    socklen_t length = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 ? info.tcpi_bytes_received : 0;
}

void resetOnClose(int socket) {
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

}  // namespace tess::server
