/*
 * Works out how a figure stands, either in a sum of poses or at each moment of an animation. A
 * Poser adds pose settings and key attributes into a Stance; a Timeline holds one such stance for
 * each key, blends between them, then adds the trailing of loose bones and the swinging. Settling
 * comes last in both cases, because upright bones and reaching limbs depend on where everything
 * else has ended up. Stances are indexed like the bones and slots of their design, so they only
 * make sense together with it.
 */
#include "bake/rig/motion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/pictures/library.h"

namespace tess::bake {

namespace {

constexpr double kFramesPerSecond = 60;
constexpr int kDeepestPose = 16;
// A loose bone trails where its parent was this long ago, by at most so many degrees.
constexpr double kLagSeconds = 0.09;
constexpr double kWidestLag = 28;
constexpr double kLagDegreesPerPixel = 0.7;

using Ease = double (*)(double);

// Each curve takes 0 to 0 and 1 to 1, so the keys themselves are met exactly. "smooth" starts and
// ends at rest: a quarter of the way in time is about 0.16 of the way in movement.
Ease easeNamed(std::string_view name) {
    if (name == "smooth") return [](double t) { return t * t * (3 - 2 * t); };
    if (name == "in") return [](double t) { return t * t; };
    if (name == "out") return [](double t) { return t * (2 - t); };
    if (name == "even") return [](double t) { return t; };
    throw std::runtime_error(fmt::format("\"{}\" is no way to ease", name));
}

// "turn [x y [scale [scaleY]]]"
Placement moveOf(std::string_view text) {
    // What is left out stays neutral, and a single scale serves both axes: "10 0 -4 1.2" turns by
    // 10, lifts by 4 and scales x and y by 1.2.
    const auto numbers = numbersOf(text, 1);
    const auto at = [&](size_t index, double otherwise) { return index < numbers.size() ? numbers[index] : otherwise; };
    return {at(0, 0), at(1, 0), at(2, 0), at(3, 1), at(4, at(3, 1))};
}

// Puts stances together from poses and keys.
class Poser {
public:
    Poser(const Art& art, const Design& design) : art_(art), design_(design) {}

    Stance sumOf(std::string_view poses) const {
        Stance stance;
        // One move for each bone and one showing for each slot, even without any pose; later code
        // indexes both without checking.
        stance.moves.resize(design_.bones.size());
        for (const Design::Slot& slot : design_.slots) stance.shows.push_back({"", slot.hidden ? 0.0 : 1.0});
        for (const std::string& name : wordsOf(poses))
            for (const auto& [target, value] : settingsOf(name, 0)) add(stance, target, value);
        return stance;
    }

    Stance ofKey(pugi::xml_node key) const {
        // A key that names a pose of its own does not get "stand" added to it.
        Stance stance = sumOf(key.attribute("pose").as_string(design_.poses.contains("stand") ? "stand" : ""));
        for (const pugi::xml_attribute attribute : key.attributes()) {
            const std::string_view name = attribute.name();
            // These four belong to the key itself. Any other attribute has to be "sway", a slot or
            // a bone, so a misspelt one ends in an error about an unknown name.
            if (name != "t" && name != "pose" && name != "ease" && name != "event")
                add(stance, name, attribute.value());
        }
        return stance;
    }

private:
    // A pose's own settings replace those of the pose that it comes from.
    Parameters settingsOf(std::string_view name, int depth) const {
        const auto pose = design_.poses.find(name);
        if (pose == design_.poses.end()) throw std::runtime_error(fmt::format("there is no pose \"{}\"", name));
        // Poses that come from each other in a circle would recurse for ever; a chain this deep is
        // taken for one.
        if (depth > kDeepestPose) art_.fail(pose->second, "a pose comes from itself");
        const auto from = pose->second.attribute("from");
        Parameters settings = from ? settingsOf(from.value(), depth + 1) : Parameters{};
        // Replaces and does not add: if one pose has arm="10" and the pose from it arm="30", the
        // arm turns by 30. Naming both poses side by side in sumOf() would give 40.
        for (const pugi::xml_attribute attribute : pose->second.attributes())
            settings[attribute.name()] = attribute.value();
        // Left in, these two would be looked up as bones by add().
        settings.erase("name");
        settings.erase("from");
        return settings;
    }

    void add(Stance& stance, std::string_view target, std::string_view value) const {
        if (target == "sway") {
            // Factors multiply, so two poses with 0.5 leave a quarter of the swinging, and a 0
            // stops it whatever else is added.
            stance.sway *= numbersOf(value, 1).front();
        } else if (namesASlot(target)) {
            show(stance, design_.slotIndex(target), value);
        } else {
            Placement& move = stance.moves[design_.boneIndex(target)];
            move = move.plus(moveOf(value));
        }
    }

