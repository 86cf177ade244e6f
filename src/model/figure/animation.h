#pragma once

#include "data/constants/figures.h"
#include "engine/scene/node.h"

namespace tess {

class Skeleton;
struct AnimationRow;

struct AnimationOptions {
    std::function<void()> onDone;  // at the end of an effect that plays once; never for a still image
    bool facing = true;            // false mirrors it
    std::optional<double> frameTime;
    bool restoreFrame = false;  // back to the first frame at the end
    bool loop = false;          // even if the row does not
    double rotation = 0;
    bool noAutoPlay = false;  // frames wait for play or partPlay
    double scale = 0;         // 0 keeps the row's
};

// A visual effect from a row of Animations: a still image, a run of frames or a skeleton.
class Animation : public Node {
public:
    // Without a row it shows nothing and never ends.
    Animation(int animationId, AnimationOptions options);

    int animationId() const { return animationId_; }
    // The node that shows it, or null.
    Node* getAnimation() const { return ami_.get(); }
    // Of a run of frames, in seconds.
    double getDuration() const;
    bool isPlaying() const { return playing_; }

    // For a run of frames: all of them, or a stretch counted from 1.
    void play(std::function<void()> onDone = {});
    void partPlay(int first, int last, std::optional<int> loops = {}, std::optional<double> delay = {});
    // For a skeleton.
    void pause();
    void resume();

    // Scales what it shows, keeping the facing; the two-sided form scales the node as usual.
    void setScale(double scale);
    void setScale(double x, double y) { Node::setScale(x, y); }
    void setFullScreen();

    void stopAmiAllActions();
    // Stops and hides it without calling back. It stays in its parent.
    void endLife();

private:
    Ref<Node> buildDisplay(std::function<void()> onDone) const;
    Picture frame(int number) const;
    std::vector<Picture> frames(int first, int last) const;
    Skeleton* skeleton() const;
    bool isOfKind(ArmatureType kind) const;

    int animationId_;
    Ref<const AnimationRow> row_;
    Ref<Node> ami_;
    double frameTime_;
    bool isLoop_, restoreOriginalFrame_, direct_, playing_ = false;
};

// Null for an id of 0 or less: createAnimation(13, {.onDone = arrive, .facing = false}).
Ref<Animation> createAnimation(int animationId, AnimationOptions options = {});
// The same, leaving its parent when it has played.
Ref<Animation> createPassingAnimation(int animationId, AnimationOptions options = {});

// Shows an effect at a point of a parent; once it has played it calls back and ends, which a looping one never does.
// Null for an id of 0 or less.
Ref<Animation> PlayAmi(int animationId, Node& parent, Vec2 position, int zOrder = 0, std::function<void()> onEnd = {},
                       bool loop = false);

}  // namespace tess
