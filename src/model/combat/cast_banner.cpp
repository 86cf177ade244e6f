/*
 * Shows a skill's name above its caster and, on each animation step, shifts it into view and lifts
 * it clear of banners made earlier. A shared list, filled by the constructor and emptied by the
 * destructor, holds the banners in order of creation. The sideways shift comes first, because it
 * affects which banners overlap.
 */
#include "model/combat/cast_banner.h"

#include <algorithm>
#include <vector>

#include "data/constants/screen.h"
#include "engine/layout/layout.h"
#include "model/combat/skill.h"

namespace tess {
namespace {

constexpr double kEdgeMargin = 8;

std::vector<const CastBanner*> allBanners;  // the earliest first

}  // namespace

CastBanner::CastBanner(const skill& cast) : layout_(addChild(loadLayout("PlayScene/Node_SkillShow.csb"))) {
    cast.setSkillShowNode(layout_);
    layout_.setCascadeOpacity(true);
    setCascadeOpacity(true);
    setAnimated(true);
    allBanners.push_back(this);
}

CastBanner::~CastBanner() {
    std::erase(allBanners, this);
}

std::vector<Rect> CastBanner::shownLetterings() {
    std::vector<Rect> shown;
    for (const CastBanner* banner : allBanners) {
        if (banner->showing()) shown.push_back(banner->lettering());
    }
    return shown;
}

void CastBanner::animate(double /*seconds*/) {
    keepOnScreen();
    climbOverEarlier();
}

void CastBanner::keepOnScreen() {
    // The last step's sideways shift is undone first, so that the middle is measured without it;
    // height gained by climbing stays.
    setX(0);
    const double middle = toWorld({}).x;
    if (middle < 0 || middle > VisibleSize.width) return;  // so is the caster
    // Lettering 200 wide has a reach of 108, so a middle at 50 moves right by 58.
    const double reach = lettering().width / 2 + kEdgeMargin;
    moveOnScreen({std::max(reach, std::min(middle, VisibleSize.width - reach)) - middle, 0});
}

void CastBanner::climbOverEarlier() {
    for (const CastBanner* earlier : allBanners) {
        if (earlier == this) return;
        // Measured afresh for each earlier banner, since the last climb may have moved this one.
        const Rect own = lettering(), taken = earlier->lettering();
        if (earlier->showing() && own.overlaps(taken)) moveOnScreen({0, taken.top() - own.y});
    }
}

void CastBanner::moveOnScreen(Vec2 by) {
    setPosition(parent()->toLocal(toWorld({}) + by));
}

Rect CastBanner::lettering() const {
    return layout_.children().front()->worldBounds();
}

}  // namespace tess
