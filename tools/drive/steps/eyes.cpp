// Waiting, looking and expecting.
#include <cstdio>

#include "drive/phrasebook.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/draw/sprite.h"
#include "engine/draw/window.h"
#include "engine/layout/layout.h"
#include "engine/ui/text_widget.h"

namespace tess::drive {
namespace {

void gone(Playthrough& play, const Words& words) {
    const auto absent = [&] { return select(words.text(0)).empty(); };
    // The wait has just failed, so the selection is not empty and its first node can be named.
    if (!play.waitFor(words.numberOr(1, kPatience), absent))
        throw Failure(select(words.text(0))[0]->path() + " still shows");
}

void ready(Playthrough& play, const Words& words) {
    // False for an empty selection too, so the node must both show and take touches.
    const auto takesTouches = [&] { return std::ranges::any_of(select(words.text(0)), &Node::tappable); };
    if (!play.waitFor(words.numberOr(1, kPatience), takesTouches)) throw Failure(words.text(0) + " takes no touches");
}

// Whether the text holds the part, and not merely as a piece of a longer number.
bool holds(const std::string& text, const std::string& part) {
    // Positions outside the text count as no digit. That includes at - 1 for at 0, which wraps
    // round to the largest size_t.
    const auto digitAt = [&](size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    // An empty part matches an empty text alone; a plain search would find it anywhere.
    if (part.empty()) return text.empty();
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) {
        const size_t end = at + part.size();
        // A match is refused if a digit at its edge continues into a digit outside: "5" is not
        // found in "15" or "50", but is in "x5" and "5/10". After a refusal the search goes on, so
        // "15 5" holds "5".
        if (!(digitAt(at) && digitAt(at - 1)) && !(digitAt(end - 1) && digitAt(end))) return true;
    }
    return false;
}

void expect(Playthrough& play, const Words& words) {
    // One expected text may stand for several shown ones, and any of them in any selected node is
    // enough.
    const std::vector<std::string> parts = shownFor(words.rest(1));
    const auto shown = [&] {
        return std::ranges::any_of(select(words.text(0)), [&](Node* node) {
            const std::string text = textIn(*node);
            return std::ranges::any_of(parts, [&](const std::string& part) { return holds(text, part); });
        });
    };
    // With no time to wait, await reports a node that does not show at all; otherwise the message
    // quotes what the first one shows.
    if (!play.waitFor(kPatience, shown)) throw Failure("it shows \"" + textIn(await(play, words.text(0), 0)) + '"');
}

void count(Playthrough& play, const Words& words) {
    const auto found = [&] { return static_cast<int>(select(words.text(0)).size()); };
    if (!play.waitFor(kPatience, [&] { return found() == words.integer(1); }))
        throw Failure(fmt::format("there are {}", found()));
}

void shot(Playthrough& play, const Words& words) {
    const auto path = play.options().shots / words.text(0);
    // The scale brings the stage to the height of the frame: a frame 1920 high over 960 visible
    // units draws at 2.
    const Bitmap picture = screenshot(stage(), play.options().frame.height / stage().visibleSize().height);
    if (!picture.savePng(path)) throw Failure("cannot write " + path.string());
}

void tree(Playthrough& play, const Words& words) {
    // Without a node the whole scene is printed, even if it is empty of anything worth a line.
    std::fputs(describeTree(words.size() > 0 ? await(play, words.text(0)) : *stage().scene()).c_str(), stdout);
    // Flushed at once so that the tree stands before any message that a later step writes
    // elsewhere.
    std::fflush(stdout);
}

// Design units that an outline may reach beyond.
constexpr double kEdgeSlack = 2;

// A label that its text sizes and that is centred within the node holding it stands on that node: it must end
// within the node's width too, or it runs into whatever stands beside. A caption beside its node may be wider.
bool spills(const TextWidget& label) {
    const Node* ground = label.parent();
    // A box with a width of its own is left to overflows(), and without a parent of some width
    // there is nothing to measure against.
    if (label.box().width > 0 || !ground || ground->width() <= 0) return false;
    const Rect room = ground->worldBounds(), text = label.worldBounds();
    if (!room.contains(text.centre())) return false;
    // Looks at the sides only, not above or below. In a node from 100 to 200, a text from 99 to
    // 201 passes and one from 97 to 203 does not.
    return text.x < room.x - kEdgeSlack || text.right() > room.right() + kEdgeSlack;
}

void fits(Playthrough&, const Words&) {
    std::string faults;
    // Judges the screen as it is now, without waiting, and gathers every fault before failing, so
    // one run lists them all.
    for (const Node* node : select("*")) {
        const auto* text = dynamic_cast<const TextWidget*>(node);
        if (!text) continue;
        if (text->overflows())
            faults += "\n" + node->path() + " overflows with \"" + node->shownText() + '"';
        else if (spills(*text))
            faults += "\n" + node->path() + " runs out of its node with \"" + node->shownText() + '"';
    }
    // Each entry begins with a line break, and the first of them is cut off.
    if (!faults.empty()) throw Failure(faults.substr(1));
}

void layout(Playthrough& play, const Words& words) {
    const auto scene = make<ColourLayer>(Colour::hex(0x5b7f6a));
    Node& root = scene->addChild(loadLayout(words.text(0)));
    // A layout smaller or larger than the screen is centred by shifting its position by the
    // distance between the two centres; one of the same size stays where it is.
    if (root.size() != stage().visibleSize()) root.setPosition(stage().visibleSize().centre() - root.bounds().centre());
    stage().replaceScene(scene);
    play.tick();
}

// Unlike the other waits here, until allows 120 seconds, enough for slow scenes to arrive.
const Steps steps({
    {"wait", "SECONDS", [](Playthrough& play, const Words& words) { play.wait(words.number(0)); }},
    {"until", "NODE [SECONDS]: waits for it to show, by default for two minutes at most",
     [](Playthrough& play, const Words& words) { await(play, words.text(0), words.numberOr(1, 120)); }},
    {"gone", "NODE [SECONDS]: waits for it not to show", gone},
    {"ready", "NODE [SECONDS]: waits for it to show and take touches", ready},
    {"expect", "NODE TEXT: the text shows in or below the node", expect},
    {"count", "NODE NUMBER: exactly so many show", count},
    {"fits", ": no text that shows reaches beyond its box", fits},
    {"shot", "FILE.png", shot},
    {"tree", "[NODE]: prints the showing nodes with their rectangles and texts", tree},
    {"layout", "FILE.csb: shows a layout by itself (with --bare)", layout},
    {"fault", "TEXT: from here on, faults that hold this text are expected",
     [](Playthrough& play, const Words& words) { play.allowFault(words.rest(0)); }},
});

}  // namespace
}  // namespace tess::drive
