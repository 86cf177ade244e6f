#pragma once

#include <functional>

#include "base/log.h"

namespace tess {

// A widget's one callback for something. It may replace itself as it runs; a clone of the widget starts without.
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(const Handler&) {}
    void operator=(std::function<void(Args...)> callback) { callback_ = std::move(callback); }

    explicit operator bool() const { return callback_ != nullptr; }
    void operator()(Args... args) const {
        if (const auto running = callback_) shielded(running, args...);
    }

private:
    std::function<void(Args...)> callback_;
};

}  // namespace tess