    void show(Stance& stance, int index, std::string_view value) const {
        const Design::Slot& slot = design_.slots[index];
        // A variant's name or "usual" changes the drawing and leaves the opacity alone; anything
        // else is read as an opacity and leaves the drawing alone.
        if (std::ranges::count(slot.variants, value) || value == "usual")
            stance.shows[index].variant = value == "usual" ? "" : value;
        else
            stance.shows[index].opacity = numbersOf(value, 1).front();
    }

    const Art& art_;
    const Design& design_;
};

double turnAbove(const Design& design, const Stance& stance, int bone) {
    double turn = 0;
    // Stopping above index 0 leaves out the first bone, so the whole figure can still be tilted,
    // and also ends the walk at a parent of -1.
    for (int above = design.bones[bone].parent; above > 0; above = design.bones[above].parent)
        turn += design.bones[above].setup.turn + stance.moves[above].turn;
    return turn;
}

// Upright bones shed the turns of all above them but the first bone; limbs point at their targets.
Stance settled(const Design& design, Stance stance) {
    // Parents come first, so an upright bone below another one sees the turn already corrected.
    // With a chest turned by 20, an upright head on it gets -20.
    for (size_t i = 0; i < design.bones.size(); ++i)
        if (design.bones[i].upright) stance.moves[i].turn -= turnAbove(design, stance, static_cast<int>(i));

    // Taken after the upright bones are turned, since that moves whatever hangs on them, limbs and
    // targets alike.
    const std::vector<Matrix> placed = stance.matrices(design);
    for (size_t i = 0; i < design.bones.size(); ++i) {
        const Design::Bone& bone = design.bones[i];
        if (bone.reach.empty() || bone.parent < 0) continue;
        const Matrix& parent = placed[bone.parent];
        const Vec2 span =
            parent.toLocal(placed[design.boneIndex(bone.reach)].origin()) - parent.toLocal(placed[i].origin());
        // At turn 0 a limb points down its y axis. A span of (0, 10) gives 0, and one of (-10, 0),
        // straight to the left, gives 90 degrees clockwise.
        stance.moves[i].turn = toDegrees(std::atan2(-span.x, span.y));
        // A limb 50 long that has to span 60 is stretched by 1.2. The setup's scale is divided out
        // because matrices() multiplies it in again.
        stance.moves[i].scaleY = span.length() / bone.length / bone.setup.scaleY;
    }
    return stance;
}

// The keys of one animation, and what lies between them.
class Timeline {
public:
    Timeline(const Art& art, const Design& design, pugi::xml_node animation)
        : design_(design), loops_(animation.attribute("loop").as_bool()) {
        const Poser poser(art, design);
        for (const pugi::xml_node key : animation.children("key"))
            art.library().blaming(key, [&] {
                const double time = key.attribute("t").as_double(-1);
                // A missing time reads as -1 and fails either test. Strictly rising times also
                // keep keyedAt() from dividing by zero.
                if (keys_.empty() ? time != 0 : time <= keys_.back().time)
                    throw std::runtime_error("keys start at t=\"0\" and go on in order");
                keys_.push_back({time, poser.ofKey(key), easeNamed(key.attribute("ease").as_string("smooth"))});
            });
        // Two keys make the duration greater than zero, and swing() and the wrapping in at()
        // divide by it.
        if (keys_.size() < 2) art.fail(animation, "an animation needs two keys");
    }

    // Every frame and every key.
    std::vector<double> times() const {
        std::vector<double> times;
        for (size_t i = 1; i < keys_.size(); ++i) {
            const double from = keys_[i - 1].time, span = keys_[i].time - from;
            // Rounds up and spreads the steps evenly, so each key falls exactly on a frame: 0.11
            // seconds is 6.6 frames and becomes 7 slightly shorter ones. The end of a span is the
            // start of the next, and only the last needs adding.
            const int steps = static_cast<int>(std::ceil(span * kFramesPerSecond));
            for (int step = 0; step < steps; ++step) times.push_back(from + span * step / steps);
        }
        times.push_back(duration());
        return times;
    }

    Stance at(double time) const {
        Stance stance = keyedAt(time);
        // In a loop the past of the first moments is the end of the animation: at 0.03 of 1
        // second, the look back goes to 0.94. Otherwise the time turns negative, which keyedAt()
        // answers with the first key, so nothing trails at the start.
        addLag(stance, keyedAt(loops_ ? std::fmod(time - kLagSeconds + duration(), duration()) : time - kLagSeconds));
        for (size_t i = 0; i < design_.bones.size(); ++i) {
            stance.moves[i].turn += stance.sway * swing(design_.bones[i].sway, time);
            stance.moves[i].y += stance.sway * swing(design_.bones[i].bob, time);
        }
        return settled(design_, std::move(stance));
    }

private:
    struct Key {
        double time;
        Stance stance;
        Ease ease;  // on the way to this key
    };

