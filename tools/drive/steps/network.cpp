// The line to the server, the clock and the life of the program.
#include "app/in_process_network.h"
#include "data/numbers.h"
#include "drive/steps.h"

namespace tess::drive {
namespace {

// With TIMES the count must match exactly, without it one or more will do.
void sent(Playthrough& play, const Words& words) {
    const auto times = [&] { return play.http().timesSent(words.text(0)); };
    const bool counted = words.size() > 1;
    // The result is not used, because the test below decides. It waits for at least the wanted
    // number, so a third request where 2 were expected still fails. TIMES 0 does not wait at all.
    play.waitFor(kPatience, [&] { return times() >= (counted ? words.integer(1) : 1); });
    if (counted ? times() != words.integer(1) : times() == 0)
        throw Failure(fmt::format("it was sent {} times", times()));
    // Its reply is on the way.
    play.wait(0.1);
}

void refuse(Playthrough& play, const Words& words) {
    // A code that reads as a number is sent as a number and any other as text, so 7 and "busy"
    // reach the client as different types.
    play.http().refuseNext(words.text(0), words.isNumber(1) ? Value(words.number(1)) : Value(words.text(1)));
}

// HTTP and sockets go up or down together. Any word but "up" takes them down.
void network(Playthrough& play, const Words& words) {
    const bool up = words.text(0) == "up";
    play.http().setReachable(up);
    play.sockets().setReachable(up);
}

const Steps steps({
    {"sent", "MOD/ACT [TIMES]: the request has gone out, since the start or the last \"forget\"", sent},
    {"forget", ": forgets the requests sent so far", [](Playthrough& play, const Words&) { play.http().forgetSent(); }},
    {"refuse", "MOD/ACT CODE: the next such request is refused without reaching the server", refuse},
    {"lose", "MOD/ACT: the reply to the next such request is lost",
     [](Playthrough& play, const Words& words) { play.http().loseNextReply(words.text(0)); }},
    {"delay", "SECONDS: later replies take this long",
     [](Playthrough& play, const Words& words) {
         // setDelay counts in ticks, so the seconds are converted and the result is made a whole
         // number.
         play.http().setDelay(toInt(words.number(0) * Stage::kTicksPerSecond));
     }},
    {"network", "up | down", network},
    {"skip", "SECONDS: the time of day jumps ahead",
     [](Playthrough& play, const Words& words) { play.skip(words.number(0)); }},
    {"restart", ": kills the game and starts it again", [](Playthrough& play, const Words&) { play.restart(); }},
});

}  // namespace
}  // namespace tess::drive
