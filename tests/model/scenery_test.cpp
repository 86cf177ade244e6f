/*
 * Plays effects and scene objects made from table rows, and checks what they show and when they
 * report their end. Rows give an effect its frames or skeleton, and options given at creation
 * decide whether it loops, waits or faces the other way. Most tests count ends in a shared counter
 * while the simulated clock is run forward.
 */
#include "engine/draw/sprite.h"
#include "model/figure/animation.h"
#include "model/figure/scene_object.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

// Compares texture and area, since pictures that share a texture differ only in their area.
bool sameShown(const Sprite& sprite, std::string_view frame) {
    const Picture wanted = pictures().get(frame);
    return sprite.picture().texture == wanted.texture && sprite.picture().area == wanted.area;
}

class Effects : public UserTest {
protected:
    Effects() {
        tables.put("Animations", R"({animationId=1, fileName="level_up", animationType=5, frameNum=8, frameTime=0.1},
            {animationId=2, fileName="armatures/soldiers/29/29", animationType=3, ami_name="DAMAGE", scale=2})");
    }
    // Replaces any onDone passed in, so that the ends of all effects shown in a test add up in one
    // counter.
    Animation& show(int id, AnimationOptions options = {}) {
        options.onDone = [this] { ++ends; };
        return root().addChild(createAnimation(id, std::move(options)));
    }
    int ends = 0;
};

TEST_F(Effects, OnlyWhatPlaysOnceReportsItsEnd) {
    EXPECT_EQ(createAnimation(0), nullptr);
    Animation &once = show(1), &looping = show(1, {.loop = true}), &waiting = show(1, {.noAutoPlay = true});
    // An unknown id still gives a node, only without an animation inside, whereas id 0 gives no
    // node at all.
    EXPECT_EQ(show(99).getAnimation(), nullptr);
    // Eight frames of 0.1 seconds take 0.8, so at 0.7 even the effect that plays once is
    // unfinished.
    run(0.7);
    EXPECT_EQ(ends, 0);
    run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(once.isPlaying() || waiting.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
}

TEST_F(Effects, ASkeletonCanBeHeldOrEndedSilently) {
    Animation &held = show(2), &ended = show(2);
    held.pause();
    ended.endLife();
    run(3);
    EXPECT_EQ(ends, 0);
    // Ending an effect hides its skeleton but leaves the node in the tree, and the callback is not
    // made.
    EXPECT_TRUE(ended.parent() && !ended.getAnimation()->visible());
    held.resume();
    run(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(Effects, ScalingKeepsTheFacing) {
    Animation& effect = show(2, {.facing = false});
    // The row's scale of 2 is mirrored by the facing. A later setScale replaces the size, keeps
    // the sign and leaves the node's own scale at 1.
    EXPECT_EQ(effect.getAnimation()->scaleX(), -2);
    effect.setScale(0.3);
    EXPECT_EQ(effect.getAnimation()->scaleX(), -0.3);
    EXPECT_EQ(effect.scaleX(), 1);
}

TEST_F(Effects, APassingOneLeavesNothingBehind) {
    // A weak reference does not keep the effect alive, so it turns empty once the effect has
    // removed itself.
    const Weak<Animation> effect = &root().addChild(createPassingAnimation(1, {.onDone = [this] { ++ends; }}));
    run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect);
}

TEST_F(Effects, AnObjectsRowWinsOverItsPlacement) {
    tables.put("Objects", "{objectId=4, armatureType=3, animationId=2, faceTo=1, px=50}");
    const auto object = createObject(literal(R"({objectId="4", px=7, scale=2, num=3})"));
    // The row's px of 50 beats the placement's 7, while num, which the row lacks, is taken from
    // the placement.
    EXPECT_EQ(object->px, 50);
    EXPECT_EQ(object->num, 3);
    object->setPosition({5, 5});
    // Before showObject a position that is set does not stick.
    EXPECT_EQ(object->getPosition(), Vec2{});

    object->showObject(root());
    EXPECT_EQ(object->root->zOrder(), 1000);
    EXPECT_EQ(object->root->scaleX(), -2);
    object->setPosition({5, 300});
    object->resetZorder();
    EXPECT_EQ(object->root->zOrder(), 780);
}

// Frames come from the object's own folder, however its first frame is found.
TEST_F(Effects, AnObjectOfFramesPlaysThemOnceOrForever) {
    const auto shows = [](const _object& object, std::string_view frame) {
        return sameShown(static_cast<Sprite&>(*object.root), frame);
    };
    const auto once = createObject(412), looping = createObject(412), still = createObject(111);
    for (const auto& object : {once, looping, still}) object->showObject(root());
    once->showSpriteFrameObject(false, [this] { ++ends; });
    looping->showSpriteFrameObject(true);
    still->showSpriteFrameObject(true);
    // Object 111 starts no action even when told to loop.
    EXPECT_FALSE(still->root->hasActions());

    run(0.3);
    EXPECT_EQ(ends, 0);
    run(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(shows(*once, "objs/412/brazier4.png"));
    EXPECT_TRUE(looping->root->hasActions());
}

TEST_F(Effects, PartOfARunOfFramesRepeatsWithinItsBounds) {
    Animation& chest = show(1, {.noAutoPlay = true});
    const auto shows = [&](std::string_view frame) {
        return sameShown(static_cast<Sprite&>(*chest.getAnimation()), frame);
    };
    EXPECT_TRUE(shows("animations/level_up/1.png"));
    // The end of 99 is cut to the last frame, 8. Frames 3 to 8 are six, and two rounds at 0.2
    // seconds each take 2.4, so after 2.5 seconds the sprite rests on frame 8.
    chest.partPlay(3, 99, 2, 0.2);
    run(0.1);
    EXPECT_TRUE(shows("animations/level_up/3.png"));
    run(2.4);
    EXPECT_TRUE(shows("animations/level_up/8.png"));
    EXPECT_FALSE(chest.getAnimation()->hasActions());
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace tess
