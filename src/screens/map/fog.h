#pragma once

#include <map>

#include "data/constants/world_map.h"
#include "engine/draw/texture.h"
#include "engine/scene/node.h"

namespace tess {

class _user;

// Clouds over the part of the map that nobody has seen yet. Lengths are map pixels.
class Fog : public Node {
public:
    struct Box {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

    // Without clouds yet, and with the places that this device remembers the player to have seen.
    explicit Fog(Ref<_user> player);

    // Covers all that a screen of this size can be scrolled to, then clears the places that are known.
    void layOver(Size screen);
    // Remembers a place across runs and stretches the see box round it; true when the box grew.
    bool addSeePoint(Vec2 point, double radius);
    // The clouds there fade out over a second.
    void cleanCloudArea(Vec2 point, double radius);
    // Both of the above, with new clouds laid as far as the screen can now be scrolled.
    void reveal(Vec2 point, double radius);

    // What the middle of the screen may be scrolled over.
    const Box& seeBox() const { return see_; }
    bool covers(Vec2 point) const;
    size_t cloudCount() const { return stillCount_ + drifting_.size(); }
    // Where heroes have come since the scene was entered.
    std::vector<Vec2> points;

    // --- Upkeep, from the main loop ---

    void drift();
    // One more row or column, on the side where the see box has come nearest to the clouds' edge.
    void addClouds(Size screen);
    void cleanOutAreaCloud();

protected:
    void draw(DrawList& list, const Paint& paint) override;
    void animate(double seconds) override;

private:
    struct Cloud {
        Vec2 position;
        double scale;
        CloudMove state;
        int picture;
        int serial;  // later ones lie in front
        std::optional<double> clearedAt = {};
        // Of one that is drifting now.
        double speed = 0, movingUntil = 0;
    };
    // Still clouds are kept by square of the map, so that work near one place passes over all the others.
    using Square = std::pair<int, int>;

    void makeSeeAreaLimit();
    void addCloudArea(Box area);
    // False when no side needs one, or there are clouds enough.
    bool addOneLine(Size screen);
    void addCloud(Vec2 position, CloudMove state = CLOUND_TYPE_NONE_MOVE, std::optional<double> scale = {});
    void addMoveCloud(int count);
    int getCurrentMaxCloud() const;
    void cleanClouds();
    std::vector<Cloud*> cloudsNear(Rect area);
    Vec2 randomCloudPosition() const;
    void dropCleared(Rect area);
    std::vector<Vec2> wonStages() const;
    std::string storeKey() const;

    Ref<_user> player_;
    std::vector<Vec2> seePoints_;
    Box see_, clouded_;
    std::vector<Picture> pictures_;
    std::map<Square, std::vector<Cloud>> still_;
    std::vector<Cloud> drifting_;
    size_t stillCount_ = 0;
    int lastSerial_ = 0;
    double clock_ = 0;
};

}  // namespace tess
