// The world map by its own coordinates, and what explorers meet on it.
#include "drive/panning.h"
#include "drive/steps.h"
#include "model/expedition/path.h"
#include "model/expedition/task.h"
#include "model/player/user.h"
#include "screens/map/world_map_scene.h"
#include "server/ring_finds.h"

namespace tess::drive {
namespace {

// The upper limit for an explorer to reach the next ring, far longer than kPatience because the
// hero really walks there.
constexpr double kLongestWalk = 300;

// The words are an offset from the town, not a place on the map. The result is the point that
// tapmap then taps.
Vec2 look(Playthrough& play, const Words& words) {
    return panMapTo(play, User->townPoint() + words.point(0));
}

void meet(Playthrough& play, const Words& words) {
    // Win and loss are the same event; the flag passed to loadDiceFor tells them apart, and it is
    // false for a loss alone.
    const std::map<std::string, EventId> kinds{{"find", _EVENT_ID_GET_RESOUCE},
                                               {"win", _EVENT_ID_EXPLORE_BATTLE},
                                               {"loss", _EVENT_ID_EXPLORE_BATTLE},
                                               {"nest", _EVENT_ID_FIND_GATE}};
    if (!kinds.contains(words.text(0))) throw Failure("nothing of that name can be met");
    if (!play.waitFor(kPatience, [] { return !User->getTasks().empty(); })) throw Failure("nobody is exploring");
    const Ref<_task> task = User->getTasks().back();
    // The reference stays valid because task keeps its owner alive. Only the first path of the
    // task is followed.
    const _path& path = *task->paths.at(0);

    Random* dice = nullptr;
    Random loaded;
    play.onServer([&](server::Call& call) {
        // Loads the dice for the ring after the one the hero is in, as that is where the next
        // event is drawn.
        server::loadDiceFor(call.player(), call.player().hero(path.getPlayerHeroId()), path.getCurrentDisLevel() + 1,
                            kinds.at(words.text(0)), words.text(0) != "loss");
        // The address is kept beyond the call so that the server's own dice can be set again while
        // the hero walks.
        dice = &call.dice();
        loaded = *dice;
    });
    const auto reports = [&] {
        // Other draws on the way would use up the prepared throws, so they are put back at each
        // check until the task pauses, which is the sign that the event has come.
        if (!task->isPause()) *dice = loaded;
        return task->isPause();
    };
    if (!play.waitFor(kLongestWalk, reports)) throw Failure("the hero entered no other ring");
    // Lets the hero move on before the next step; a task that stays paused is no failure.
    play.waitFor(kPatience, [&] { return !task->isPause(); });
}

const Steps steps({
    {"look", "DX DY: drags the map until the place that far from the town is in view",
     [](Playthrough& play, const Words& words) { look(play, words); }},
    {"tapmap", "DX DY: the same, and taps there",
     [](Playthrough& play, const Words& words) { play.tap(look(play, words)); }},
    {"meet", "find | win | loss | nest: the latest explorer walks into the next ring, and meets that", meet},
});

}  // namespace
}  // namespace tess::drive
