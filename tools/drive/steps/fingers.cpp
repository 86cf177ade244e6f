// What a player does with finger and keyboard.
#include "base/random.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/ui/text_field.h"

namespace tess::drive {
namespace {

void tap(Playthrough& play, const Words& words) {
    words.isNumber(0) ? play.tap(words.point(0)) : tapNode(play, words.text(0));
}

void drag(Playthrough& play, const Words& words) {
    if (words.isNumber(0)) return play.drag(words.point(0), words.point(2), words.numberOr(4, 0.4));
    const Vec2 from = await(play, words.text(0)).worldBounds().centre();
    play.drag(from, from + words.point(1), words.numberOr(3, 0.4));
}

void type(Playthrough& play, const Words& words) {
    tapNode(play, words.text(0));
    auto* field = dynamic_cast<TextField*>(stage().focusedNode());
    if (!field) throw Failure("nothing takes typed text");
    field->keyPressed(Key::End);
    for (size_t left = field->text().size(); left > 0; --left) field->keyPressed(Key::Backspace);
    field->textEntered(words.rest(1));
    play.tick();
}

void pressEnter(Playthrough& play, const Words&) {
    if (!stage().keyboardFocus()) throw Failure("nothing takes typed text");
    stage().keyboardFocus()->keyPressed(Key::Enter);
    play.tick();
}

void tapUntil(Playthrough& play, const Words& words) {
    constexpr double kBetweenTaps = 0.35;
    const double deadline = stage().seconds() + words.numberOr(3, 180);
    while (!play.waitFor(kBetweenTaps, [&] { return !select(words.text(2)).empty(); })) {
        if (stage().seconds() > deadline) throw Failure(words.text(2) + " does not show");
        play.tap(words.point(0));
    }
}

void monkey(Playthrough& play, const Words& words) {
    Random random(play.options().seed * 7919 + stage().ticks());
    const auto anywhere = [&] { return stage().visibleSize().at({random.fraction(), random.fraction()}); };
    const auto liveWidget = [&] {
        std::vector<Vec2> points;
        for (const Node* node : select("*")) {
            if (const auto point = node->tappable() ? reach(*node) : std::nullopt) points.push_back(*point);
        }
        return points.empty() ? anywhere() : random.pick(points);
    };
    const char* const phrases[] = {"", "1", "12", "Ann Lee", "1.5", "-3", "99999999999", "勇者", "a|*b#c\"d\\", "%s%n"};

    for (const double end = stage().seconds() + words.number(0); stage().seconds() < end;) {
        const int roll = random.between(1, 100);
        if (stage().keyboardFocus() && roll <= 50) {
            stage().keyboardFocus()->textEntered(random.pick(phrases));
        } else if (roll <= 72) {
            play.tap(liveWidget());
        } else if (roll <= 90) {
            play.tap(anywhere());
        } else {
            const Vec2 from = anywhere();
            play.drag(from, anywhere(), 0.25);
        }
        play.wait(random.between(0, 3) == 0 ? random.fraction() * 1.5 : 0);
    }
}

const Steps steps({
    {"tap", "NODE | X Y: waits until the node can be reached, scrolling to it if need be", tap},
    {"hold", "NODE SECONDS",
     [](Playthrough& play, const Words& words) { tapNode(play, words.text(0), words.number(1)); }},
    {"drag", "X1 Y1 X2 Y2 [SECONDS] | NODE DX DY [SECONDS]", drag},
    {"type", "NODE TEXT: replaces what a text field holds", type},
    {"enter", ": presses Enter", pressEnter},
    {"tapuntil", "X Y NODE [SECONDS]: taps there again and again until the node shows", tapUntil},
    {"monkey", "SECONDS: random taps, mostly on live widgets, drags and typing", monkey},
});

}  // namespace
}  // namespace tess::drive
