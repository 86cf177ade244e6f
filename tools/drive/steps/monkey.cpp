// A player who has no idea what they are doing.
#include "base/random.h"
#include "data/strings.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "screens/map/expeditions.h"
#include "screens/map/world_map_scene.h"

namespace tess::drive {
namespace {

// The filter for tapWidget that lets through every widget.
bool anyNode(const Node&) {
    return true;
}

// Judges by the name alone, ignoring case, and matches anywhere in it: "Button_Close" counts
// through "close", and a name with "Background" in it counts through "back".
bool leadsOut(const Node& node) {
    const std::string name = lowerCase(node.name());
    const char* const words[] = {"close", "back", "cancel", "return", "exit", "jump", "_town", "mask"};
    return std::ranges::any_of(words, [&](const char* word) { return name.find(word) != name.npos; });
}

// On the update screen, with no question showing.
bool updating() {
    return stage().scene()->name() == "UpdateScene" && select("Button_Ok").empty() && select("Button_sure").empty();
}

// Draws all its choices from one random stream, so the order of the draws is part of its
// behaviour: an extra draw changes every move after it.
class Monkey {
public:
    // The ticks make a second monkey in the same run act differently from the first, while the
    // same seed at the same tick gives the same start.
    explicit Monkey(Playthrough& play) : play_(play), random_(play.options().seed * 7919 + stage().ticks()) {}

    void fiddle() {
        // Most players let an update run to its end, rather than pressing Repair and starting it again.
        constexpr int kImpatientOneIn = 20;
        // While an update runs, 19 times in 20 this just waits half a second. The dice are thrown
        // only if updating() holds.
        if (updating() && random_.between(1, kImpatientOneIn) > 1) return play_.wait(0.5);
        const char* const phrases[] = {"",   "1",           "12",   "Ann Lee",     "1.5",
                                       "-3", "99999999999", "勇者", "a|*b#c\"d\\", "%s%n"};
        // With a text field in focus, 1 to 50 types, 51 to 72 taps a widget, 73 to 90 taps any
        // point and 91 to 100 drags. Without focus, typing's share goes to the widgets, which then
        // get 1 to 72.
        const int roll = random_.between(1, 100);
        if (stage().keyboardFocus() && roll <= 50) {
            stage().keyboardFocus()->textEntered(random_.pick(phrases));
        } else if (roll <= 72) {
            tapWidget(anyNode);
        } else if (roll <= 90) {
            play_.tap(anywhere());
        } else {
            // Drawn in a statement of its own, because C++ does not fix the order in which two
            // arguments are evaluated, and a seed should give the same drag everywhere.
            const Vec2 from = anywhere();
            play_.drag(from, anywhere(), 0.25);
        }
        // One time in four it pauses for up to 1.5 seconds.
        play_.wait(random_.between(0, 3) == 0 ? random_.fraction() * 1.5 : 0);
    }

    void seekWayOut() {
        // One move in three is a random one, which can lead on from a screen where no reachable
        // widget has a fitting name.
        random_.between(0, 2) == 0 ? fiddle() : tapWidget(leadsOut);
        play_.wait(0.5);
    }

private:
    Vec2 anywhere() { return stage().visibleSize().at({random_.fraction(), random_.fraction()}); }

    // Collects a point for each tappable widget that passes the filter and that reach finds a
    // point for, then picks among them evenly.
    void tapWidget(bool (*wanted)(const Node&)) {
        std::vector<Vec2> points;
        for (const Node* node : select("*")) {
            if (const auto point = node->tappable() && wanted(*node) ? reach(*node) : std::nullopt)
                points.push_back(*point);
        }
        // With no such widget it taps a random point, so a move is made in any case.
        play_.tap(points.empty() ? anywhere() : random_.pick(points));
    }

    Playthrough& play_;
    Random random_;
};

void monkey(Playthrough& play, const Words& words) {
    Monkey monkey(play);
    // The end is set once, by the stage's clock. A move begun before it is carried through, so the
    // step may run slightly over.
    for (const double end = stage().seconds() + words.number(0); stage().seconds() < end;) monkey.fiddle();
}

// Being in town is not enough: the map button must also be within reach, which fails while
// something covers it.
bool inOpenTown() {
    if (!worldMap() || !worldMap()->isInTown() || worldMap()->battleLayer) return false;
    return std::ranges::any_of(select("Button_Map"), [](const Node* button) { return reach(*button).has_value(); });
}

// Accepts an update that is offered. Whoever has turned one down stays on its screen until the next start.
void getPastUpdate(Playthrough& play) {
    const auto past = [] { return stage().scene()->name() != "UpdateScene"; };
    const auto asked = [] { return !select("Button_sure").empty() || !select("Button_Ok").empty(); };
    // Neither a question nor another scene within kPatience means the update is stuck, and a
    // restart takes the place of a tap.
    if (!play.waitFor(kPatience, [&] { return past() || asked(); })) return play.restart();
    // The wait may have ended because the scene changed, so that is tested again before tapping.
    // If both buttons are there, Button_Ok is taken.
    if (!past()) tapNode(play, select("Button_Ok").empty() ? "Button_sure" : "Button_Ok");
}

void goHome(Playthrough& play, const Words& words) {
    // Counted in moves, since a restart sets the stage's clock back.
    constexpr double kSecondsAMove = 0.75;
    Monkey monkey(play);
    // The default of 1800 allows 2400 moves at 0.75 each. The town is tested before each move, so
    // a player already at home makes none, and one who arrives with the last move still succeeds.
    for (double left = words.numberOr(0, 1800); !inOpenTown(); left -= kSecondsAMove) {
        if (left <= 0) {
            // Names the widget in the middle of the screen, or the scene if there is none, to show
            // where the player got stuck.
            const Node* cover = widgetAt(stage().visibleSize().centre());
            throw Failure("no way leads back to the town from " + (cover ? cover->path() : stage().scene()->name()));
        }
        stage().scene()->name() == "UpdateScene" ? getPastUpdate(play) : monkey.seekWayOut();
    }
}

void openChests(Playthrough&, const Words&) {
    if (!worldMap()) throw Failure("the world is not open");
    // Walks a copy of the list of children, so that opening a chest may change the panel's own
    // list during the loop.
    for (const auto& node : std::vector(worldMap()->Panel_Map.at("Panel_Gates").children())) {
        if (node->name() == "dropBox") worldMap()->expeditions->openBoxAt(node->position());
    }
}

const Steps steps({
    {"openchests", ": opens every chest on the map, whose contents the server has given already", openChests},
    {"monkey", "SECONDS: random taps, mostly on live widgets, drags and typing", monkey},
    {"gohome", "[SECONDS]: taps about, mostly on what closes things, until the town lies open", goHome},
});

}  // namespace
}  // namespace tess::drive
