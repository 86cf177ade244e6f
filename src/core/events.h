#pragma once

#include <functional>

#include "base/owner.h"
#include "data/constants/events.h"
#include "data/value.h"

namespace tess {

// What an event carries: nothing, anything that a Value holds, or a shared object. It reads like a Value, so asking
// for the wrong kind gives the default: `id.integer()`, `id.integers()`, `id["x"]`, `index.object<_event>()`.
class EventArgument : public Value {
public:
    EventArgument() = default;
    template <class T>
    requires std::is_constructible_v<Value, const T&> EventArgument(const T& value) : Value(value) {}
    template <class T>
    EventArgument(const Ref<T>& object) : object_(object) {}

    // Null unless an object of that class was posted.
    template <class T>
    Ref<T> object() const {
        return std::dynamic_pointer_cast<T>(object_);
    }

private:
    Ref<Owner> object_;
};

struct EventMessage {
    EventKey msg_key;
    EventArgument id, index;
};

// Every listener has run, and so have those of the events that they post, when this returns. With nobody listening
// the event is lost.
void SendEventDispatcher(EventKey key, EventArgument id = {}, EventArgument index = {});

// Hears every event for as long as the owner lives.
void listenToEvents(const Owner& owner, std::function<void(const EventMessage&)> listener);
void stopListeningToEvents(const Owner& owner);

}  // namespace tess
