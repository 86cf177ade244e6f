/*
 * Turns a rig, its pictures and its motions into Spine's JSON skeleton. spineJson() writes the
 * bones, then the slots with the default skin, then an animation for each motion. Animations hold
 * differences from the setup pose that bonesOf() and addSlot() write, so the rest values in
 * boneTimelines() and slotTimelines() have to agree with that pose. Both pass their numbers
 * through keysOf(), which thins the frames to keys, and setIfAny() drops what comes back empty.
 */
#include "bake/rig/spine_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

namespace tess::bake {

namespace {

using Json = nlohmann::json;

// How far a dropped frame may lie from the line that replaces it.
constexpr double kTurnSlack = 0.5, kShiftSlack = 0.2, kScaleSlack = 0.004, kOpacitySlack = 0.012;
// A player turns the short way from key to key.
constexpr double kWidestTurn = 150;
// Holds the rig's scale, which no animation touches.
constexpr const char* kRootBone = "root";

// Adding 0.0 turns a negative zero into a plain one: -0.0002 rounds to -0.0, which would otherwise
// be written with its sign.
double rounded(double value) {
    return std::round(value * 1000) / 1000 + 0.0;
}

// White, with the opacity as its last two hex digits: 0.5 gives 127.5, rounded to 128, so
// "ffffff80". The clamp holds the number to two digits.
std::string colourText(double opacity) {
    return fmt::format("ffffff{:02x}", std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

// One or two numbers of a stance, followed through a motion.
struct Track {
    std::function<Vec2(const Stance&)> read;
    // The value that the setup pose already shows; a motion that stays on it needs no keys.
    Vec2 rest;
    double slack;
    std::function<Json(Vec2)> write;
};

// Tells whether the frames between two others lie within the slack of a straight line. With turns
// of 0, 3 and 10 at times 0, 0.1 and 0.2 the line passes 5 in the middle, 2 off, so that frame
// must stay. Times have to rise from frame to frame, or span could be zero.
bool lineFits(const Motion& motion, const std::vector<Vec2>& values, size_t from, size_t to, double slack) {
    // The slack doubles as the mark of a turn, so no other track may be given the same value. A
    // steady turn from 0 to 360 in steps of 30 gets keys at 0, 150, 300 and 360; a single line
    // would be played as no turn at all.
    if (slack == kTurnSlack && values[from].distanceTo(values[to]) > kWidestTurn) return false;
    const double start = motion.frames[from].time, span = motion.frames[to].time - start;
    for (size_t i = from + 1; i < to; ++i) {
        const Vec2 onLine = values[from] + (values[to] - values[from]) * ((motion.frames[i].time - start) / span);
        if (onLine.distanceTo(values[i]) > slack) return false;
    }
    return true;
}

// Nothing when the track never leaves its rest.
Json keysOf(const Motion& motion, const Track& track) {
    std::vector<Vec2> values;
    for (const Motion::Frame& frame : motion.frames) values.push_back(track.read(frame.stance));
    if (std::ranges::all_of(values, [&](Vec2 value) { return value.distanceTo(track.rest) < 1e-4; })) return {};

    Json keys;
    // Each key reaches as far as one line still fits, and the next starts where it ended. The
    // first and last frames therefore get a key whenever the track has any.
    for (size_t from = 0, to = 0; from < values.size(); from = to) {
        keys.push_back(track.write({rounded(values[from].x), rounded(values[from].y)}));
        keys.back()["time"] = rounded(motion.frames[from].time);
        to = from + 1;
        while (to + 1 < values.size() && lineFits(motion, values, from, to + 1, track.slack)) ++to;
    }
    return keys;
}

void setIfAny(Json& record, const std::string& name, Json value) {
    if (!value.empty()) record[name] = std::move(value);
}

// In the file y runs up and angles anticlockwise.
Json boneTimelines(const Motion& motion, size_t bone) {
    const auto point = [](Vec2 value) { return Json{{"x", value.x}, {"y", value.y}}; };
    const Track turn{[bone](const Stance& stance) {
                         return Vec2{-stance.moves[bone].turn, 0};
                     },
                     {0, 0},
                     kTurnSlack,
                     [](Vec2 value) {
                         return Json{{"angle", value.x}};
                     }};
    const Track shift{[bone](const Stance& stance) {
                          return Vec2{stance.moves[bone].x, -stance.moves[bone].y};
                      },
                      {0, 0},
                      kShiftSlack,
                      point};
    const Track scale{[bone](const Stance& stance) {
                          return Vec2{stance.moves[bone].scaleX, stance.moves[bone].scaleY};
                      },
                      {1, 1},
                      kScaleSlack,
                      point};
    Json timelines;
    setIfAny(timelines, "rotate", keysOf(motion, turn));
    setIfAny(timelines, "translate", keysOf(motion, shift));
    setIfAny(timelines, "scale", keysOf(motion, scale));
    return timelines;
}

Json slotTimelines(const Motion& motion, const Design::Slot& slot, size_t index) {
    const Track opacity{[index](const Stance& stance) {
                            return Vec2{stance.shows[index].opacity, 0};
                        },
                        {slot.hidden ? 0.0 : 1.0, 0},
                        kOpacitySlack,
                        [](Vec2 value) {
                            return Json{{"color", colourText(value.x)}};
                        }};
    Json timelines;
    setIfAny(timelines, "color", keysOf(motion, opacity));
    // Starting from the empty name means that a motion which begins with the usual picture gets no
    // key for it. Variants "", "", "blink", "" give two keys: "blink" at the third frame and the
    // slot's own name at the fourth.
    std::string shown;
    for (const Motion::Frame& frame : motion.frames) {
        if (frame.stance.shows[index].variant == shown) continue;
        shown = frame.stance.shows[index].variant;
        timelines["attachment"].push_back({{"time", rounded(frame.time)}, {"name", shown.empty() ? slot.name : shown}});
    }
    return timelines;
}

// Needs at least one frame, since the last one gives the length.
Json animationOf(const Design& design, const Wardrobe& wardrobe, const Motion& motion) {
    Json animation;
    // A key at the very end fixes the length, whatever else is keyed.
    animation["bones"][kRootBone]["rotate"].push_back({{"time", rounded(motion.frames.back().time)}, {"angle", 0}});
    for (size_t i = 0; i < design.bones.size(); ++i)
        setIfAny(animation["bones"], design.bones[i].name, boneTimelines(motion, i));
    Json slots;
    // A slot without attachments has no entry in the skin, so a key there would name a picture
    // that does not exist.
    for (size_t i = 0; i < design.slots.size(); ++i)
        if (!wardrobe.attachmentsOf(static_cast<int>(i)).empty())
            setIfAny(slots, design.slots[i].name, slotTimelines(motion, design.slots[i], i));
    setIfAny(animation, "slots", std::move(slots));
    for (const Motion::Event& event : motion.events)
        animation["events"].push_back({{"time", rounded(event.time)}, {"name", event.name}});
    return animation;
}

// The root comes first, and bones with no parent hang from it. Spine looks a parent up among the
// bones read before, so design.bones must list parents ahead of children.
Json bonesOf(const Design& design) {
    const double scale = design.number("scale", 1);
    Json bones = Json::array({{{"name", kRootBone}, {"scaleX", scale}, {"scaleY", scale}}});
    for (const Design::Bone& bone : design.bones)
        bones.push_back({{"name", bone.name},
                         {"parent", bone.parent < 0 ? kRootBone : design.bones[bone.parent].name},
                         {"x", bone.setup.x},
                         {"y", -bone.setup.y},
                         {"rotation", -bone.setup.turn},
                         {"scaleX", bone.setup.scaleX},
                         {"scaleY", bone.setup.scaleY}});
    return bones;
}

void addSlot(Json& root, const Design& design, const Design::Slot& slot,
             const ByName<Wardrobe::Attachment>& attachments) {
    Json entry{{"name", slot.name}, {"bone", design.bones[slot.bone].name}};
    // A slot whose pictures come from sets alone starts out bare.
    if (design.drawings.contains(slot.name) && attachments.contains(slot.name)) entry["attachment"] = slot.name;
    if (slot.hidden) entry["color"] = colourText(0);
    if (slot.additive) entry["blend"] = "additive";
    root["slots"].push_back(entry);
    for (const auto& [name, attachment] : attachments)
        root["skins"]["default"][slot.name][name] = {{"path", attachment.region},
                                                     {"x", rounded(attachment.area.centre().x)},
                                                     {"y", rounded(-attachment.area.centre().y)},
                                                     {"width", rounded(attachment.area.width)},
                                                     {"height", rounded(attachment.area.height)}};
}

}  // namespace

std::string spineJson(const Design& design, const Wardrobe& wardrobe, const ByName<Motion>& motions) {
    Json root{{"skeleton", {{"spine", "3.6"}}}, {"bones", bonesOf(design)}};
    for (size_t i = 0; i < design.slots.size(); ++i)
        addSlot(root, design, design.slots[i], wardrobe.attachmentsOf(static_cast<int>(i)));
    for (const auto& [name, motion] : motions) {
        root["animations"][name] = animationOf(design, wardrobe, motion);
        // An animation may only use events that the skeleton declares. Motions that share an event
        // name set the same entry again.
        for (const Motion::Event& event : motion.events) root["events"][event.name] = Json::object();
    }
    return root.dump();
}

}  // namespace tess::bake
