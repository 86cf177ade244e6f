#pragma once

#include <map>

#include "engine/scene/node.h"

namespace tess {

class Animation;
class _object;

// The painted town, from the rows of Objects: backdrop, buildings, and the road on which figures stand.
class TownScenery {
public:
    explicit TownScenery(Node& bg);

    Node& road() const { return road_; }
    // The gate through which a war party leaves; hidden otherwise.
    Node& door() const { return *door_; }
    // The doors of two houses; null for a town without that house.
    Weak<Animation> heroHouseDoor, potHouseDoor;

    // Each layer moves at its own rate; the road by just this much, within the town's ends.
    double moveX() const { return moveX_; }
    void scrollTo(double x);

    // The lit twin of the building at a point of the town, named "<building>_light", or null.
    Node* buildingAt(Vec2 point) const;
    // The base of the last barrier that is in the way of a figure of that width.
    std::optional<Vec2> barrierAt(Vec2 point, double width) const;

    // The mark for news over a building, by the name of its lit twin.
    void updateRedPointNewMess(const std::string& name);
    void delRedPointNewMess(const std::string& name);
    bool getRedPointNewMess(const std::string& name) const { return redPoints_.contains(name); }

private:
    struct Layer {
        Node* node;
        Vec2 base;
        double speed;
    };

    void showScenes();
    void place(const Ref<_object>& object);
    void decorate(Node& building);

    Node &bg_, &road_;
    Ref<Node> door_;
    std::vector<Ref<_object>> objects_;
    std::vector<Layer> layers_;
    std::map<std::string, Ref<Node>> redPoints_;
    double moveX_ = 0;
};

}  // namespace tess
