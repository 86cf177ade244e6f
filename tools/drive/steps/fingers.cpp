// What a player does with finger and keyboard.
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/ui/text_field.h"

namespace tess::drive {
namespace {

void tap(Playthrough& play, const Words& words) {
    // The first word decides: if it reads as a length, both words are a point, which is tapped at
    // once without checking what lies there. Otherwise tapNode waits and scrolls.
    words.isNumber(0) ? play.tap(words.point(0)) : tapNode(play, words.text(0));
}

void drag(Playthrough& play, const Words& words) {
    // The duration follows the coordinates, at word 4 for two points but at word 3 after a node
    // and its offset.
    if (words.isNumber(0)) return play.drag(words.point(0), words.point(2), words.numberOr(4, 0.4));
    const Vec2 from = await(play, words.text(0)).worldBounds().centre();
    // The offset may use shares too: "drag List 0 50%" moves down by half the height of the
    // screen.
    play.drag(from, from + words.point(1), words.numberOr(3, 0.4));
}

void type(Playthrough& play, const Words& words) {
    tapNode(play, words.text(0));
    // The field is whichever node took the focus from the tap, so the selector may name something
    // around it.
    auto* field = dynamic_cast<TextField*>(stage().focusedNode());
    if (!field) throw Failure("nothing takes typed text");
    // Backspace deletes before the cursor, so the cursor goes to the end first; otherwise text
    // behind it would remain. The number of strokes is fixed before the first one.
    field->keyPressed(Key::End);
    for (size_t left = field->text().size(); left > 0; --left) field->keyPressed(Key::Backspace);
    field->textEntered(words.rest(1));
    play.tick();
}

void pressEnter(Playthrough& play, const Words&) {
    // Goes to whatever holds the keyboard focus, so a script focuses a field first, for instance
    // with type.
    if (!stage().keyboardFocus()) throw Failure("nothing takes typed text");
    stage().keyboardFocus()->keyPressed(Key::Enter);
    play.tick();
}

void tapUntil(Playthrough& play, const Words& words) {
    constexpr double kBetweenTaps = 0.35;
    const double deadline = stage().seconds() + words.numberOr(3, 180);
    // The wait comes before the tap, so nothing is tapped if the node already shows, and it also
    // spaces the taps.
    while (!play.waitFor(kBetweenTaps, [&] { return !select(words.text(2)).empty(); })) {
        // Measured in the stage's own time and tested between taps, so the limit can be passed by
        // about one interval.
        if (stage().seconds() > deadline) throw Failure(words.text(2) + " does not show");
        play.tap(words.point(0));
    }
}

// hold is a tap with a longer press, and so waits, scrolls and follows the node in the same way.
const Steps steps({
    {"tap", "NODE | X Y: waits until the node can be reached, scrolling to it if need be", tap},
    {"hold", "NODE SECONDS",
     [](Playthrough& play, const Words& words) { tapNode(play, words.text(0), words.number(1)); }},
    {"drag", "X1 Y1 X2 Y2 [SECONDS] | NODE DX DY [SECONDS]", drag},
    {"type", "NODE TEXT: replaces what a text field holds", type},
    {"enter", ": presses Enter", pressEnter},
    {"tapuntil", "X Y NODE [SECONDS]: taps there again and again until the node shows", tapUntil},
});

}  // namespace
}  // namespace tess::drive
