#pragma once

#include "engine/scene/node.h"

namespace tess {

// The monsters and heroes that appear over the intro while some of its lines are told.
class IntroShows : public Owner {
public:
    explicit IntroShows(Node& screen) : screen_(screen) {}

    // Most lines have none.
    void startFor(int line);

private:
    void showMonsters();
    void showWanderers();
    void showLightAndShadow();
    // The place is in fractions of the design size.
    Node& addPortrait(int picture, Vec2 place, int opacity);

    Node& screen_;
};

}  // namespace tess
