// Bringing stories about, and sitting through them.
#include "core/events.h"
#include "core/run_state.h"
#include "drive/steps.h"
#include "engine/scene/node.h"
#include "model/expedition/event.h"
#include "model/player/user.h"
#include "server/player/player.h"

namespace tess::drive {
namespace {

// Together these allow about 1000 taps before a story counts as endless.
constexpr double kLongestStory = 300, kSecondsBetweenTaps = 0.3;

// The server creates the event and the client adds it from the server's record, so both know it
// under the same id when the dialog opens.
void story(Playthrough& play, const Words& words) {
    // Panel_System is tested as well as the state, as there may be no panel yet.
    if (!play.waitFor(kPatience, [] { return Panel_System && GameState == GAME_STATE_MAIN; }))
        throw Failure("the world map is not at rest");
    Value record;
    play.onServer([&](server::Call& call) { record = toValue(call.player().addStoryEvent(words.integer(0))); });
    // addEvent has to come first, because the dialog is opened by the id of the event it returns.
    SendEventDispatcher(EVENT_SHOW_DIALOG, User->addEvent(record)->getPlayerEventId());
    if (!play.waitFor(kPatience, [] { return GameState == GAME_STATE_STORY; })) throw Failure("no story began");
}

void readStory(Playthrough& play, const Words& words) {
    if (!play.waitFor(kPatience, [] { return GameState == GAME_STATE_STORY; })) throw Failure("no story is playing");
    for (int taps = 0; GameState == GAME_STATE_STORY; ++taps) {
        // The time is reckoned from the number of taps and not read from a clock.
        if (taps * kSecondsBetweenTaps > kLongestStory) throw Failure("the story does not end");
        // The button exists only while the story asks something. At other times find gives null,
        // and the tap goes to the middle of the panel, which moves the story on.
        const Node* answer = Panel_System->find(fmt::format("choose/Button{}", words.numberOr(0, 1)));
        play.tap(answer ? answer->worldBounds().centre() : Panel_System->worldBounds().centre());
        // Doubles as the pause between taps and stops early when the story ends. Running out of
        // time is no failure here, it leads to the next tap.
        play.waitFor(kSecondsBetweenTaps, [] { return GameState != GAME_STATE_STORY; });
    }
}

const Steps steps({
    {"story", "ID: gives the player the event of that story, and opens it", story},
    {"readstory", "[ANSWER]: taps through the story to its end, choosing that answer or the first", readStory},
});

}  // namespace
}  // namespace tess::drive
