#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/colour.h"
#include "base/geometry.h"
#include "base/owner.h"

namespace tess {

class Node;
struct Picture;

// Maps the share of the time that has passed to the share of the way that is done.
using Easing = std::function<double(double)>;

namespace ease {
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backIn(double t);
double backOut(double t);
double bounceOut(double t);
// The higher the rate, the faster the start (out) or the end (in); 1 is even.
Easing out(double rate);
Easing in(double rate);
}  // namespace ease

// A recipe for changing a node over time: a cheap value that any number of nodes can run (Node::run).
class Action {
public:
    // One node's way through an action.
    class Run {
    public:
        virtual ~Run() = default;
        // Gives the time left over once it has finished. It must stop short when `stopped` turns true.
        virtual std::optional<double> advance(Node& node, double seconds, const bool& stopped) = 0;
    };
    using Starter = std::function<std::unique_ptr<Run>(Node&, const Easing&)>;

    explicit Action(Starter starter) : starter_(std::make_shared<Starter>(std::move(starter))) {}
    // The same, with every gradual change in it following the easing.
    Action eased(Easing easing) const;
    std::unique_ptr<Run> start(Node& node, const Easing& easing = {}) const { return (*starter_)(node, easing); }

private:
    std::shared_ptr<const Starter> starter_;
};

// Times are seconds, angles degrees clockwise, opacities 0 to 255. A duration of 0 completes at once.
namespace act {

Action delay(double seconds);
// Never runs once the node is gone or its actions are stopped. It may remove the node.
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);
// Runs at the rate that `rate` holds at each moment.
Action speed(Action action, Ref<const double> rate);

// Moves and jumps that run at the same time add up.
Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 position, double height, int jumps);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, double opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Colour colour);
// Ends as visible as it began.
Action blink(double seconds, int blinks);
// Any other gradual change: `apply` is given the share that is done, ending with 1.
Action tween(double seconds, std::function<void(Node&, double)> apply);

// For a FillSprite: from one percentage to another.
Action fillFromTo(double seconds, double from, double to);
// For a Sprite: shows the pictures in turn.
Action animate(std::vector<Picture> frames, double secondsEach, bool restoreFirstPicture = false);

}  // namespace act

}  // namespace tess
