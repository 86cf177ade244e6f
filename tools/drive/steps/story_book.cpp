// Following a hero's story.
#include "core/run_state.h"
#include "drive/steps.h"
#include "engine/scene/node.h"
#include "model/story/story_hero_node.h"
#include "server/call.h"
#include "server/milestones.h"

namespace tess::drive {
namespace {

void readToTask(Playthrough& play, const Words&) {
    constexpr int kMostTaps = 300;
    constexpr double kSecondsBetweenTaps = 0.3;
    if (!play.waitFor(kPatience, [] { return GameState == GAME_STATE_STORY; })) throw Failure("no story is playing");
    // The condition is also the pause: each round gives the panel 0.3 seconds to open before the
    // next tap. If it is open already, nothing is tapped.
    for (int taps = 0; !play.waitFor(kSecondsBetweenTaps, [] { return StoryHeroNodePanelShow > 0; }); ++taps) {
        // 300 taps at 0.3 seconds make about 90 seconds. A story that ends without the panel fails
        // at once and does not use up the taps.
        if (taps == kMostTaps || GameState != GAME_STATE_STORY) throw Failure("the story opens no task panel");
        play.tap(Panel_System->worldBounds().centre());
    }
}

void explored(Playthrough& play, const Words& words) {
    play.onServer([&](server::Call& call) {
        // Counts one at a time within a single server call, so each number on the way is passed
        // through and none is jumped over. A COUNT of 0 does nothing.
        for (int i = 0; i < words.integer(0); ++i) server::countExploration(call.player());
    });
}

const Steps steps({
    {"readtotask", ": taps through a hero's story until its task panel opens", readToTask},
    {"explored", "COUNT: the server counts so many more explorations", explored},
});

}  // namespace
}  // namespace tess::drive
