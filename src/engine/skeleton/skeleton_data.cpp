/*
 * Works out the easing between two keys and finds parts of a skeleton by name. A curve is solved
 * once, into a table of evenly spaced samples, so that at() needs only a blend of two neighbours.
 * Searches give an index or a pointer into the data, and nothing or null for an unknown name.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace tess {
namespace {

template <class Named>
std::optional<int> indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& item) { return item.name == name; });
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

// One coordinate of a cubic curve from 0 to 1 with these two handles.
float cubic(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * rest * t * first + 3 * rest * t * t * second + t * t * t;
}

}  // namespace

SkeletonData::Curve SkeletonData::Curve::stepped() {
    Curve curve;
    // The last sample is 0 too, so the earlier key's value holds even at progress 1.
    curve.samples_.assign(kSamples + 1, 0);
    return curve;
}

SkeletonData::Curve SkeletonData::Curve::bezier(float x1, float y1, float x2, float y2) {
    Curve curve;
    curve.samples_.assign(kSamples + 1, 0);
    for (int i = 1; i < kSamples; ++i) {
        float low = 0, high = 1;
        // Finds the t at which x reaches i / 16, to within 1/8192. Halving needs x to rise with t,
        // as it does with both x handles between 0 and 1.
        for (int halving = 0; halving < 12; ++halving) {
            const float middle = (low + high) / 2;
            (cubic(x1, x2, middle) * kSamples < static_cast<float>(i) ? low : high) = middle;
        }
        curve.samples_[i] = cubic(y1, y2, (low + high) / 2);
    }
    curve.samples_.back() = 1;
    return curve;
}

float SkeletonData::Curve::at(float progress) const {
    if (samples_.empty()) return progress;
    const float place = progress * kSamples;
    // Progress 1 gives place 16, so the index stops at 15 to keep index + 1 in the table. Progress
    // 0.53 gives 8.48: 0.48 of the way from sample 8 to 9.
    const int index = std::clamp(static_cast<int>(place), 0, kSamples - 1);
    return samples_[index] + (samples_[index + 1] - samples_[index]) * (place - static_cast<float>(index));
}

std::optional<int> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<int> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

}  // namespace tess
