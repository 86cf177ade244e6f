/*
 * Carries events from any sender to all listeners through one signal, at once and on the sender's
 * stack. The message is a temporary, so a listener must copy what it wants to keep.
 */
#include "core/events.h"

#include "core/run_state.h"
#include "engine/scene/signal.h"

namespace tess {
namespace {

Signal<const EventMessage&> EventDispatcher;

// A fresh signal drops the listeners of the previous run, even those whose owners still live.
const bool resets = resetWithRunState([] { EventDispatcher = {}; });

}  // namespace

void SendEventDispatcher(EventKey key, EventArgument id, EventArgument index) {
    EventDispatcher.emit({key, std::move(id), std::move(index)});
}

void listenToEvents(const Owner& owner, std::function<void(const EventMessage&)> listener) {
    EventDispatcher.listen(owner, std::move(listener));
}

void stopListeningToEvents(const Owner& owner) {
    EventDispatcher.leave(owner);
}

}  // namespace tess
