#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "base/geometry.h"

namespace tess {

// What a skeleton file holds. It never changes once read, and every node made from the file shares it.
struct SkeletonData {
    // A place relative to a parent. Rotation is in degrees, anticlockwise.
    struct Local {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Bone {
        std::string name;
        int parent = -1;  // always listed before its children
        Local setup;
    };
    struct Point {
        float x = 0, y = 0;
    };
    // A picture that a slot can show. Corners run anticlockwise from the lower left.
    struct Attachment {
        int page = 0;
        std::array<Point, 4> corners;  // in the bone's space
        std::array<Point, 4> texture;  // as fractions of the page, from its upper left
        Colour colour;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Colour colour;
        std::string attachment;
        bool additive = false;
    };
    using Attachments = std::map<std::string, Attachment, std::less<>>;
    using Skin = std::vector<Attachments>;  // by slot

    // How a value travels from one key to the next.
    class Curve {
    public:
        static Curve stepped();
        static Curve bezier(float x1, float y1, float x2, float y2);
        float at(float progress) const;

    private:
        static constexpr int kSamples = 16;
        std::vector<float> samples_;  // none for a straight line
    };
    template <class T>
    struct Key {
        float time = 0;
        T value;
        Curve curve = {};
    };
    template <class T>
    using Keys = std::vector<Key<T>>;

    struct BoneTimeline {
        int bone = 0;
        Keys<Point> rotate;  // the angle is in x
        Keys<Point> translate, scale;
    };
    struct SlotTimeline {
        int slot = 0;
        Keys<std::string> attachment;
        Keys<Colour> colour;
    };
    struct Event {
        std::string name, text;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
        Keys<std::vector<int>> drawOrder;
        Keys<Event> events;
    };

    std::string file;
    std::vector<std::string> pages;  // the atlas's picture files
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // back to front
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;

    std::optional<int> findBone(std::string_view name) const;
    std::optional<int> findSlot(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
};

// Reads Spine JSON and its atlas; `file` is the name for messages, and pages lie in its folder.
// Throws std::runtime_error, naming the file, on malformed input. Features that the player lacks are logged.
SkeletonData parseSkeleton(const std::string& file, std::string_view json, std::string_view atlas);

}  // namespace tess
