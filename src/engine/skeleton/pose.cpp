/*
 * Works out where a skeleton's bones stand and what its slots show at a given time. set() starts
 * again from the setup values and lays the animation's keys over them, so between calls only the
 * skin and the pinned slots carry over. blend() may then draw the bones towards another pose. All
 * this stays relative to the parent bones until forEachPiece() calls placeBones(), whose matrices
 * pieceOf() needs.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

using Data = SkeletonData;

// The last key at or before a time, if any.
template <class T>
const Data::Key<T>* keyAt(const Data::Keys<T>& keys, float time) {
    // Needs keys sorted by time. With keys at 0, 1 and 2, time 1 finds the one at 2 as next and so
    // returns the one at 1. Of several keys at the same time the last wins.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float when, const Data::Key<T>& key) { return when < key.time; });
    return next == keys.begin() ? nullptr : &*(next - 1);
}

float between(float from, float to, float share) {
    return from + (to - from) * share;
}

Data::Point between(Data::Point from, Data::Point to, float share) {
    return {between(from.x, to.x, share), between(from.y, to.y, share)};
}

Colour between(Colour from, Colour to, float share) {
    const auto channel = [share](float a, float b) {
        // Clamped because a share outside 0 to 1 would leave the range of a byte. Adding a half
        // rounds: 99.6 becomes 100.
        return static_cast<uint8_t>(std::clamp(between(a, b, share), 0.f, 255.f) + 0.5f);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

template <class T>
T valueAt(const Data::Keys<T>& keys, float time, T beforeFirst) {
    const Data::Key<T>* key = keyAt(keys, time);
    if (!key) return beforeFirst;
    // The last value holds from then on, and there is no following key to read.
    if (key == &keys.back()) return key->value;
    // The next key is later than `time`, so the divisor is above zero. Between 10 at 1 second and
    // 20 at 3, time 1.5 is a quarter of the way, which an even curve makes 12.5.
    return between(key->value, key[1].value, key->curve.at((time - key->time) / (key[1].time - key->time)));
}

}  // namespace

// With no skin chosen yet, attachments come from the default one, if the data has it.
Pose::Pose(const SkeletonData& data)
    : data_(data),
      defaultSkin_(data.findSkin("default")),
      bones_(data.bones.size()),
      placed_(data.bones.size()),
      slots_(data.slots.size()),
      wanted_(data.slots.size()) {
    set(nullptr, 0);
}

void Pose::set(const Data::Animation* animation, float time) {
    setBones(animation, time);
    setSlots(animation, time);
    // Without a key the slots are drawn in their own order.
    const auto* order = animation ? keyAt(animation->drawOrder, time) : nullptr;
    order_ = order ? &order->value : nullptr;
}

void Pose::setBones(const Data::Animation* animation, float time) {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i] = data_.bones[i].setup;
    if (!animation) return;
    for (const Data::BoneTimeline& timeline : animation->bones) {
        Data::Local& bone = bones_[timeline.bone];
        // Keys are relative to the setup pose: moves and turns are added, scales multiplied. So 0
        // and 1 stand for no change, and a setup scale of 2 keyed with 1.5 gives 3.
        const Data::Point shift = valueAt(timeline.translate, time, {0, 0});
        const Data::Point scale = valueAt(timeline.scale, time, {1, 1});
        bone.rotation += valueAt(timeline.rotate, time, {0, 0}).x;
        bone.x += shift.x;
        bone.y += shift.y;
        bone.scaleX *= scale.x;
        bone.scaleY *= scale.y;
    }
}

void Pose::setSlots(const Data::Animation* animation, float time) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Names are gathered first and compared at the end, so that only slots whose name changed
        // are looked up again.
        wanted_[i] = data_.slots[i].attachment;
        slots_[i].colour = data_.slots[i].colour;
    }
    if (animation)
        for (const Data::SlotTimeline& timeline : animation->slots) {
            if (const auto* key = keyAt(timeline.attachment, time)) wanted_[timeline.slot] = key->value;
            Colour& colour = slots_[timeline.slot].colour;
            // Before its first key a slot keeps the setup colour given above.
            colour = valueAt(timeline.colour, time, colour);
        }
    // A pinned slot keeps its attachment, though its colour still follows the keys.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].pinned && slots_[i].name != wanted_[i]) show(static_cast<int>(i), wanted_[i]);
}

void Pose::blend(const Bones& other, float share) {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Data::Local& bone = bones_[i];
        bone.x = between(bone.x, other[i].x, share);
        bone.y = between(bone.y, other[i].y, share);
        // Turns the shorter way: from 350 to 10 degrees the difference is -340, whose remainder is
        // 20, so half the share gives 360 and not 180.
        bone.rotation += std::remainder(other[i].rotation - bone.rotation, 360.f) * share;
        bone.scaleX = between(bone.scaleX, other[i].scaleX, share);
        bone.scaleY = between(bone.scaleY, other[i].scaleY, share);
    }
}

const Data::Attachments::value_type* Pose::find(int slot, std::string_view name) const {
    // The chosen skin goes before the default one. The map entry is returned so that callers can
    // also use its key, which lives as long as the data.
    for (const Data::Skin* skin : {skin_, defaultSkin_}) {
        if (!skin) continue;
        const Data::Attachments& attachments = (*skin)[slot];
        if (const auto found = attachments.find(name); found != attachments.end()) return &*found;
    }
    return nullptr;
}

// The name is kept even if no skin has it, so that a later skin may supply it. Only a view is
// stored, so its text must outlive the pose.
void Pose::show(int slot, std::string_view name) {
    const auto* found = find(slot, name);
    slots_[slot].name = name;
    slots_[slot].shown = found ? &found->second : nullptr;
}

void Pose::setSkin(const Data::Skin* skin) {
    skin_ = skin;
    // Pinned slots are looked up as well: they keep their name but take the new skin's picture.
    for (size_t i = 0; i < slots_.size(); ++i) show(static_cast<int>(i), slots_[i].name);
}

bool Pose::pin(int slot, std::string_view attachment) {
    const auto* found = find(slot, attachment);
    if (!found && !attachment.empty()) return false;
    // Uses the key in the data, since the caller's text may be gone soon after.
    show(slot, found ? std::string_view(found->first) : std::string_view());
    slots_[slot].pinned = true;
    return true;
}

void Pose::unpinAll() {
    // Slots keep what they show until the next set() compares them with the keys.
    for (SlotState& slot : slots_) slot.pinned = false;
}

void Pose::placeBones() {
    constexpr float kRadiansPerDegree = static_cast<float>(toRadians(1));
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Data::Local& bone = bones_[i];
        const float cos = std::cos(bone.rotation * kRadiansPerDegree),
                    sin = std::sin(bone.rotation * kRadiansPerDegree);
        const float a = cos * bone.scaleX, b = -sin * bone.scaleY, c = sin * bone.scaleX, d = cos * bone.scaleY;
        // A parent must come before its children in the data, as its matrix is read here already
        // placed. A negative parent means the skeleton's own space.
        const Matrix p = data_.bones[i].parent < 0 ? Matrix{} : placed_[data_.bones[i].parent];
        // Parent times local. Under a parent of scale 2 at x = 10, a bone at x = 3 lands at 2 * 3
        // + 10 = 16.
        placed_[i] = {p.a * a + p.b * c,
                      p.a * b + p.b * d,
                      p.c * a + p.d * c,
                      p.c * b + p.d * d,
                      p.a * bone.x + p.b * bone.y + p.x,
                      p.c * bone.x + p.d * bone.y + p.y};
    }
}

Pose::Piece Pose::pieceOf(int slot) const {
    // The slot must show something; forEachPiece() sees to that.
    const Data::Attachment& attachment = *slots_[slot].shown;
    const Matrix& m = placed_[data_.slots[slot].bone];
    Piece piece{attachment, {}, slots_[slot].colour * attachment.colour, data_.slots[slot].additive};
    for (size_t i = 0; i < 4; ++i) {
        const auto [x, y] = attachment.corners[i];
        piece.corners[i] = {m.a * x + m.b * y + m.x, m.c * x + m.d * y + m.y};
    }
    return piece;
}

}  // namespace tess
