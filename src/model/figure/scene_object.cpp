/*
 * Turns a record, or a bare id, into an object that can be shown in a scene. The constructor only
 * reads fields; showObject then builds the node that fits armatureType and hangs it under a
 * parent. Until that call there is no root, so the setters do nothing and getPosition gives the
 * origin: position, depth and tag have to be set afterwards.
 */
#include "model/figure/scene_object.h"

#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "engine/draw/sprite.h"
#include "model/figure/animation.h"

namespace tess {

Ref<_object> createObject(const Value& record) {
    return make<_object>(record);
}

Ref<_object> createObject(int objectId) {
    return createObject(Value::record({{"objectId", objectId}}));
}

_object::_object(const Value& record) {
    readValue<ObjectFields>(record, *this);
    // Has to come second, since the first read supplies the id to look up.
    if (objectId > 0) readValue<ObjectFields>(GetDB("Objects", "objectId", objectId), *this);
}

Ref<Node> _object::buildDisplay() const {
    if (armatureType == _ArmatureType_Image) {
        const auto still = make<Sprite>(fmt::format("s{}_{}.png", path, armature));
        if (still->picture()) still->picture().texture->setNearest(true);
        return still;
    }
    if (armatureType == _ArmatureType_frame) return make<Sprite>(fmt::format("objs/{}/{}1.png", path, armature));
    if (armatureType == _ArmatureType_Spine && animationId > 0) return createAnimation(animationId);
    // An empty sprite instead of null, so showObject can use the root unchecked. A Spine object
    // without a positive animationId ends up here too.
    return make<Sprite>();
}

void _object::showObject(Node& parent, int tag, int z) {
    root = buildDisplay();
    parent.addChild(root, z, tag > 0 ? tag : Node::kNoTag);
    root->setAnchor({AnchorX, AnchorY});
    // Facing left mirrors the picture: a scale of 2 becomes -2 across and 2 upwards.
    root->setScale(faceTo == _FACETO_LEFT ? -scale : scale, scale);
}

void _object::showSpriteFrameObject(bool loop, std::function<void()> onDone) {
    if (!root || armatureType != _ArmatureType_frame) return;
    std::vector<Picture> frames;
    for (int number = 1; number <= frameNum; ++number) {
        frames.push_back(pictures().get(fmt::format("objs/{}/{}{}.png", objectId, armature, number)));
    }
    const Action once = act::animate(std::move(frames), frameTime, loop);
    // A loop has no end, so onDone is not called for it.
    if (loop) return root->run(act::forever(once));
    root->run(onDone ? act::sequence({once, act::call(std::move(onDone))}) : once);
}

Vec2 _object::getPosition() const {
    return root ? root->position() : Vec2{};
}

void _object::setPosition(Vec2 point) {
    if (root) root->setPosition(point);
}

void _object::setScale(double factor) {
    if (root) root->setScale(factor);
}

void _object::setAnchorPoint(Vec2 anchor) {
    if (root) root->setAnchor(anchor);
}

void _object::setLocalZOrder(int z) {
    if (root) root->setZOrder(z);
}

void _object::resetZorder() {
    // The lower an object stands, the further in front it is drawn. The order is not updated by
    // setPosition, so call this again after a move.
    setLocalZOrder(toInt(DesignHeight - getPosition().y));
}

void _object::setTag(int tag) {
    if (root) root->setTag(tag);
}

}  // namespace tess
