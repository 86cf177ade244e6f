// A line to the server on which anything may go wrong.
#include <climits>

#include "app/in_process_network.h"
#include "base/log.h"
#include "data/json.h"
#include "drive/steps.h"
#include "server/handlers.h"
#include "server/server.h"

namespace tess::drive {
namespace {

using Sent = InProcessHttp::Sent;

// In ticks of the stage, as setDelay expects, and equal to four seconds.
constexpr int kLongestDelay = 4 * Stage::kTicksPerSecond;

// Each entry, at any depth, goes missing once in so many.
Value stripped(const Value& value, int oneIn, Random& random) {
    // Plain values end the recursion and come back whole. The outermost value is never dropped
    // itself, only what lies within it.
    if (!value.isRecord()) return value;
    Value kept = Value::record();
    for (const auto& [key, entry] : value.entries()) {
        // Drawn before going deeper, so a dropped entry takes everything below it along. With
        // oneIn at 2, about half the entries go at each depth.
        if (random.between(1, oneIn) == 1) continue;
        // Lists pass the isRecord test above too and are told apart here. A list closes up, so
        // that [a, b, c] without b becomes [a, c], while the entries of a record keep their keys.
        value.isList() ? kept.push(stripped(entry, oneIn, random)) : kept.set(key, stripped(entry, oneIn, random));
    }
    return kept;
}

// Sets up one mishap for the request now being sent. Apart from the delay, which applies to the
// line as a whole, each is tied to the route.
void plan(const std::string& mishap, const std::string& route, InProcessHttp& http, Random& random) {
    if (mishap == "delay") {
        http.setDelay(random.between(1, kLongestDelay));
    } else if (mishap == "drop") {
        http.answerNext(route, {.error = "The request was lost"});
    } else if (mishap == "lose") {
        http.loseNextReply(route);
    } else if (mishap == "refuse") {
        // Two texts, a number and an empty Value, so the client's handling of refusals meets codes
        // of different types.
        const Value codes[] = {"Err_Sys", "busy", 7, Value()};
        http.refuseNext(route, random.pick(codes));
    } else if (mishap == "strip") {
        // The lambda runs later, when the reply comes, and so owns a Random seeded by a single
        // draw. However many entries a reply has, the draws that plan later mishaps stay the same.
        http.alterNext(route, [random = Random(random.between(0, 1 << 30))](HttpResponse& response) mutable {
            // The shift gives 2, 4, 8, 16, 32 or 64. A draw of 3 makes it 8, so about one entry in
            // eight is lost.
            const int oneIn = 1 << random.between(1, 6);
            // A body that does not parse as JSON is passed on as it is.
            if (const auto reply = parseJson(response.body)) response.body = toJson(stripped(*reply, oneIn, random));
        });
    } else {
        // An unknown name comes to light here, when it is picked for a request, and not when the
        // step is read.
        logFault("There is no mishap named {}", mishap);
    }
}

void mishaps(Playthrough& play, const Words& words) {
    const double share = words.number(0) / 100;
    if (share > 0 && words.size() < 2) throw Failure("name at least one mishap");
    // The hook outlives this step, so it holds its own copy of the names, past the percentage in
    // front, and its own random stream. Seeded from the options, that stream repeats with the same
    // seed.
    play.http().onSend([&http = play.http(), share, kinds = std::vector(words.words.begin() + 1, words.words.end()),
                        random = Random(play.options().seed)](const Sent& sent) mutable {
        // Ends the delay that an earlier request may have been given. It also undoes a delay set
        // by the "delay" step, at the next request sent while this hook is in place.
        http.setDelay(0);
        // With a share of 0 the test fails for each request, which is how 0 ends the mishaps.
        if (random.fraction() < share) plan(random.pick(kinds), sent.route, http, random);
    });
}

// Has a handler answer and takes it all back, the dice included. It may accept or refuse, but not throw.
void rehearse(Playthrough& play, const server::Handler& handler, const Value& params) {
    try {
        play.server().actAs(params["uuid"].text(), [&](server::Call& real) {
            // A copy, so the rolls of the rehearsal do not move the real dice on, and the real
            // request rolls what it would have rolled anyway.
            Random dice = real.dice();
            // The real call supplies the database, the accounts, the time and the account's id.
            // Only the dice and the parameters are swapped.
            server::Call call({real.db(), real.accounts(), dice, real.settings()}, real.now(), real.uuid(), params);
            handler.answer(call);
            // Saving belongs to the rehearsal: a value that the handler accepts but that cannot be
            // stored shows up here.
            call.saveLoaded();
            // Throws a Refusal out through actAs even after a good answer, so that nothing is
            // kept. It lands in the same empty catch as a refusal by the handler itself.
            server::refuse("rehearsed");
        });
    } catch (const server::Refusal&) {
    } catch (const std::exception& error) {
        // Logged and not thrown on, so the remaining trials still run. The parameters are cut to
        // 300 characters.
        logFault("The server fails at {:.300}: {}", toJson(params), error.what());
    }
}

// Runs its trials from the hook for sent requests, one rehearsal for each pair of field and spoilt
// value. Three fields to spoil and twelve values make 36 rehearsals.
void tamper(Playthrough& play, const Words&) {
    play.http().onSend([&play](const Sent& sent) {
        const auto* handler = server::Handlers::find(sent.params["mod"].text(), sent.params["act"].text());
        // rehearse acts as the account named by "uuid", so only requests signed by an account are
        // tried.
        if (!handler || handler->signature != server::Signed::ByAccount) return;
        const Value spoilt[] = {Value(), 0,  -1,     0.5,         INT_MAX,        INT_MIN,
                                1e300,   "", "{{}}", "{1e99,-1}", "{a={b=1e99}}", Value::list({INT_MAX, INT_MAX})};
        for (const auto& [field, honest] : sent.params.entries()) {
            // "mod" and "act" chose the handler and "uuid" names the account. Spoiling them would
            // not test how this handler reads its own fields.
            if (field == "mod" || field == "act" || field == "uuid") continue;
            // Starts from the request's own parameters each time, so a single field is spoilt per
            // trial and a logged fault points to it.
            for (const Value& value : spoilt) rehearse(play, *handler, Value(sent.params).set(field, value));
        }
    });
}

const Steps steps({
    {"mishaps", "PERCENT [delay] [drop] [lose] [refuse] [strip]: so many requests meet with one of these; 0 ends it",
     mishaps},
    {"tamper", ": from here on the server first tries each request with every field spoilt in turn", tamper},
});

}  // namespace
}  // namespace tess::drive
