#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace tess {

// How a skeleton stands at one moment: its bones, and what each slot shows. The data must outlive it.
class Pose {
public:
    using Bones = std::vector<SkeletonData::Local>;
    struct Piece {
        const SkeletonData::Attachment& attachment;
        std::array<SkeletonData::Point, 4> corners;  // in the skeleton's space
        Colour colour;
        bool additive;
    };

    explicit Pose(const SkeletonData& data);

    // The setup pose, changed by what the animation (if any) has keyed up to this time.
    void set(const SkeletonData::Animation* animation, float time);
    // Moves the bones this share of the way to where they stood in another pose.
    void blend(const Bones& other, float share);
    const Bones& bones() const { return bones_; }

    void setSkin(const SkeletonData::Skin* skin);
    // Fixes what a slot shows (nothing, for an empty name) whatever is keyed. False when there is no such attachment.
    bool pin(int slot, std::string_view attachment);
    void unpinAll();
    std::string_view attachment(int slot) const { return slots_[slot].name; }

    // Visits what shows, from back to front.
    template <class Visit>
    void forEachPiece(Visit visit) {
        placeBones();
        for (size_t i = 0; i < slots_.size(); ++i) {
            const int slot = order_ ? (*order_)[i] : static_cast<int>(i);
            if (slots_[slot].shown && slots_[slot].colour.a > 0) visit(pieceOf(slot));
        }
    }

private:
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    };
    struct SlotState {
        std::string_view name;  // points into the data
        const SkeletonData::Attachment* shown = nullptr;
        Colour colour;
        bool pinned = false;
    };

    void setBones(const SkeletonData::Animation* animation, float time);
    void setSlots(const SkeletonData::Animation* animation, float time);
    void show(int slot, std::string_view name);
    const SkeletonData::Attachments::value_type* find(int slot, std::string_view name) const;
    void placeBones();
    Piece pieceOf(int slot) const;

    const SkeletonData& data_;
    const SkeletonData::Skin* defaultSkin_;
    const SkeletonData::Skin* skin_ = nullptr;
    Bones bones_;
    std::vector<Matrix> placed_;
    std::vector<SlotState> slots_;
    std::vector<std::string_view> wanted_;
    const std::vector<int>* order_ = nullptr;
};

}  // namespace tess
