#pragma once

#include <map>

#include "engine/scene/node.h"

namespace tess {

class Markers;
class Value;
class _path;

// Paths as they are drawn: a mark at each point, and a button where a farther ring begins. Each is known by the
// playerHeroId of its walker, and its points by their number from 1.
class Trails : public Owner {
public:
    // The walker of the flag's preview path.
    static constexpr int kPreview = 0;

    Trails(Node& layer, Markers& markers) : layer_(layer), markers_(markers) {}

    // Replaces any that its hero had.
    void addHeroPath(const _path& path);
    void removeHeroPoints(int playerHeroId);
    // Null when there is none.
    Node* point(int playerHeroId, int index) const;
    void removePoint(int playerHeroId, int index);

    // Turns the button at {playerHeroId, currentPointIndex} into the find or the fight of the event record `data`;
    // for anything else it goes.
    void refreshLoadPointInfo(const Value& info);
    // Ticks the rewards that lie on somebody's way.
    void refreshMapResourceNodePick();

private:
    struct Trail {
        std::map<int, Weak<Node>> points, buttons;
    };

    bool passes(Vec2 place) const;

    Node& layer_;
    Markers& markers_;
    std::map<int, Trail> trails_;
};

}  // namespace tess
