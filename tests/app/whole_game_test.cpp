// Whatever the sources name must be there, even on a path that no play script takes.

#include <map>
#include <set>

#include "data/constants/by_name.h"
#include "engine/draw/texture.h"
#include "screens/map/hub.h"
#include "server/handlers.h"
#include "tests/app/source_text.h"
#include "tests/support/game_test.h"

namespace tess {
namespace {

using source::Tokens;
using Names = std::map<std::string, std::string>;  // each with a file that names it
using Finder = std::function<std::vector<std::string>(Tokens)>;

// Read once, at the first call, and kept for the whole run, as every test asks for these sources
// again and again.
const std::vector<source::File>& client() {
    static const auto read = [] {
        auto all = source::readFolders({"src/data/constants", "src/rules", "src/core", "src/widgets", "src/net",
                                        "src/model", "src/panels", "src/screens", "src/app"});
        // To be listed in these is not yet to be used.
        std::erase_if(all, [](const auto& file) {
            return file.path.ends_with("constants/events.h") || file.path.ends_with("constants/layouts.h");
        });
        return all;
    }();
    return read;
}

const std::vector<source::File>& localServer() {
    static const auto read = source::readFolders({"src/server"});
    return read;
}

// Asks the finder at every token; it is given at least kLookAhead of them.
Names namesIn(const std::vector<source::File>& sources, const Finder& finder) {
    // The loop stops as soon as fewer tokens than this are left, so a finder may read at[0] to
    // at[3] without asking for the size. One that reads further needs its own reason to stop.
    constexpr size_t kLookAhead = 4;
    // emplace leaves an entry that is already there, so a name used in several files is reported
    // with the first of them that was read.
    Names names;
    for (const auto& file : sources)
        for (Tokens rest = file.tokens; rest.size() >= kLookAhead; rest = rest.subspan(1))
            for (auto& name : finder(rest)) names.emplace(std::move(name), file.path);
    return names;
}

// Not those that are only the start of a text, or its pattern.
Finder literalsThat(std::function<bool(const std::string&)> fit) {
    return [fit](Tokens at) {
        // In `"res/" + name + ".png"` the first literal is dropped because a plus follows it, but
        // ".png" still passes. A finder that looks for endings therefore has to refuse the bare
        // ending itself.
        const bool whole = at[0].literal && !at[1].is("+") && at[0].text.find('{') == std::string::npos;
        return whole && fit(at[0].text) ? std::vector{at[0].text} : std::vector<std::string>();
    };
}

// The set is copied into the finder, which outlives this call. For `PlayEffect("hit")` the finder
// matches at the function's name and hands on what follows the bracket; one argument may yield
// several literals.
Finder firstArgumentOf(std::set<std::string> functions) {
    return [functions](Tokens at) {
        const bool called = at[1].is("(") && functions.contains(at[0].text);
        return called ? source::literalsOfArgument(at.subspan(2)) : std::vector<std::string>();
    };
}

// An empty map is a failure too, or a finder that no longer matches how the sources are written
// would pass without checking anything. Failures are added rather than asserted, so one run lists
// each name that lacks something.
void expectAll(const Names& names, std::string_view lack, const std::function<bool(const std::string&)>& holds) {
    EXPECT_FALSE(names.empty()) << "found nothing that could have " << lack;
    for (const auto& [name, file] : names)
        if (!holds(name)) ADD_FAILURE() << file << ": " << name << " has " << lack;
}

// As "mod/act", from every `Handlers kName("mod", {{"act", ...}, ...});`.
Names answeredRequests() {
    return namesIn(localServer(), [](Tokens at) {
        std::vector<std::string> found;
        if (!at[0].is("Handlers") || !at[2].is("(") || !at[3].literal) return found;
        // Reads past the look-ahead up to the closing semicolon. `Handlers kBag("bag", {{"open",
        // f}, {"sell", g}});` gives bag/open and bag/sell. Every literal on the way counts as an
        // act, so the table must hold no other texts, and no semicolon before its end.
        for (size_t i = 4; !at[i].is(";"); ++i)
            if (at[i].literal) found.push_back(at[3].text + "/" + at[i].text);
        return found;
    });
}

// From every `{"mod", "act"` and `Request("mod", "act"`.
Names sentRequests() {
    // Starts with the modules that the server answers, and grows during the scan below.
    std::set<std::string> mods;
    for (const auto& [request, file] : answeredRequests()) mods.insert(Split(request, "/")[0]);
    return namesIn(client(), [&](Tokens at) {
        std::vector<std::string> found;
        // A module without a single handler would otherwise be unknown here, and its requests
        // would be passed over. In `SendServerMsg({"mod", "act"` this token comes before the one
        // at which the request itself is matched, so the module is known in time.
        if (at[0].is("SendServerMsg") && at[2].is("{") && at[3].literal) mods.insert(at[3].text);
        const bool opens = at[1].is("{") || (at[1].is("(") && lowerCase(at[0].text) == "request");
        // The known modules tell a request from any other braces that begin with two texts.
        if (!opens || !at[2].literal || !mods.contains(at[2].text) || !at[3].is(",")) return found;
        for (const auto& act : source::literalsOfArgument(at.subspan(4))) found.push_back(at[2].text + "/" + act);
        return found;
    });
}

using WholeGame = GameTest;

// Each folder sees only those below it through its include paths; a path from the including file would slip past them.
TEST_F(WholeGame, NoIncludeIsRelativeToItsFile) {
    std::vector<source::File> sources = source::readFolders({"src", "tools", "tests", "bench", "fuzz"});
    std::erase_if(sources, [](const auto& file) { return !file.path.ends_with(".h") && !file.path.ends_with(".cpp"); });
    const Names climbing = namesIn(sources, [](Tokens at) {
        const bool relative = at[0].is("#") && at[1].is("include") && at[2].literal && at[2].text.starts_with(".");
        return relative ? std::vector{at[2].text} : std::vector<std::string>();
    });
    // Finding nothing is the good result here, so this does not go through expectAll, which fails
    // on an empty map.
    for (const auto& [path, file] : climbing) ADD_FAILURE() << file << " includes " << path;
}

TEST_F(WholeGame, EveryEventKeyInUseIsRouted) {
    const auto keyNamed = [](const std::string& name) { return static_cast<EventKey>(constantNamed(name).integer()); };
    Names keys = namesIn(client(), [&](Tokens at) {
        const std::string& name = at[0].text;
        // The name is turned into its number and back again. One that merely contains EVENT_ but
        // is no member of EventKey does not come back as itself and is left out.
        const bool isKey = name.find("EVENT_") != std::string::npos && memberName("EventKey", keyNamed(name)) == name;
        return isKey ? std::vector{name} : std::vector<std::string>();
    });
    keys.erase("EVENT_STORY_PLAYACT");  // only announces
    expectAll(keys, "no route", [&](const auto& name) { return isRouted(keyNamed(name)); });
}

TEST_F(WholeGame, EveryLayoutKeyInUseHasItsFile) {
    std::map<std::string, std::string> paths;
    const auto declared = source::tokenise(readFile("src/data/constants/layouts.h").value());
    // In `kBag = "ui/bag.csb"` the name stands two tokens before the text, hence the start at 2.
    for (size_t i = 2; i < declared.size(); ++i)
        if (declared[i].literal) paths[declared[i - 2].text] = declared[i].text;

    const Names keys = namesIn(client(), [](Tokens at) {
        return at[0].is("RES") && at[1].is(".") ? std::vector{at[2].text} : std::vector<std::string>();
    });
    // at() throws for a key that layouts.h does not declare, which fails the test as well.
    expectAll(keys, "no layout", [&](const auto& key) { return files().exists(paths.at(key)); });
}

TEST_F(WholeGame, ClientAndServerKnowTheSameRequests) {
    expectAll(sentRequests(), "no handler", [](const auto& request) {
        const auto parts = Split(request, "/");
        return server::Handlers::find(parts[0], parts[1]) != nullptr;
    });
    // This way round also covers the acts that reach their request through a parameter.
    const Names literals = namesIn(client(), literalsThat([](const auto&) { return true; }));
    // Only the act is looked for, as a whole literal anywhere in the client; its module is not
    // compared.
    expectAll(answeredRequests(), "no sender",
              [&](const auto& request) { return literals.contains(Split(request, "/")[1]); });
}

TEST_F(WholeGame, EveryRequestIsDocumented) {
    std::string pages;
    for (const auto& page : std::filesystem::directory_iterator("docs/protocol")) pages += readFile(page).value();
    // A request may be written in full on any page, as `bag/open`, or by its act alone on the page
    // named after its module, bag.md. A module without a page of its own reads as empty text,
    // which leaves only the full form.
    expectAll(answeredRequests(), "no line in docs/protocol", [&](const auto& request) {
        const auto parts = Split(request, "/");
        const std::string ownPage = readFile("docs/protocol/" + parts[0] + ".md").value_or("");
        return pages.find("`" + request + "`") != std::string::npos ||
               ownPage.find("`" + parts[1] + "`") != std::string::npos;
    });
}

TEST_F(WholeGame, EveryTextKeyHasItsText) {
    const Finder keyLike = literalsThat([](const auto& text) {
        // An empty text is not in the set, so back() is never called on it. A trailing underscore
        // marks a key that is still to be completed.
        return std::set<std::string>{"Txt_", "txt_", "Err_", "Msg_"}.contains(text.substr(0, 4)) && text.back() != '_';
    });
    Names keys = namesIn(client(), firstArgumentOf({"L"}));
    // merge keeps the entries that are already there. Keys passed to L count whatever their
    // prefix; the other two searches find keys that reach it by way of a variable or from the
    // server.
    keys.merge(namesIn(client(), keyLike));
    keys.merge(namesIn(localServer(), keyLike));
    keys.erase("Txt_GateName");  // a node's name
    expectAll(keys, "no text", [](const auto& key) { return HasText(key).has_value(); });
}

TEST_F(WholeGame, EveryPictureAndFileIsShipped) {
    const auto endingIn = [](std::string_view type) {
        // The bare ending is what remains of a name put together at run time, so it names no file.
        return namesIn(client(), literalsThat([=](const auto& text) { return text.ends_with(type) && text != type; }));
    };
    Names named = endingIn(".png");
    named.erase("story_capture.png");  // the game writes it
    expectAll(named, "no picture", [](const auto& name) {
        // The titles screen names its pictures within their folder.
        return pictures().exists(name.starts_with("alc_") ? "newRes/alchemist/" + name : name);
    });
    for (const char* type : {".csb", ".fnt", ".csv"})
        expectAll(endingIn(type), "no file", [](const auto& name) { return files().exists(name); });
}

TEST_F(WholeGame, EverySoundIsShipped) {
    // The calls give bare names: `PlayEffect("hit")` needs res/sound/hit.mp3.
    expectAll(namesIn(client(), firstArgumentOf({"PlayEffect", "playSound"})), "no sound",
              [](const auto& name) { return files().exists("res/sound/" + name + ".mp3"); });
    expectAll(namesIn(client(), firstArgumentOf({"PlayMusic", "preloadMusic"})), "no music",
              [](const auto& name) { return files().exists("res/music/" + name + ".mp3"); });
}

}  // namespace
}  // namespace tess
