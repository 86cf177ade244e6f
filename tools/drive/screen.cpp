/*
 * Finds nodes of the current scene by a selector, reads their text, and works out where a finger
 * must land to get to them. select() narrows its set segment by segment, matching text as it shows
 * in the game's language. widgetAt() tells which node a touch falls to, and reach() tries points
 * with it until one gets to the wanted node; bringIntoView() scrolls a node there beforehand. The
 * pointers given out lead into the live scene and hold only while it keeps those nodes.
 */
#include "drive/screen.h"

#include <fnmatch.h>

#include "drive/phrasebook.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace tess::drive {
namespace {

// Visits parents before their children and leaves out the starting node. A hidden node takes its
// whole branch with it.
template <class Visit>
void forEachShowingBelow(const Node& node, const Visit& visit) {
    for (const auto& child : node.children()) {
        if (!child->visible()) continue;
        visit(*child);
        forEachShowingBelow(*child, visit);
    }
}

struct Segment {
    std::string name, text;
    int index = 0;
    // What the text may show as in the game's language.
    std::vector<std::string> shown;
};

// Takes the first segment off a selector.
Segment takeSegment(std::string_view& rest) {
    const auto takeUpTo = [&](std::string_view marks) {
        const std::string taken(rest.substr(0, rest.find_first_of(marks)));
        rest.remove_prefix(taken.size());
        return taken;
    };
    // Only the closing mark ends the inside, so a text in braces may hold "/" or "[".
    const auto takeBetween = [&](char open, std::string_view close) {
        if (!rest.starts_with(open)) return std::string();
        const std::string inside = takeUpTo(close).substr(1);
        if (!rest.empty()) rest.remove_prefix(1);
        return inside;
    };
    // Braces evaluate their parts from left to right, which the parsing needs, as each part takes
    // its characters off the rest. "Item{Buy}[2]/Icon" gives the name "Item", the text "Buy" and
    // the index 2, and leaves "Icon"; without brackets the index is 0, which keeps every match.
    Segment segment{takeUpTo("/{["), takeBetween('{', "}"), std::atoi(takeBetween('[', "]").c_str())};
    if (!segment.text.empty()) segment.shown = shownFor(segment.text);
    if (rest.starts_with('/')) rest.remove_prefix(1);
    return segment;
}

bool matches(const Node& node, const Segment& segment) {
    const auto shows = [&](const std::string& text) {
        return std::ranges::any_of(segment.shown,
                                   [&](const std::string& part) { return text.find(part) != text.npos; });
    };
    // With no name it is the text itself that is meant.
    if (segment.name.empty()) return segment.shown.empty() || shows(node.shownText());
    // A named node matches by all the text in its branch, so a button is found by its label's
    // words. A segment without a name looks at the node's own text alone, or else everything that
    // holds the label would match too.
    return fnmatch(segment.name.c_str(), node.name().c_str(), 0) == 0 && (segment.shown.empty() || shows(textIn(node)));
}

// A node counts as within itself, and null is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->parent(), ancestor));
}

Rect screenRect() {
    return {0, 0, stage().visibleSize().width, stage().visibleSize().height};
}

// Searches from front to back: children with a z-order of 0 or more, last to first, then the node
// itself, then the children behind it. This relies on children being sorted by z-order.
Node* frontmostWidget(Node& node, Vec2 point) {
    if (!node.visible()) return nullptr;
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) {
        if (Node* found = frontmostWidget(**child, point)) return found;
    }
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (node.tappable() && (widget ? widget->reaches(point) : node.hit(point))) return &node;
    for (; child != children.rend(); ++child) {
        if (Node* found = frontmostWidget(**child, point)) return found;
    }
    return nullptr;
}

