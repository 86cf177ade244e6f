/*
 * Reads play scripts line by line and runs them against a Playthrough. runScript splits a line
 * into words, and runLine either handles include, repeat and if itself or looks the first word up
 * in a registry that Steps objects fill while the program starts. The registered function gets the
 * remaining words as a Words, whose accessors throw a Failure on bad input. Exceptions travel up
 * to runScript, which adds the script's name and the line. await and tapNode are the shared means
 * by which steps find and touch nodes, both waiting until the scene is ready.
 */
#include "drive/steps.h"

#include <fstream>
#include <sstream>

#include "drive/phrasebook.h"
#include "drive/screen.h"
#include "engine/layout/length.h"

namespace tess::drive {
namespace {

// The map is a local static because Steps objects in other files register themselves during static
// initialisation, whose order between files is not fixed. The first caller builds it.
std::map<std::string, Step>& registry() {
    static std::map<std::string, Step> steps;
    return steps;
}

void runLine(Playthrough& play, std::vector<std::string> words, const std::filesystem::path& script) {
    if (words.empty() || words[0].starts_with('#')) return;
    const std::string name = words[0];
    const Words arguments{{words.begin() + 1, words.end()}};
    if (name == "include") {
        const auto path = script.parent_path() / arguments.text(0);
        std::ifstream included(path);
        // The path is taken from the including script's folder, and the included script passes its
        // own path on, so nested includes resolve from where they stand.
        if (!included) throw Failure("cannot read " + path.string());
        return runScript(play, included, path);
    }
    if (name == "repeat") {
        // For "repeat 3 tap Door" the inner line is "tap Door". integer(0) runs first and fails on
        // a missing count, so begin() + 2 stays within the words. A count of zero or less runs
        // nothing, and a count without a step gives an empty line, which runLine ignores.
        for (int left = arguments.integer(0); left > 0; --left) runLine(play, {words.begin() + 2, words.end()}, script);
        return;
    }
    if (name == "if") {
        // The selector is looked up once, without waiting, so a node that appears a moment later
        // does not count.
        if (!select(arguments.text(0)).empty()) runLine(play, {words.begin() + 2, words.end()}, script);
        return;
    }
    const auto step = registry().find(name);
    if (step == registry().end()) throw Failure("there is no such step; see --help");
    step->second.run(play, arguments);
    // Still inside runScript's try block, so whatever this throws is reported with the line of the
    // step that has just run.
    play.checkFaults();
}

}  // namespace

// A share such as "50%" counts as a number here, though number() refuses it; use this to tell
// coordinates from a node's name.
bool Words::isNumber(size_t index) const {
    return index < size() && Length::parse(words[index]);
}

const std::string& Words::text(size_t index) const {
    if (index >= size()) throw Failure("the step needs more words; see --help");
    return words[index];
}

double Words::number(size_t index) const {
    const auto length = Length::parse(text(index));
    if (!length || length->share != 0) throw Failure('"' + text(index) + "\" is no number");
    return length->units;
}

Vec2 Words::point(size_t index) const {
    // A share is taken of the width for x and of the height for y: on a stage 640 wide, "50%" as x
    // gives 320.
    const auto x = Length::parse(text(index)), y = Length::parse(text(index + 1));
    if (!x || !y) throw Failure('"' + rest(index) + "\" is no point");
    return {x->in(stage().visibleSize().width), y->in(stage().visibleSize().height)};
}

std::string Words::rest(size_t index) const {
    // subspan must not start beyond the end, so the index is clamped, and an index past the last
    // word gives an empty string.
    return fmt::format("{}", fmt::join(std::span(words).subspan(std::min(index, size())), " "));
}

Steps::Steps(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        // emplace keeps the first step when a name is taken twice. For a Steps constant at
        // namespace scope the throw comes before main and ends the program, so a clash shows at
        // the first start.
        if (!registry().emplace(step.name, step).second) throw std::logic_error("two steps are named " + step.name);
    }
}

