/*
 * Keeps the labels of a crowd apart by raising those of the figures further back. Each call
 * measures the labels as if none were raised, orders them front to back, works out the lifts and
 * moves each label node part of the way. The node's own y is the lift in force, so nothing else
 * has to be remembered between calls.
 */
#include "screens/town/street_labels.h"

#include <algorithm>
#include <optional>

#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/figure/speech_bubble.h"

namespace tess {
namespace {

// Screen units between the labels of two figures.
constexpr double kGap = 4;
// Of the way left to go, each frame; a lift this close to its goal takes it.
constexpr double kEasing = 0.35, kSnap = 0.5;

struct Tags {
    FigureRig* rig = nullptr;
    Vec2 feet;
    Rect natural;  // on the screen, without any lift
    double unitsPerPixel = 1;
};

// Hidden, transparent or empty nodes add nothing, so the result stays empty until something
// visible turns up.
std::optional<Rect> unite(std::optional<Rect> a, const Node* node) {
    if (!node || !node->showing() || node->opacity() == 0) return a;
    const Rect b = node->worldBounds();
    if (b.empty()) return a;
    if (!a) return b;
    const double left = std::min(a->x, b.x), bottom = std::min(a->y, b.y);
    return Rect{left, bottom, std::max(a->right(), b.right()) - left, std::max(a->top(), b.top()) - bottom};
}

std::optional<Tags> tagsOf(const _character& figure) {
    FigureRig* rig = figure.root.get();
    if (!rig || !rig->labels || !rig->showing()) return std::nullopt;
    std::optional<Rect> shown;
    for (const auto& label : rig->labels->children())
        if (label != rig->nameLabel || !rig->nameLabel->text().empty()) shown = unite(shown, label.get());
    if (!shown) return std::nullopt;
    const Transform toScreen = rig->worldTransform();
    const double pixelsPerUnit = toScreen(Vec2{0, 1}).y - toScreen(Vec2{0, 0}).y;
    // A rig scaled to nothing or upside down gives no usable scale, and zero would break the
    // division below.
    if (pixelsPerUnit <= 0) return std::nullopt;
    Rect natural = *shown;
    // At 2 pixels a unit, labels raised by 10 and measured at 320 belong at 300. Otherwise the
    // present lift would count as part of the natural place and upset the next goal.
    natural.y -= rig->labels->y() * pixelsPerUnit;
    return Tags{rig, rig->toWorld({0, 0}), natural, 1 / pixelsPerUnit};
}

}  // namespace

std::vector<double> liftsClearOf(const std::vector<Rect>& frontFirst, double gap) {
    std::vector<double> lifts;
    std::vector<Rect> placed;
    for (Rect place : frontFirst) {
        const double from = place.y;
        // Rising clear of one may run into another, so it repeats until a pass finds no overlap.
        // With heights of 20, a gap of 4 and bottoms at 0, 10 and 5, the second goes to 24 and the
        // third to 24, then 48: lifts 0, 14 and 43. The gap should be positive, so that each move
        // really gets clear.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : placed) {
                if (!other.overlaps(place)) continue;
                place.y = other.top() + gap;
                moved = true;
            }
        }
        lifts.push_back(place.y - from);
        placed.push_back(place);
    }
    return lifts;
}

void spreadStreetLabels(const Figures& figures) {
    std::vector<Tags> all;
    for (const auto& figure : figures) {
        if (auto tags = tagsOf(*figure)) {
            all.push_back(*tags);
        } else if (figure->root && figure->root->labels) {
            figure->root->labels->setY(0);
        }
    }
    // Lower on the screen is nearer.
    std::ranges::sort(all, [](const Tags& a, const Tags& b) {
        // Ties are settled by x, or two figures level with each other could swap places between
        // frames.
        return a.feet.y != b.feet.y ? a.feet.y < b.feet.y : a.feet.x < b.feet.x;
    });
    std::vector<Rect> rects;
    for (const Tags& tags : all) rects.push_back(tags.natural);
    const std::vector<double> lifts = liftsClearOf(rects, kGap);
    for (size_t i = 0; i < all.size(); ++i) {
        Node& labels = *all[i].rig->labels;
        const double goal = lifts[i] * all[i].unitsPerPixel, left = goal - labels.y();
        // Toward a goal of 20 from 0 it goes to 7, then 11.55, and so on until less than 0.5 is
        // left.
        labels.setY(std::abs(left) < kSnap ? goal : labels.y() + kEasing * left);
    }
}

}  // namespace tess
