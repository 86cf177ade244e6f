/*
 * Turns a timeline element into a single tween that drives all its tracks. readTrack parses each
 * child, and the latest last key sets the duration. On each tick the tween's share becomes a time,
 * and each track writes its value for that time to its node.
 */
#include "engine/layout/timeline.h"

#include "engine/scene/node.h"

namespace tess {
namespace {

enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible };

// Key times have to ascend: valueAt searches them by halves, and timelineAction takes the last key
// as the end. readTrack keeps the order written.
struct Track {
    std::string node;
    Property property;
    bool smooth;
    std::vector<Vec2> keys;  // a time and a value each

    // Holds the first value before the first key and the last one after the last. Keys 0:10 and
    // 2:30 give 15 at 0.5. Of keys with equal times the last wins, so the division is never by
    // zero. Visibility doesn't blend but waits for the next key.
    double valueAt(double time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Vec2::x);
        if (next == keys.begin()) return next->y;
        const Vec2 last = next[-1];
        if (next == keys.end() || property == Property::Visible) return last.y;
        const double share = (time - last.x) / (next->x - last.x);
        return std::lerp(last.y, next->y, smooth ? ease::sineInOut(share) : share);
    }

    void apply(Node& target, double value) const {
        switch (property) {
            case Property::X: return target.setX(value);
            case Property::Y: return target.setY(value);
            case Property::Scale: return target.setScale(value);
            case Property::ScaleX: return target.setScaleX(value);
            case Property::ScaleY: return target.setScaleY(value);
            case Property::Rotation: return target.setRotation(value);
            case Property::Opacity: return target.setOpacity(value);
            case Property::Visible: return target.setVisible(value != 0);
        }
    }
};

std::optional<Track> readTrack(const Element& element) {
    Attributes attributes(element);
    const auto property = attributes.choice<Property>(
        "property", {"x", "y", "scale", "scaleX", "scaleY", "rotation", "opacity", "visible"});
    // X only fills the field when the property is missing; such a track is refused below.
    Track track{attributes.text("node").value_or(""),
                property.value_or(Property::X),
                attributes.flag("smooth").value_or(false),
                {}};
    for (const std::string_view key : attributes.words("keys")) {
        const size_t colon = key.find(':');
        // Without a colon both calls get the whole key, as npos + 1 wraps to 0, and the test below
        // refuses it.
        const auto time = Length::parse(key.substr(0, colon)), value = Length::parse(key.substr(colon + 1));
        if (colon == key.npos || !time || !value)
            return attributes.complain("has a key that is not time:value"), std::nullopt;
        track.keys.push_back({time->units, value->units});
    }
    attributes.complainOfUnread();
    if (property && !track.keys.empty()) return track;
    attributes.complain("needs a property and keys");
    return std::nullopt;
}

}  // namespace

Action timelineAction(const Element& timeline) {
    std::vector<Track> tracks;
    double duration = 0;
    for (const Element& element : timeline.children) {
        // A refused track is left out and the others still play. back() is valid because readTrack
        // returns no track without keys.
        if (auto track = readTrack(element))
            duration = std::max(duration, tracks.emplace_back(std::move(*track)).keys.back().x);
    }
    // Nodes are looked up from the root on every tick, not captured, so the same action also works
    // on a clone of the layout.
    return act::tween(duration, [tracks = std::move(tracks), duration](Node& root, double share) {
        for (const Track& track : tracks)
            track.apply(track.node.empty() ? root : root.at(track.node), track.valueAt(share * duration));
    });
}

}  // namespace tess