std::string stepsHelp() {
    std::string help =
        "  include FILE: the steps of another script, named from this one's folder\n"
        "  repeat COUNT STEP...\n"
        "  if NODE STEP...: only if the node is showing now\n";
    // A usage that starts with ":" has no arguments and follows the name directly, as in "sweep:
    // strikes down"; others get a blank between. The map yields the steps sorted by name.
    for (const auto& [name, step] : registry())
        help += fmt::format("  {}{}{}\n", name, step.usage.starts_with(':') ? "" : " ", step.usage);
    return help;
}

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    bool quoted = false, inWord = false;
    int braces = 0;
    for (const char c : line) {
        if (std::isspace(static_cast<unsigned char>(c)) && !quoted && braces <= 0) {
            inWord = false;
            continue;
        }
        // A word starts at its first character even when that is a quote, so "" makes an empty
        // word instead of none.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (!quoted) braces += (c == '{') - (c == '}');
        // Quotes outside braces are dropped and only group; inside braces they are kept as text.
        // So Label{"a b"} stays one word with its quotes, while "a b" becomes a word without them.
        // Braces within quotes are not counted.
        if (c == '"' && braces <= 0) {
            quoted = !quoted;
        } else {
            words.back() += c;
        }
    }
    return words;
}

void runScript(Playthrough& play, std::istream& script, const std::filesystem::path& name) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        // The result is dropped on purpose: a failure below should carry the notes of its own
        // line, not those of earlier ones.
        takeReadingNotes();
        try {
            runLine(play, splitWords(line), name);
        } catch (const std::exception& error) {
            // A failure in an included script is wrapped again by the including one, so the
            // message leads from the outer line to the inner.
            throw Failure(
                fmt::format("{}:{}: {}\n{}{}", name.string(), number, line, error.what(), takeReadingNotes()));
        }
    }
}

void runSteps(Playthrough& play, const std::string& lines) {
    std::istringstream script(lines);
    // The name stands in for a file: it heads failure messages, and includes in the text resolve
    // from tests/play.
    runScript(play, script, "tests/play/steps");
}

Node& await(Playthrough& play, const std::string& selector, double seconds) {
    if (!play.waitFor(seconds, [&] { return !select(selector).empty(); })) throw Failure(selector + " does not show");
    return *select(selector).front();
}

void tapNode(Playthrough& play, const std::string& selector, double holdSeconds) {
    Weak<Node> target;
    std::optional<Vec2> point;
    // Runs anew at each check, since the scene may change meanwhile. A single match is scrolled
    // into view; of several, the first that a finger can reach is taken as it stands. On success
    // target and point belong to that node.
    const auto reachable = [&] {
        const auto nodes = select(selector);
        if (nodes.size() == 1) bringIntoView(*nodes[0]);
        return std::ranges::any_of(nodes, [&](Node* node) {
            target = node;
            return (point = reach(*node)).has_value();
        });
    };
    if (!play.waitFor(kPatience, reachable)) {
        // Fails with "does not show" if nothing matches, so the message below is left for nodes
        // that show but cannot be reached.
        const Node& node = await(play, selector, 0);
        const Node* cover = widgetAt(node.worldBounds().centre());
        throw Failure(node.path() + (cover ? " is covered by " + cover->path() : " is off the screen"));
    }

    stage().touches().begin(*point);
    // Handlers may have destroyed the node when the touch began, which empties the weak reference,
    // so it is tested before each use.
    if (target && target->tappable() && !stage().touches().claimedBy(*target)) {
        throw Failure("a listener above " + target->path() + " took the touch");
    }
    // The finger follows a node that moves while it is down.
    const Vec2 grip = target ? target->toLocal(*point) : Vec2{};
    play.wait(holdSeconds);
    // If the node has moved from under the finger, the finger is lifted at the same spot of the
    // node: one gripped at its local (10, 5) that slid 30 to the right is released 30 further
    // right. A node that is gone, hidden or no longer tappable gets the release where the touch
    // began.
    const bool slipped = target && target->tappable() && target->showing() && !target->hit(*point);
    stage().touches().end(slipped ? target->toWorld(grip) : *point);
    play.wait(0.1);
}

}  // namespace tess::drive