    double duration() const { return keys_.back().time; }

    Stance keyedAt(double time) const {
        // Finds the first key after the time. Exactly on a key, that key is the last one and the
        // share is 0, so its variants show from that very moment.
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.begin()) return next->stance;
        if (next == keys_.end()) return keys_.back().stance;
        const Key& last = *(next - 1);
        const double share = next->ease((time - last.time) / (next->time - last.time));
        const auto approach = [share](double& value, double goal) { value = std::lerp(value, goal, share); };

        // Begins as a copy of the last key because variants cannot be blended: they hold until the
        // next key is reached.
        Stance stance = last.stance;
        for (size_t i = 0; i < stance.moves.size(); ++i)
            for (const auto field :
                 {&Placement::turn, &Placement::x, &Placement::y, &Placement::scaleX, &Placement::scaleY})
                approach(stance.moves[i].*field, next->stance.moves[i].*field);
        for (size_t i = 0; i < stance.shows.size(); ++i)
            approach(stance.shows[i].opacity, next->stance.shows[i].opacity);
        approach(stance.sway, next->stance.sway);
        return stance;
    }

    void addLag(Stance& stance, const Stance& earlier) const {
        // Both placements come from the keys alone, before any swinging or settling, so loose
        // bones trail the keyed movement only.
        const auto now = stance.matrices(design_), before = earlier.matrices(design_);
        for (int i = 0; i < std::ssize(design_.bones); ++i) {
            if (design_.bones[i].loose == 0) continue;
            const Vec2 travel = now[i].origin() - before[i].origin();
            // The stance changes as the loop goes on, so a loose bone below another also answers
            // the turn that its parent has just been given here.
            const double lag = turnAbove(design_, earlier, i) - turnAbove(design_, stance, i) +
                               (travel.x + travel.y) * kLagDegreesPerPixel;
            // Small lags pass almost unchanged and large ones level off: with a looseness of 1, 10
            // degrees become about 9.6, and 100 stay just under 28.
            stance.moves[i].turn += design_.bones[i].loose * kWidestLag * std::tanh(lag / kWidestLag);
        }
    }

    // A whole number of swings fits the animation, so that it ends as it began.
    double swing(const Design::Wave& wave, double time) const {
        // An animation of 3 seconds with swings of 1.3 gets 2 swings of 1.5 seconds. At least one
        // is made, however short the animation.
        const double swings = std::max(1.0, std::round(duration() / wave.seconds));
        return wave.amount * std::sin(2 * kPi * (swings * time / duration() + wave.phase));
    }

    const Design& design_;
    bool loops_;
    std::vector<Key> keys_;
};

}  // namespace

Matrix Matrix::of(const Placement& placement) {
    const double cos = std::cos(toRadians(placement.turn)), sin = std::sin(toRadians(placement.turn));
    // Scales first, then turns, then shifts. The first two numbers are where the x axis goes, so
    // their length is the scale along x.
    return {cos * placement.scaleX,
            sin * placement.scaleX,
            -sin * placement.scaleY,
            cos * placement.scaleY,
            placement.x,
            placement.y};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.x + c * inner.y + x, b * inner.x + d * inner.y + y};
}

Vec2 Matrix::toLocal(Vec2 point) const {
    const Vec2 away = point - origin();
    const double determinant = a * d - b * c;
    // A bone scaled to nothing has no inverse; every point then maps to zero instead of dividing
    // by zero.
    return determinant == 0 ? Vec2{} : Vec2{d * away.x - c * away.y, a * away.y - b * away.x} / determinant;
}

std::vector<Matrix> Stance::matrices(const Design& design) const {
    std::vector<Matrix> placed;
    for (size_t i = 0; i < design.bones.size(); ++i) {
        const Design::Bone& bone = design.bones[i];
        placed.push_back((bone.parent < 0 ? Matrix{} : placed[bone.parent]) * Matrix::of(bone.setup.plus(moves[i])));
    }
    return placed;
}

Stance stanceOf(const Art& art, const Design& design, std::string_view poses) {
    return settled(design, Poser(art, design).sumOf(poses));
}

Motion motionOf(const Art& art, const Design& design, pugi::xml_node animation) {
    const Timeline timeline(art, design, animation);
    Motion motion;
    for (const double time : timeline.times()) motion.frames.push_back({time, timeline.at(time)});
    // The Timeline has already refused keys without a time, so the default of 0 is never used
    // here. Each event's time is also the time of a frame.
    for (const pugi::xml_node key : animation.children("key"))
        if (const auto event = key.attribute("event"))
            motion.events.push_back({key.attribute("t").as_double(), event.value()});
    return motion;
}

}  // namespace tess::bake
