#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace tess {

// Shared ownership. Holding one keeps the object alive, so back-references and callbacks use Weak.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

template <class T>
class Weak;

// Something that timers, listeners and callbacks can be tied to: they end with it, and while one of them
// runs, an owner that lives in a Ref cannot be destroyed. It may also be a plain member or a local, and all
// of this already works inside its constructor.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) : enable_shared_from_this() {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner() { disown(); }

    // Wraps a callback so that it does nothing once this owner is gone; it may then capture `this`.
    template <class Callback>
    auto guard(Callback callback) const;

protected:
    // Cuts off every Weak, guard, timer and listener made so far, as if this owner had been destroyed.
    void disown() {
        if (life_) life_->alive = false;
        life_.reset();
    }

private:
    template <class T>
    friend class Weak;

    struct Life {
        bool alive = true;
    };
    const std::shared_ptr<Life>& life() const {
        if (!life_) life_ = std::make_shared<Life>();
        return life_;
    }

    mutable std::shared_ptr<Life> life_;
};

// An owner for callbacks that all belong to one stretch of time: one cast, one playback, one opening.
class Span : public Owner {
public:
    // Ends the callbacks tied to it so far; new ones may follow.
    void end() { disown(); }
};

// A Ref to an owner. For one that does not live in a Ref (yet), it points without owning.
template <class T>
Ref<T> pin(T* owner) {
    return owner ? Ref<T>(static_cast<const Owner*>(owner)->weak_from_this().lock(), owner) : nullptr;
}
template <class T>
Ref<T> pin(T& owner) requires std::is_base_of_v<Owner, std::remove_const_t<T>> {
    return pin(&owner);
}

// A pointer to an owner that turns null when the owner is gone. T may be incomplete where one is declared.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target), owner_(target), life_(target ? owner_->life() : nullptr) {}
    template <class U>
    Weak(const Ref<U>& target) : Weak(target.get()) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    // Keeps it alive for as long as the result is held.
    Ref<T> lock() const { return get() ? Ref<T>(owner_->weak_from_this().lock(), target_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }
    friend bool operator==(const Weak& weak, const T* other) { return weak.get() == other; }

private:
    T* target_ = nullptr;
    const Owner* owner_ = nullptr;
    std::shared_ptr<Owner::Life> life_;
};

template <class T>
Weak<T> weak(T* owner) {
    return Weak<T>(owner);
}
template <class T>
Weak<T> weak(const Ref<T>& owner) {
    return Weak<T>(owner);
}

template <class Callback>
auto Owner::guard(Callback callback) const {
    return [owner = weak(this), callback = std::move(callback)](
               auto&&... args) mutable -> std::enable_if_t<std::is_invocable_v<Callback&, decltype(args)...>> {
        if (const auto pinned = owner.lock()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace tess
