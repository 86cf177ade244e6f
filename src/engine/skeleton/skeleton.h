#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tess {

struct SkeletonData;
class Pose;
class Texture;

// An animated figure from a Spine skeleton, standing on the node's origin. It plays one animation at a time
// while it is on the stage and not paused, hidden or not. Colour, opacity and shader are the node's.
class Skeleton : public Node {
public:
    // Reads the two files anew. Gives nothing, after logging a fault, when one is missing or malformed.
    static Ref<Skeleton> load(std::string_view jsonFile, std::string_view atlasFile);
    // A node that shares the data of another: make<Skeleton>(other->data()).
    explicit Skeleton(Ref<const SkeletonData> data);
    // Looks and plays the same, but has no handlers.
    Skeleton(const Skeleton& other);
    ~Skeleton() override;
    const Ref<const SkeletonData>& data() const { return data_; }

    // Starts an animation from its beginning, easing out of the pose just shown, and calls the start handler.
    // An unknown name is logged once, changes nothing and gives false.
    bool setAnimation(std::string_view name, bool loop);
    // Stops where it is. The stopped animation does not complete.
    void clearTracks();
    // Empty once stopped. An animation that ran to its end holds its last pose and keeps its name.
    std::string_view animationName() const;
    void setTimeScale(double scale) { timeScale_ = scale; }
    double timeScale() const { return timeScale_; }
    // Moves the animation on by this much of the stage's time; the stage does so every tick.
    void advance(double seconds);

    // Puts bones and slots back as the file has them, except for what setAttachment chose.
    void setToSetupPose();
    // Shows an attachment (an empty name: nothing) on a slot, whatever plays, until it is set again or
    // forgotten. An unknown slot or attachment is logged once and gives false.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    void forgetAttachments();
    // The name of what a slot shows now.
    std::string_view attachment(std::string_view slot) const;
    bool setSkin(std::string_view name);
    // Around everything that shows now, in the node's own space.
    Rect poseBounds() const;

    // Handlers may start other animations or remove the node. An empty one unregisters.
    using AnimationHandler = std::function<void(const std::string& animation)>;
    using EventHandler =
        std::function<void(const std::string& animation, const std::string& name, const std::string& text)>;
    void onStart(AnimationHandler handler) { onStart_ = std::move(handler); }
    // At the end of the animation, and of every loop.
    void onComplete(AnimationHandler handler) { onComplete_ = std::move(handler); }
    // For every key event passed, however long the step.
    void onEvent(EventHandler handler) { onEvent_ = std::move(handler); }

protected:
    void animate(double seconds) override { advance(seconds); }
    void draw(DrawList& list, const Paint& paint) override;
    Ref<Node> cloneSelf() const override;

private:
    struct Playback;

    // False when a handler stopped or replaced the animation.
    bool fireEventsUpTo(double time);
    Pose& currentPose() const;

    Ref<const SkeletonData> data_;
    std::vector<Ref<Texture>> pages_;
    std::unique_ptr<Playback> playback_;
    double timeScale_ = 1;
    AnimationHandler onStart_, onComplete_;
    EventHandler onEvent_;
};

}  // namespace tess
