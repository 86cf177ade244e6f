#pragma once

#include <functional>

#include "base/geometry.h"
#include "base/owner.h"
#include "data/constants/figures.h"
#include "data/fields.h"

namespace tess {

class Node;

// A placement record overlaid by its Objects row.
struct ObjectFields {
    int objectId = 0, sceneId = 0;
    ObjectType objectType = _OBJECT_TYPE_NORMAL;

    // The look.
    int armatureType = 0, animationId = 0;
    std::string path, armature;
    double AnchorX = 0.5, AnchorY = 0, scale = 1, imgScale = 1;
    Facing faceTo = _FACETO_NOSET;
    int frameNum = 0;
    double frameTime = 0;
    bool isShow = true;

    // For the layer that places it.
    int zOrder = 0, zOrderAdd = 0;
    double px = 0, py = 0, width = 0, height = 0, crashDis = 0;
    int repeatTimes = 0;
    double repeatWidth = 0, speed = 0;
    bool alwaysMoving = false;
    int num = 1;
    std::optional<double> x, y, t;

    TESS_FIELDS(objectId, sceneId, objectType, armatureType, animationId, path, armature, AnchorX, AnchorY, scale,
                imgScale, faceTo, frameNum, frameTime, isShow, zOrder, zOrderAdd, px, py, width, height, crashDis,
                repeatTimes, repeatWidth, speed, alwaysMoving, num, x, y, t)
};

// A piece of scenery: a strip of background, a prop, a building or a barrier.
class _object : public ObjectFields {
public:
    explicit _object(const Value& record);

    Ref<Node> root;  // null until shown
    double bgX = 0;  // where the next copy of a strip is laid

    // A tag of 0 is none.
    void showObject(Node& parent, int tag = 0, int z = 1000);
    // Only for an object of frames.
    void showSpriteFrameObject(bool loop, std::function<void()> onDone = {});

    // These do nothing until it is shown.
    Vec2 getPosition() const;
    void setPosition(Vec2 point);
    void setScale(double factor);
    void setAnchorPoint(Vec2 anchor);
    void setLocalZOrder(int z);
    // Lower on screen is in front.
    void resetZorder();
    void setTag(int tag);

    // How many copies have been placed.
    int getCreateTime() const { return createTime_; }
    void addCreateTime() { ++createTime_; }

private:
    Ref<Node> buildDisplay() const;

    int createTime_ = 0;
};

Ref<_object> createObject(const Value& record);
Ref<_object> createObject(int objectId);

}  // namespace tess
