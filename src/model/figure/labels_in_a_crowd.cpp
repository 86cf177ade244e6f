#include "model/figure/labels_in_a_crowd.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/constants/screen.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/figure/speech_bubble.h"

namespace tess {
namespace {

// Screen units between the labels of two figures, above and beside each other (side by side, two names would read
// as one), and between a label and the side of the screen.
constexpr double kGap = 4, kSpace = 12, kEdge = 8;
// Of a screen pixel to the figure's own unit.
constexpr double kFlattest = 1e-3;
// Of the way left to go, each frame; a lift this close to its goal takes it.
constexpr double kEasing = 0.35, kSnap = 0.5;

struct Tags {
    FigureRig* rig = nullptr;
    Vec2 feet;
    Rect natural;              // on the screen, where they would be unmoved
    Vec2 unitsPerPixel{1, 1};  // the rig's own, for each axis of the screen
};

// Those that would reach onto the screen slide sideways to lie wholly on it, also those of a figure that is still
// walking on; those that would lie wholly beside it stay out of sight.
double slideOnScreen(const Tags& tags) {
    if (tags.natural.right() <= 0 || tags.natural.x >= VisibleSize.width) return 0;
    return std::max(0.0, kEdge - tags.natural.x) - std::max(0.0, tags.natural.right() - (VisibleSize.width - kEdge));
}

// They rise by degrees, but take their place along the screen at once, or they would show cut on their way in.
void easeTo(Node& labels, Vec2 goal) {
    const auto step = [](double now, double wanted) {
        return std::abs(wanted - now) < kSnap ? wanted : now + kEasing * (wanted - now);
    };
    labels.setPosition(goal.x, step(labels.y(), goal.y));
}

std::optional<Rect> unite(std::optional<Rect> a, const Node* node) {
    if (!node || !node->showing() || node->opacity() == 0) return a;
    const Rect b = node->worldBounds();
    if (b.empty()) return a;
    return a ? a->united(b) : b;
}

std::optional<Tags> tagsOf(const _character& figure) {
    FigureRig* rig = figure.root.get();
    if (!rig || !rig->labels || !rig->showing()) return std::nullopt;
    std::optional<Rect> shown;
    for (const auto& label : rig->labels->children())
        if (label != rig->nameLabel || !rig->nameLabel->text().empty()) shown = unite(shown, label.get());
    if (!shown) return std::nullopt;
    const Transform toScreen = rig->worldTransform();
    const Vec2 origin = toScreen(Vec2{0, 0});
    const double across = toScreen(Vec2{1, 0}).x - origin.x, up = toScreen(Vec2{0, 1}).y - origin.y;
    // A figure squashed nearly flat, as it shrinks away, would need its labels lifted without end.
    if (std::abs(across) < kFlattest || up < kFlattest) return std::nullopt;
    Rect natural = *shown;
    natural.x -= rig->labels->x() * across;
    natural.y -= rig->labels->y() * up;
    return Tags{rig, origin, natural, {1 / across, 1 / up}};
}

}  // namespace

std::vector<double> liftsClearOf(const std::vector<Rect>& frontFirst, double gap, const std::vector<Rect>& fixed) {
    std::vector<double> lifts;
    std::vector<Rect> placed = fixed;
    for (Rect place : frontFirst) {
        const double from = place.y;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : placed) {
                // Each move is upwards, or none: a label beyond measure, far off or endless, stops nothing.
                const double above = other.top() + gap;
                if (!other.overlaps(place) || !std::isfinite(above) || above <= place.y) continue;
                place.y = above;
                moved = true;
            }
        }
        lifts.push_back(place.y - from);
        placed.push_back(place);
    }
    return lifts;
}

void spreadLabels(const Figures& figures, const std::vector<Rect>& keepClearOf) {
    std::vector<Tags> all;
    for (const auto& figure : figures) {
        if (auto tags = tagsOf(*figure)) {
            all.push_back(*tags);
        } else if (figure->root && figure->root->labels) {
            figure->root->labels->setPosition(0, 0);
        }
    }
    // Lower on the screen is nearer.
    std::ranges::sort(all, [](const Tags& a, const Tags& b) {
        return a.feet.y != b.feet.y ? a.feet.y < b.feet.y : a.feet.x < b.feet.x;
    });
    std::vector<Rect> rects;
    std::vector<double> slides;
    for (const Tags& tags : all) {
        slides.push_back(slideOnScreen(tags));
        rects.push_back(tags.natural);
        rects.back().x += slides.back() - kSpace / 2;
        rects.back().width += kSpace;
    }
    const std::vector<double> lifts = liftsClearOf(rects, kGap, keepClearOf);
    // A bubble lifted off the top slides back down, which stretches what it measures and calls for a greater lift the
    // next time: no label needs to rise more than a screen.
    for (size_t i = 0; i < all.size(); ++i) {
        const double lift = std::min(lifts[i], VisibleSize.height);
        easeTo(*all[i].rig->labels, {slides[i] * all[i].unitsPerPixel.x, lift * all[i].unitsPerPixel.y});
    }
}

}  // namespace tess
