/*
 * Builds the actions that change nodes over time. An Action is a reusable recipe; starting it on a
 * node makes a Run that holds the progress. Each tick, advance takes the seconds passed and
 * returns nothing while the run goes on, or the seconds left over once it ends, which Sequence
 * gives to its next step so that no time is lost. Tween does the actual changes, while Sequence,
 * Parallel and Speed pass time on to inner runs. Easing is handed down at the start and applied in
 * Tween.
 */
#include "engine/scene/action.h"

#include "base/log.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/overdue.h"

namespace tess {

namespace ease {

constexpr double kOvershoot = 1.70158;

double sineIn(double t) {
    return 1 - std::cos(t * kPi / 2);
}

double sineOut(double t) {
    return std::sin(t * kPi / 2);
}

double sineInOut(double t) {
    return (1 - std::cos(t * kPi)) / 2;
}

// Dips below 0 before it rises, to about -0.088 at t = 0.5, so whatever uses the result must bear
// values outside 0 to 1.
double backIn(double t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

// Four parabolas over x = t * 2.75 that meet at height 1, where x is 1, 2 and 2.5; the last also
// ends at 1. The second, for one, is 0.5² + 0.75 = 1 at both its ends.
double bounceOut(double t) {
    const auto arc = [x = t * 2.75](double middle, double lowest) { return (x - middle) * (x - middle) + lowest; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

// For a rate above 1 this is fast at first: rate 2 turns 0.25 into 0.5, where `in` gives 0.0625.
Easing out(double rate) {
    return [rate](double t) { return std::pow(t, 1 / rate); };
}

Easing in(double rate) {
    return [rate](double t) { return std::pow(t, rate); };
}

}  // namespace ease

// The easing handed in from outside is ignored, so the innermost eased() wins. On a sequence it
// shapes each step separately, not the sequence as a whole.
Action Action::eased(Easing easing) const {
    return Action(
        [inner = *this, easing = std::move(easing)](Node& node, const Easing&) { return inner.start(node, easing); });
}

namespace act {
namespace {

using Run = Action::Run;
using LeftOver = std::optional<double>;
// Puts a node in the state for a share of the way.
using Apply = std::function<void(Node&, double)>;

// Absorbs rounding in summed ticks: ten times 0.1 comes to slightly less than 1 but still ends a
// tween of one second.
constexpr double kSlack = 1e-9;

class Tween : public Run {
public:
    // The comparison turns a negative or NaN duration into 0, and such a tween ends on its first
    // advance.
    Tween(double duration, Apply apply, Easing easing)
        : duration_(duration > 0 ? duration : 0), apply_(std::move(apply)), easing_(std::move(easing)) {}

    LeftOver advance(Node& node, double seconds, const bool&) override {
        elapsed_ += seconds;
        if (elapsed_ + kSlack >= duration_) {
            // The end bypasses the easing, so the node lands exactly on its goal.
            apply_(node, 1);
            // With 0.4 of 0.5 seconds done, a tick of 0.25 leaves 0.15. The slack can make the
            // difference slightly negative, hence the max.
            return std::max(0.0, elapsed_ - duration_);
        }
        const double share = elapsed_ / duration_;
        apply_(node, easing_ ? easing_(share) : share);
        return std::nullopt;
    }

private:
    double duration_, elapsed_ = 0;
    Apply apply_;
    Easing easing_;
};

// Runs the steps in turn, `rounds` times over; for ever when that is negative.
class Sequence : public Run {
public:
    // Without steps there are no rounds either, which keeps advance from indexing an empty vector.
    Sequence(Ref<const std::vector<Action>> steps, int rounds, Easing easing)
        : steps_(std::move(steps)), roundsLeft_(steps_->empty() ? 0 : rounds), easing_(std::move(easing)) {}

    LeftOver advance(Node& node, double seconds, const bool& stopped) override {
        std::optional<double> atRoundStart;
        // A step that ends within this tick is that much overdue, and so is what follows it at once.
        double late = overdue();
        while (roundsLeft_ != 0) {
            // Stays empty if the round began in an earlier tick, so that round can't be taken for
            // one without duration.
            if (!current_ && next_ == 0) atRoundStart = seconds;
            // A step starts only when its turn comes, so it sees the node as the steps before it
            // left it.
            if (!current_) current_ = (*steps_)[next_++].start(node, easing_);
            LeftOver left;
            {
                const Firing firing(late);
                left = current_->advance(node, seconds, stopped);
            }
            // `stopped` is a reference and is read again here, since the step just run may have
            // caused the stop.
            if (!left || stopped) return std::nullopt;
            // A step that took no time leaves the lateness as it was. If one ends with 0.04 left,
            // a call right after it is also 0.04 late.
            if (*left < seconds) late = *left;
            seconds = *left;
            current_.reset();
            if (next_ < steps_->size()) continue;
            next_ = 0;
            if (roundsLeft_ > 0) --roundsLeft_;
            // An endless round that takes no time runs once a tick.
            if (roundsLeft_ < 0 && (seconds == atRoundStart || seconds <= kSlack)) return std::nullopt;
        }
        return seconds;
    }

private:
    Ref<const std::vector<Action>> steps_;
    int roundsLeft_;
    Easing easing_;
    size_t next_ = 0;
    std::unique_ptr<Run> current_;
};

class Parallel : public Run {
public:
    // All actions start together, so each looks at the node before any of them has changed it.
    Parallel(const std::vector<Action>& actions, Node& node, const Easing& easing) {
        for (const Action& action : actions) runs_.push_back(action.start(node, easing));
    }

    LeftOver advance(Node& node, double seconds, const bool& stopped) override {
        // The action that ends last decides what is left: if two end in this tick with 0.06 and
        // 0.02 over, the result is 0.02. With no actions the whole tick is left.
        double leastLeft = seconds;
        for (auto& run : runs_) {
            const LeftOver left = run->advance(node, seconds, stopped);
            if (stopped) return std::nullopt;
            if (!left) continue;
            leastLeft = std::min(leastLeft, *left);
            run.reset();
        }
        // Ended runs are only emptied in the loop and erased here, so the iteration isn't
        // disturbed.
        std::erase(runs_, nullptr);
        return runs_.empty() ? LeftOver(leastLeft) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Run>> runs_;
};

class Speed : public Run {
public:
    Speed(std::unique_ptr<Run> inner, Ref<const double> rate) : inner_(std::move(inner)), rate_(std::move(rate)) {}

    LeftOver advance(Node& node, double seconds, const bool& stopped) override {
        // Read on each tick, so a running action can be sped up, slowed or, at 0 or below, paused.
        // The local copy makes the division below use the same rate as the multiplication.
        const double rate = *rate_;
        if (!(rate > 0)) return std::nullopt;
        const LeftOver left = inner_->advance(node, seconds * rate, stopped);
        // Converts back to outer time: at rate 2, 0.06 left inside is 0.03 outside.
        return left ? LeftOver(*left / rate) : std::nullopt;
    }

private:
    std::unique_ptr<Run> inner_;
    Ref<const double> rate_;
};

// A tween that looks at the node as it starts.
Action gradual(double seconds, std::function<Apply(Node&)> prepare) {
    // `prepare` runs at each start, so an action that is repeated or used on several nodes takes
    // its starting values afresh.
    return Action([seconds, prepare = std::move(prepare)](Node& node, const Easing& easing) {
        return std::make_unique<Tween>(seconds, prepare(node), easing);
    });
}

Action instant(std::function<void(Node&)> change) {
    // A tween of length 0 applies its change exactly once, on its first advance.
    return tween(0, [change = std::move(change)](Node& node, double) { change(node); });
}

Action inTurn(std::vector<Action> steps, int rounds) {
    return Action([steps = make<const std::vector<Action>>(std::move(steps)), rounds](Node&, const Easing& easing) {
        return std::make_unique<Sequence>(steps, rounds, easing);
    });
}

// Travels from where the node stands to `goal`; what others move it meanwhile is added on.
Apply travel(const Node& node, Vec2 goal, double height, int jumps) {
    return [from = node.position(), last = node.position(), drift = Vec2{}, goal, height, jumps](Node& moved,
                                                                                                 double t) mutable {
        // The distance between where the node is and where this run last put it is the work of
        // others. Keeping it lets two moves run in parallel and add up.
        drift += moved.position() - last;
        // Each jump has a phase from 0 to 1, and 4 * phase * (1 - phase) peaks at 1 halfway: with
        // two jumps, t = 0.25 reaches full height. With 0 jumps the phase stays 0 and the path is
        // straight.
        const double phase = std::fmod(t * jumps, 1);
        const Vec2 onTheWay = t == 1 ? goal : from + (goal - from) * t + Vec2{0, height * 4 * phase * (1 - phase)};
        last = onTheWay + drift;
        moved.setPosition(last);
    };
}

Apply rescale(const Node& node, Vec2 goal) {
    return [from = Vec2{node.scaleX(), node.scaleY()}, goal](Node& scaled, double t) {
        scaled.setScale(std::lerp(from.x, goal.x, t), std::lerp(from.y, goal.y, t));
    };
}

Apply turn(const Node& node, double degrees) {
    return [from = node.rotation(), degrees](Node& turned, double t) { turned.setRotation(from + degrees * t); };
}

}  // namespace

Action tween(double seconds, Apply apply) {
    return gradual(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(double seconds) {
    return tween(seconds, [](Node&, double) {});
}

// An empty callback is allowed and does nothing; playTimeline relies on that when it is given no
// onEnd.
Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) shielded(callback);
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return inTurn(std::move(steps), 1);
}

Action repeat(Action action, int times) {
    // A negative count would mean endless rounds to Sequence, so it becomes 0.
    return inTurn({std::move(action)}, std::max(times, 0));
}

// Doesn't finish by itself, so steps placed after it in a sequence are not reached.
Action forever(Action action) {
    return inTurn({std::move(action)}, -1);
}

Action parallel(std::vector<Action> actions) {
    return Action([actions = std::move(actions)](Node& node, const Easing& easing) {
        return std::make_unique<Parallel>(actions, node, easing);
    });
}

Action speed(Action action, Ref<const double> rate) {
    return Action([action = std::move(action), rate = std::move(rate)](Node& node, const Easing& easing) {
        return std::make_unique<Speed>(action.start(node, easing), rate);
    });
}

Action moveTo(double seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Action moveBy(double seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpTo(double seconds, Vec2 position, double height, int jumps) {
    return gradual(seconds, [=](Node& node) { return travel(node, position, height, jumps); });
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
    // The goal is fixed when the run starts, so each round of a repeated jumpBy goes on from where
    // the last one ended.
    return gradual(seconds, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
    return gradual(seconds, [=](Node& node) { return rescale(node, {scaleX, scaleY}); });
}

Action rotateBy(double seconds, double degrees) {
    return gradual(seconds, [=](Node& node) { return turn(node, degrees); });
}

Action fadeTo(double seconds, double opacity) {
    return gradual(seconds, [opacity](Node& node) -> Apply {
        const double from = node.opacity();
        return [from, opacity](Node& faded, double t) { faded.setOpacity(std::lerp(from, opacity, t)); };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Colour colour) {
    return gradual(seconds, [colour](Node& node) -> Apply {
        return [from = node.colour(), colour](Node& tinted, double t) {
            const auto mix = [t](double a, double b) {
                // An easing such as backOut passes 1 on the way: from 0 to 255 at 1.1 gives 280.5,
                // which would not fit the byte.
                return static_cast<uint8_t>(std::clamp(std::lerp(a, b, t), 0.0, 255.0));
            };
            tinted.setColour({mix(from.r, colour.r), mix(from.g, colour.g), mix(from.b, colour.b)});
        };
    });
}

Action blink(double seconds, int blinks) {
    return gradual(seconds, [blinks](Node& node) -> Apply {
        return [wasVisible = node.visible(), blinks](Node& blinking, double t) {
            // Each blink is hidden for its first half and visible for the second. The end restores
            // the visibility from the start.
            blinking.setVisible(t >= 1 ? wasVisible : std::fmod(t * blinks, 1) > 0.5);
        };
    });
}

Action fillFromTo(double seconds, double from, double to) {
    // The node has to be a FillSprite; on another kind the reference cast throws when the tween
    // first applies.
    return tween(seconds,
                 [=](Node& node, double t) { dynamic_cast<FillSprite&>(node).setPercent(std::lerp(from, to, t)); });
}

Action animate(std::vector<Picture> frames, double secondsEach, bool restoreFirstPicture) {
    // Without frames the upper bound count - 1 in the clamp below would be -1, under the lower
    // one.
    if (frames.empty()) return delay(0);
    const auto count = static_cast<double>(frames.size());
    const auto shared = make<const std::vector<Picture>>(std::move(frames));
    return gradual(count * secondsEach, [=](Node& node) -> Apply {
        // Checks the kind of node once at the start and throws if it is no Sprite; the static_cast
        // on later ticks relies on that.
        return [=, first = dynamic_cast<Sprite&>(node).picture()](Node& sprite, double t) {
            // With 4 frames, t = 0.6 gives 2.4 and so frame 2. At t = 1 the clamp holds the last
            // frame, index 3.
            const auto index = static_cast<size_t>(std::clamp(t * count, 0.0, count - 1));
            static_cast<Sprite&>(sprite).setPicture(t >= 1 && restoreFirstPicture ? first : (*shared)[index]);
        };
    });
}

}  // namespace act
}  // namespace tess
