/*
 * Turns a row of the Animations table into a node whose child, ami_, shows a still image, a run of
 * numbered frames or a skeleton. The constructor reads the row, builds ami_, scales it and, unless
 * told not to, starts the frames. The end of an effect is reported in one of two ways: play puts a
 * call after the frames, while a skeleton gets its callback in buildDisplay. createEnding wraps
 * that callback so that the effect then removes or hides itself. ami_ stays null when there is
 * nothing to show, so the methods that use it check it first.
 */
#include "model/figure/animation.h"

#include <cmath>

#include "base/log.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/fields.h"
#include "data/tables.h"
#include "engine/draw/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "model/figure/skeleton_cache.h"

namespace tess {

// The defaults are what an unknown id gets: the empty fileName makes buildDisplay return null.
// animationType chooses between image, frames and skeleton; armatureType only matters for a
// skeleton, where it picks the loader.
struct AnimationRow {
    std::string fileName, ami_name, effect;
    int animationType = _ArmatureType_Spine, armatureType = _ArmatureType_Spine;
    int frameNum = 0, loop = 1;
    double frameTime = 0, scale = 1, faceTo = 1, anchorPointY = 0, timescale = 1, rotateByAngle = 0;
    bool isLoop = false;
    TESS_ROW(AnimationRow, "Animations", fileName, ami_name, effect, animationType, armatureType, frameNum, loop,
             frameTime, scale, faceTo, anchorPointY, timescale, rotateByAngle, isLoop)
};

namespace {

Ref<const AnimationRow> rowOrBlank(int animationId) {
    const auto row = findRow<AnimationRow>("animationId", animationId);
    // A blank row stands in for a missing one, so row_ is never null and is read without checks.
    return row ? row : make<AnimationRow>();
}

// An effect to which `ending` is done once it has played and called back.
Ref<Animation> createEnding(int animationId, AnimationOptions options, void (Animation::*ending)()) {
    // The callback is made before the effect that it ends.
    const auto self = make<Weak<Animation>>();
    // The callback holds the effect weakly, since the effect may hold the callback and would
    // otherwise keep itself alive. Until the effect is stored in self, lock gives null and the
    // ending is skipped.
    options.onDone = [self, ending, onDone = std::move(options.onDone)] {
        // Locked before onDone runs, so the effect outlives a callback that drops the last other
        // reference to it.
        const Ref<Animation> effect = self->lock();
        if (onDone) shielded(onDone);
        if (effect) ((*effect).*ending)();
    };
    const Ref<Animation> effect = createAnimation(animationId, std::move(options));
    *self = effect;
    return effect;
}

}  // namespace

Ref<Animation> createAnimation(int animationId, AnimationOptions options) {
    return animationId > 0 ? make<Animation>(animationId, std::move(options)) : nullptr;
}

Ref<Animation> createPassingAnimation(int animationId, AnimationOptions options) {
    return createEnding(animationId, std::move(options), &Animation::removeFromParent);
}

// frameTime_ and isLoop_ are worked out from row_, so row_ must stay declared before them in the
// class. A frame time in the options wins whenever it is given, but a loop needs only one of the
// two to ask for it.
Animation::Animation(int animationId, AnimationOptions options)
    : animationId_(animationId),
      row_(rowOrBlank(animationId)),
      frameTime_(options.frameTime.value_or(row_->frameTime)),
      isLoop_(options.loop || row_->isLoop),
      restoreOriginalFrame_(options.restoreFrame),
      direct_(options.facing) {
    setAnchor({0.5, 0});
    setCascadeOpacity(true);
    if (!row_->effect.empty()) PlayEffect(row_->effect);
    // This spins the outer node, whereas options.rotation below tilts ami_ inside it, so the two
    // add up.
    if (row_->rotateByAngle > 0) run(act::forever(act::rotateBy(1, row_->rotateByAngle)));

    // onDone is copied here and moved into play below. Only one of them uses it, because play
    // returns at once for a skeleton and buildDisplay ignores it for frames.
    ami_ = buildDisplay(options.onDone);
    if (!ami_) return;
    ami_->setAnchor({0.5, row_->anchorPointY});
    addChild(ami_);
    // Must follow the building of ami_, as setScale does nothing without it.
    setScale(options.scale > 0 ? options.scale : row_->scale);
    if (options.rotation > 0) ami_->setRotation(options.rotation);
    if (!options.noAutoPlay) play(std::move(options.onDone));
}

Ref<Node> Animation::buildDisplay(std::function<void()> onDone) const {
    if (row_->fileName.empty()) return nullptr;
    if (isOfKind(_ArmatureType_Image)) return make<Sprite>(fmt::format("animations/{}.png", row_->fileName));
    // The first frame is shown at once, so an effect made with noAutoPlay is visible while it
    // waits.
    if (isOfKind(_ArmatureType_frame)) return make<Sprite>(frame(1));

    const bool named = row_->armatureType == _ArmatureType_Engine;
    const Ref<Skeleton> skeleton = named ? LoadArmature(row_->fileName) : g_Animations.create(row_->fileName);
    if (!skeleton) return nullptr;
    skeleton->setTimeScale(row_->timescale);
    skeleton->setAnimation(row_->ami_name, isLoop_);
    // A looping skeleton, one loaded by LoadArmature and a DragonBones one never call onDone, so
    // nothing that waits for it happens for them.
    const bool reportsItsEnd = !isLoop_ && !named && row_->armatureType != _ArmatureType_DragonBones;
    if (reportsItsEnd && onDone) skeleton->onComplete([onDone = std::move(onDone)](const std::string&) { onDone(); });
    return skeleton;
}

bool Animation::isOfKind(ArmatureType kind) const {
    return row_->animationType == kind;
}

Picture Animation::frame(int number) const {
    return pictures().get(fmt::format("animations/{}/{}.png", row_->fileName, number));
}

std::vector<Picture> Animation::frames(int first, int last) const {
    std::vector<Picture> stretch;
    // The stretch is cut to the frames that exist: with frameNum 8, asking for 6 to 12 gives 6, 7
    // and 8, and asking for 0 to 2 gives 1 and 2. A first beyond the last gives an empty list.
    for (int number = std::max(1, first); number <= std::min(last, row_->frameNum); ++number) {
        stretch.push_back(frame(number));
    }
    return stretch;
}

Skeleton* Animation::skeleton() const {
    return dynamic_cast<Skeleton*>(ami_.get());
}

double Animation::getDuration() const {
    // One pass only, at the frame time in use: 12 frames of 0.05 give 0.6.
    return row_->frameNum * frameTime_;
}

void Animation::play(std::function<void()> onDone) {
    if (!ami_ || !isOfKind(_ArmatureType_frame)) return;
    const Action once = act::animate(frames(1, row_->frameNum), frameTime_, restoreOriginalFrame_);
    playing_ = true;
    // A loop has no end, so onDone is dropped and playing_ stays true.
    if (isLoop_) return ami_->run(act::forever(once));
    ami_->run({once, act::call(guard([this, onDone = std::move(onDone)] {
                   // The callback runs while isPlaying() is still true.
                   if (onDone) onDone();
                   playing_ = false;
               }))});
}

// Unlike play, this neither sets playing_ nor calls back. The delay is the time of each frame, not
// a wait before the start.
void Animation::partPlay(int first, int last, std::optional<int> loops, std::optional<double> delay) {
    if (!ami_ || !isOfKind(_ArmatureType_frame)) return;
    const Action once = act::animate(frames(first, last), delay.value_or(frameTime_), restoreOriginalFrame_);
    ami_->run(act::repeat(once, loops.value_or(row_->loop)));
}

void Animation::pause() {
    if (skeleton()) ami_->setPaused(true);
}

void Animation::resume() {
    if (skeleton()) ami_->setPaused(false);
}

void Animation::setScale(double scale) {
    // Facing is the sign of the x scale. With faceTo -1 and scale 2, a facing effect gets (-2, 2)
    // and a mirrored one (2, 2), as the two signs cancel.
    if (ami_) ami_->setScale(scale * row_->faceTo * (direct_ ? 1 : -1), scale);
}

// By its scale, since each new frame brings its own size. A skeleton has none to stretch.
void Animation::setFullScreen() {
    if (!ami_ || ami_->width() <= 0 || ami_->height() <= 0) return;
    ami_->setAnchor({0.5, 0.5});
    // copysign keeps the mirroring: a picture 320 wide on a screen of 1280 gets an x scale of 4,
    // or -4 if it was mirrored.
    ami_->setScale(std::copysign(VisibleSize.width / ami_->width(), ami_->scaleX()),
                   VisibleSize.height / ami_->height());
}

void Animation::stopAmiAllActions() {
    // Both nodes have actions: the frames run on ami_, the row's spin on this node.
    if (ami_) ami_->stopAllActions();
    stopAllActions();
}

void Animation::endLife() {
    // The skeleton's callback is cleared and the actions are stopped, which also drops the call
    // that play put after its frames. Hence ending an effect early does not report it as done.
    if (skeleton()) skeleton()->onComplete({});
    stopAmiAllActions();
    if (ami_) ami_->setVisible(false);
}

Ref<Animation> PlayAmi(int animationId, Node& parent, Vec2 position, int zOrder, std::function<void()> onEnd,
                       bool loop) {
    // Ending with endLife rather than removeFromParent leaves the hidden effect in the parent,
    // which goes on holding it until someone removes it.
    const auto effect = createEnding(animationId, {.onDone = std::move(onEnd), .loop = loop}, &Animation::endLife);
    if (!effect) return nullptr;
    effect->setPosition(position);
    parent.addChild(effect, zOrder);
    return effect;
}

}  // namespace tess
