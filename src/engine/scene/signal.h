#pragma once

#include <functional>
#include <vector>

#include "base/log.h"
#include "base/owner.h"

namespace tess {

// Something that happens, and who wants to hear of it. Listeners run at once, in the order of their
// coming, and may emit, listen and leave meanwhile. Each ends with its owner.
template <class... Args>
class Signal {
public:
    void listen(const Owner& owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
        listeners_.push_back(make<Listener>(Listener{&owner, std::move(callback)}));
    }
    // Removes all listeners of that owner.
    void leave(const Owner& owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == &owner) listener->owner.reset();
        }
    }
    void emit(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) {
            if (const auto pinned = listener->owner.lock()) shielded(listener->callback, args...);
        }
    }

private:
    struct Listener {
        Weak<const Owner> owner;
        std::function<void(Args...)> callback;
    };
    std::vector<Ref<Listener>> listeners_;
};

}  // namespace tess
