#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tess {

class skill;

// The name of a skill over its caster's head. It keeps within the screen, and above the earlier banners that it meets.
class CastBanner : public Node {
public:
    explicit CastBanner(const skill& cast);
    ~CastBanner() override;

    // Where the banners that show now are written, on the screen.
    static std::vector<Rect> shownLetterings();

private:
    void animate(double seconds) override;

    void keepOnScreen();
    void climbOverEarlier();
    void moveOnScreen(Vec2 by);
    Rect lettering() const;

    Node& layout_;
};

}  // namespace tess
