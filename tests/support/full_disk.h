#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tess {

// While it lives no file can grow beyond a size, and a write that would is refused as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t size) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit full{size, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, onTooLarge_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_;
    void (*onTooLarge_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace tess