void describe(const Node& node, int depth, std::string& lines) {
    const Rect box = node.worldBounds();
    const std::string text = node.shownText();
    if (!node.name().empty() || !text.empty() || node.tappable()) {
        const auto* image = dynamic_cast<const Image*>(&node);
        // The depth grows only when a line is written, so children of a node left out are indented
        // as if they hung from the nearest one listed.
        lines += fmt::format("{:{}}{} <{}> {:.0f},{:.0f} {:.0f}x{:.0f}{}{}{}\n", "", 2 * depth++, node.name(),
                             node.typeName(), box.x, box.y, box.width, box.height, node.tappable() ? " tappable" : "",
                             text.empty() ? "" : " \"" + text + '"', image ? " " + image->pictureName() : "");
    }
    for (const auto& child : node.children()) {
        if (child->visible()) describe(*child, depth, lines);
    }
}

}  // namespace

std::vector<Node*> select(std::string_view selector) {
    if (!stage().scene()) return {};
    std::vector<Node*> found{stage().scene()};
    for (bool first = true; !selector.empty(); first = false) {
        const Segment segment = takeSegment(selector);
        std::vector<Node*> next;
        const auto consider = [&](Node& node) {
            // Found nodes may lie within each other, so the same node can be met more than once;
            // it is kept once, or the index would count it twice.
            if (matches(node, segment) && std::ranges::find(next, &node) == next.end()) next.push_back(&node);
        };
        if (first) consider(*stage().scene());
        for (const Node* node : found) forEachShowingBelow(*node, consider);
        // The index counts over all matches together, from 1, or from the end when negative: of 5
        // matches, [2] is the second, [-1] the fifth, and [7] or [-6] leaves none.
        const int count = static_cast<int>(next.size()),
                  at = segment.index > 0 ? segment.index - 1 : count + segment.index;
        if (segment.index != 0) next = at >= 0 && at < count ? std::vector{next[at]} : std::vector<Node*>{};
        found = std::move(next);
    }
    return found;
}

// Texts are joined by single spaces in tree order, "Buy" and "20" to "Buy 20", so a selector's
// text may span several nodes.
std::string textIn(const Node& node) {
    std::string all = node.shownText();
    forEachShowingBelow(node, [&](const Node& below) {
        if (const std::string text = below.shownText(); !text.empty()) all += (all.empty() ? "" : " ") + text;
    });
    return all;
}

Node* widgetAt(Vec2 point) {
    return stage().scene() ? frontmostWidget(*stage().scene(), point) : nullptr;
}

std::optional<Vec2> reach(const Node& node) {
    const Rect box = node.worldBounds();
    if (!box.overlaps(screenRect())) return std::nullopt;
    // Points are shares of the part on the screen: a box from x -100 to 100 is tried first at x
    // 50. The others serve when something covers the middle.
    const Rect seen = box.intersection(screenRect());
    for (const Vec2 share :
         {Vec2{0.5, 0.5}, {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.2}, {0.5, 0.8}, {0.08, 0.08}, {0.92, 0.92}}) {
        const Vec2 point = seen.origin() + seen.size().at(share);
        const Node* taker = widgetAt(point);
        // One that takes no touches itself is reached through what holds it, what it holds, or a listener.
        if (node.tappable() ? taker == &node : !taker || isWithin(taker, node) || isWithin(&node, *taker)) return point;
    }
    return std::nullopt;
}

void bringIntoView(Node& node) {
    // Goes from the innermost view outwards and measures the node anew at each, since every jump
    // moves it.
    for (Node* above = node.parent(); above; above = above->parent()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (!view || !view->tappable() || view->worldBounds().contains(node.worldBounds().centre())) continue;
        const Vec2 away = view->toLocal(node.worldBounds().centre()) - view->size().centre();
        // The vertical offset grows as y falls: a centre at y -300 from the view's adds 300, while
        // sideways an x of 300 adds 300.
        view->jumpTo(view->offset() + (view->axis() == Axis::Vertical ? -away.y : away.x));
    }
}

std::string describeTree(const Node& root) {
    std::string lines;
    describe(root, 0, lines);
    return lines;
}

}  // namespace tess::drive
