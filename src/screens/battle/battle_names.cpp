// Names over the heads of a crowd.
#include <vector>

#include "data/constants/screen.h"
#include "engine/ui/text.h"
#include "model/combat/cast_banner.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "screens/battle/battle_layer.h"

namespace tess {
namespace {

// Between two names, in screen pixels: side by side they would read as one.
constexpr double kNameGap = 2, kNameSpace = 12;
constexpr double kScreenMargin = 8;
// A name climbs over at most so many others; beyond that a crowd is a blur whatever we do.
constexpr int kMostClimbs = 4;

// Moves a label by a distance of the screen, whatever the scale and facing of the figure.
void shiftOnScreen(Node& label, Vec2 by) {
    const Node& holder = *label.parent();
    const Vec2 at = holder.toWorld(label.position());
    label.setPosition(holder.toLocal(at + by));
}

// A figure that stands on the screen has the whole of its name there.
void keepOnScreen(Text& label) {
    const double foot = label.parent()->toWorld({}).x;
    if (foot < 0 || foot > VisibleSize.width) return;
    const Rect shown = label.worldBounds();
    const double overLeft = kScreenMargin - shown.x, overRight = shown.right() - (VisibleSize.width - kScreenMargin);
    if (overLeft > 0)
        shiftOnScreen(label, {overLeft, 0});
    else if (overRight > 0)
        shiftOnScreen(label, {-overRight, 0});
}

}  // namespace

void BattleLayer::spreadNames() {
    std::vector<Rect> placed = CastBanner::shownLetterings();
    for (const Figures* team : {&team1, &team2, &team3, &team4}) {
        for (const auto& figure : *team) {
            if (!figure->root || !figure->root->nameLabel) continue;
            Text& label = *figure->root->nameLabel;
            label.setPosition(0, figure->getNameLableHeight());
            if (!label.showing() || label.text().empty()) continue;
            keepOnScreen(label);
            Rect own = label.worldBounds();
            own.x -= kNameSpace / 2;
            own.width += kNameSpace;
            for (int climbs = 0; climbs < kMostClimbs; ++climbs) {
                const auto below =
                    std::ranges::find_if(placed, [&own](const Rect& taken) { return own.overlaps(taken); });
                if (below == placed.end()) break;
                const double rise = below->top() + kNameGap - own.y;
                shiftOnScreen(label, {0, rise});
                own.y += rise;
            }
            placed.push_back(own);
        }
    }
}

}  // namespace tess
