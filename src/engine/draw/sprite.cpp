/*
 * Turns nodes into entries of a draw list: pictures, partly shown pictures, colour fills,
 * stencilled children and layers that shift against their parent. A node's own shape is added in
 * draw(), while drawContents is overridden where the children need handling too. Sprites add their
 * blending and mirroring through styled() at the moment of drawing, so neither reaches the
 * children.
 */
#include "engine/draw/sprite.h"

namespace tess {

// --- Sprite ---

Sprite::Sprite(Picture picture) : Sprite() {
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    setSize(picture_.size());
}

void Sprite::setFlipped(bool x, bool y) {
    flippedX_ = x;
    flippedY_ = y;
}

Paint Sprite::styled(Paint paint) const {
    paint.blend = blend_;
    // The mirror stands on the right, so it acts first, in the sprite's own coordinates. At width
    // 100, x = 30 becomes -30 + 100 = 70, which keeps the picture inside its rectangle.
    if (flippedX_) paint.transform = paint.transform * Transform{-1, 0, 0, 1, width(), 0};
    if (flippedY_) paint.transform = paint.transform * Transform{1, 0, 0, -1, 0, height()};
    return paint;
}

void Sprite::draw(DrawList& list, const Paint& paint) {
    list.picture(picture_, {0, 0, width(), height()}, styled(paint));
}

// --- FillSprite ---

namespace {

// Draws the part of a picture whose corners are given in fractions of its size.
void drawPart(DrawList& list, const Picture& picture, Size size, const DrawList::Corners& part, const Paint& paint) {
    DrawList::Corners where, pixels;
    for (size_t i = 0; i < part.size(); ++i) {
        where[i] = size.at(part[i]);
        // Fractions count upwards, but a picture's area counts down from the texture's top, so y =
        // 0 must pick the bottom row.
        pixels[i] = picture.area.origin() + picture.size().at({part[i].x, 1 - part[i].y});
    }
    list.quad(*picture.texture, where, pixels, paint);
}

}  // namespace

void FillSprite::setPercent(double percent) {
    // Written as a test for more than zero so that NaN ends up as 0 too.
    percent_ = percent > 0 ? std::min(percent, 100.0) : 0;
}

void FillSprite::draw(DrawList& list, const Paint& paint) {
    if (!picture() || percent_ == 0) return;
    const double share = percent_ / 100;
    Rect part{0, 0, 1, 1};
    switch (direction_) {
        case Direction::Rightward: part = {0, 0, share, 1}; break;
        // At 25 percent this is the strip from x = 0.75 to 1, so the right edge stays put.
        case Direction::Leftward: part = {1 - share, 0, share, 1}; break;
        case Direction::Upward: part = {0, 0, 1, share}; break;
        case Direction::Downward: part = {0, 1 - share, 1, share}; break;
        case Direction::Clockwise:
        case Direction::Anticlockwise: return drawSector(list, styled(paint));
    }
    drawPart(list, picture(), size(),
             {{{part.x, part.y}, {part.right(), part.y}, {part.right(), part.top()}, {part.x, part.top()}}},
             styled(paint));
}

void FillSprite::drawSector(DrawList& list, const Paint& paint) const {
    constexpr Vec2 kCentre{0.5, 0.5};
    const double sweep = percent_ * 3.6, side = direction_ == Direction::Clockwise ? 1 : -1;
    const auto onEdge = [&](double degrees) {
        // Angles past the sweep fall back onto its end. At 30 percent the sweep is 108 degrees, so
        // the second quarter gets corners at 90, 108 and 108, and its quad shrinks to a triangle.
        const double angle = toRadians(std::min(degrees, sweep));
        const Vec2 ray{side * std::sin(angle), std::cos(angle)};
        // Dividing by the larger component carries the ray to the edge of the unit square: at 45
        // degrees it ends in the corner (1, 1).
        return kCentre + ray * (0.5 / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    for (double quarter = 0; quarter < sweep; quarter += 90) {
        drawPart(list, picture(), size(), {{kCentre, onEdge(quarter), onEdge(quarter + 45), onEdge(quarter + 90)}},
                 paint);
    }
}

// --- ColourLayer ---

ColourLayer::ColourLayer(Colour colour) : ColourLayer(colour, {}) {
    fillScreen();
}

ColourLayer::ColourLayer(Colour colour, Size size) {
    setColour(colour);
    setOpacity(colour.a);
    setSize(size);
}

void ColourLayer::draw(DrawList& list, const Paint& paint) {
    list.fill({0, 0, width(), height()}, paint);
}

// --- StencilClip ---

StencilClip::StencilClip(const Ref<Node>& stencil, bool inverted) : inverted_(inverted) {
    // The name is the only link to the stencil: stencil() looks it up among the children.
    addChild(stencil).setName(std::string(kStencilName));
}

void StencilClip::drawContents(DrawList& list, const Paint& own, const Paint& forChildren) {
    Node* mask = stencil();
    if (!mask) return Node::drawContents(list, own, forChildren);

    // A plain shape also bounds what can show, which spares the work for one that is off the screen.
    const bool bounded = !inverted_ && mask->children().empty() && !mask->bounds().empty();
    // An inverted stencil shows what lies outside the mask, so its bounds limit nothing.
    if (bounded) list.pushClip(own.transform.bounds(mask->bounds()));
    if (!list.clip().empty()) {
        list.beginStencil(alphaThreshold_, inverted_);
        // Painted white, so that this node's own tint or opacity does not shift the mask's alpha
        // against the threshold.
        mask->drawTree(list, {own.transform, kWhite});
        list.useStencil();
        for (const auto& shown : children()) {
            if (shown.get() != mask) shown->drawTree(list, forChildren);
        }
        list.endStencil();
    }
    if (bounded) list.popClip();
}

// --- Parallax ---

void Parallax::addLayer(const Ref<Node>& layer, int zOrder, Vec2 ratio, Vec2 offset) {
    // Adding a layer again replaces its old entry; two entries would both set its position.
    std::erase_if(layers_, [&](const Layer& old) { return !old.node || old.node == layer.get(); });
    addChild(layer, zOrder);
    layers_.push_back({layer, ratio, offset});
    placeLayers();
    setAnimated(true);
}

void Parallax::placeLayers() {
    Vec2 moved;
    for (const Node* node = this; node; node = node->parent()) moved += node->position();
    for (const Layer& layer : layers_) {
        if (!layer.node || layer.node->parent() != this) continue;
        // The layer already travels with its parents, so only the difference is added. At ratio
        // 0.5 and 200 moved, it is set back by 100 and so travels 100.
        layer.node->setPosition(layer.offset + Vec2{moved.x * (layer.ratio.x - 1), moved.y * (layer.ratio.y - 1)});
    }
}

void Parallax::drawContents(DrawList& list, const Paint& own, const Paint& forChildren) {
    // Something above may have moved since the last animate().
    placeLayers();
    Node::drawContents(list, own, forChildren);
}

}  // namespace tess
