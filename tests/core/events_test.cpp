/*
 * Checks how events and timers reach their listeners and when they stop doing so. Listeners,
 * timers and bound methods are all tied to an owner, and ending that owner silences them. Events
 * are handled inside the call that sends them, while timers fire only as run lets game time pass.
 */
#include "core/events.h"

#include "core/timers.h"
#include "tests/support/game_test.h"

namespace tess {
namespace {

using namespace testing;
using Events = GameTest;
using Timers = GameTest;

TEST_F(Events, AreHandledBeforeThePostReturnsOrNotAtAll) {
    SendEventDispatcher(EVENT_SHOW_MAP, "too early");
    std::vector<std::string> heard;
    Span hub;
    listenToEvents(hub, [&](const EventMessage& message) {
        // The nested event is sent before the outer one is noted and is handled at once, so
        // "inner" comes before "7". The check of msg_key keeps the listener from answering its own
        // event without end.
        if (message.msg_key == REMOVE_EVENT_NODE) SendEventDispatcher(EVENT_REFRESH_EVENTS, "inner");
        heard.push_back(message.id.text());
    });
    SendEventDispatcher(REMOVE_EVENT_NODE, 7);
    // Events are not stored: the one sent before the listener existed and the one sent after the
    // hub ended are both lost.
    hub.end();
    SendEventDispatcher(EVENT_SHOW_MAP, "too late");
    EXPECT_THAT(heard, ElementsAre("inner", "7"));
}

TEST_F(Events, CarryValuesAndObjects) {
    EventMessage last{};
    listenToEvents(root(), [&](const EventMessage& message) { last = message; });
    const auto object = make<Node>();
    SendEventDispatcher(EVENT_GO_CHARGE, std::vector{3, 5}, object);
    // An event carries two payloads, id and index. Asking for an object of another type, or asking
    // a list for an object, gives an empty result instead of a failure.
    EXPECT_THAT(last.id.integers(), ElementsAre(3, 5));
    EXPECT_EQ(last.index.object<Node>(), object);
    EXPECT_FALSE(last.index.object<Span>());
    EXPECT_FALSE(last.id.object<Node>());
}

TEST_F(Timers, RunUntilStoppedOrOrphaned) {
    auto owner = make<Span>();
    int once = 0;
    double elapsed = 0;
    TimerId timer{};
    // Stopping an id that was never started must do no harm.
    STOPTIMER(timer);
    // The callback captures timer by reference, so it can stop itself on its first run. Without
    // that it would fire again by the time 3 seconds have passed.
    timer = STARTTIMER(
        *owner, [&] { STOPTIMER(timer), ++once; }, 1);
    STARTTIMER(
        *owner, [&](double seconds) { elapsed += seconds; }, 0.02);
    STARTTIMER(
        *owner, [] { ADD_FAILURE() << "a paused timer ran"; }, 0, true);
    run(0.9);
    EXPECT_EQ(once, 0);
    run(2.1);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(timerRunning(timer));
    owner.reset();
    run(1);
    // Only the 0.9 and 2.1 seconds before the owner went are counted. The last second adds
    // nothing, and the tolerance allows for the timer's interval and the length of a frame.
    EXPECT_NEAR(elapsed, 3, 0.03);
}

TEST_F(Timers, ABoundMethodEndsWithItsObject) {
    struct Adder : Owner {
        int add(int a, int b) { return base + a + b; }
        int base = 100;
    };
    auto adder = make<Adder>();
    const auto add = handler(adder.get(), &Adder::add);
    EXPECT_EQ(add(1, 2), 103);
    adder.reset();
    // Once the object is gone the method is not called, and the caller gets a zero result instead
    // of 103.
    EXPECT_EQ(add(1, 2), 0);
}

}  // namespace
}  // namespace tess
