#pragma once

#include "engine/scene/node.h"
#include "model/figure/host_layer.h"

namespace tess {

// The monsters and heroes that appear over the intro while some of its lines are told.
class IntroShows : public Owner, public CharacterHostLayer {
public:
    explicit IntroShows(Node& screen) : screen_(screen) {}

    // Most lines have none.
    void startFor(int line);
    Node* getCharacterLayer() override { return &screen_; }

private:
    void showMonsters();
    void showWanderers();
    void showLightAndShadow();
    // Places are in fractions of the design size. A monster comes into view after a wait, grows or shrinks, and fades.
    _character& addMonster(int soldierId, Vec2 place, double wait, double scale, double seconds);
    Node& addPortrait(int picture, Vec2 place, int opacity);

    Node& screen_;
    Figures monsters_;
};

}  // namespace tess
