#pragma once

#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"

namespace tess {

// A picture, anchored at its centre. It takes the size of each picture that it is given; at another size
// the picture is stretched, or nine-sliced if it has borders.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5, 0.5}); }
    // A sheet frame or a file.
    explicit Sprite(std::string_view name) : Sprite(pictures().get(name)) {}
    explicit Sprite(Picture picture);

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    void setPicture(std::string_view name) { setPicture(pictures().get(name)); }
    // Overrides the borders that came with the picture.
    void setSlice(Insets slice) { picture_.slice = slice; }
    // Mirrors the picture within its rectangle, leaving the children alone.
    void setFlipped(bool x, bool y = false);
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Ref<Node> cloneSelf() const override { return make<Sprite>(*this); }
    // The paint with this sprite's blending and mirroring.
    Paint styled(Paint paint) const;

private:
    Picture picture_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false, flippedY_ = false;
};

// A sprite of which only a percentage shows.
class FillSprite : public Sprite {
public:
    // The way in which the part that shows grows; the turning ones start at twelve o'clock.
    enum class Direction { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

    using Sprite::Sprite;
    void setDirection(Direction direction) { direction_ = direction; }
    // 0 (as it starts) to 100.
    double percent() const { return percent_; }
    void setPercent(double percent);

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Ref<Node> cloneSelf() const override { return make<FillSprite>(*this); }

private:
    void drawSector(DrawList& list, const Paint& paint) const;

    Direction direction_ = Direction::Rightward;
    double percent_ = 0;
};

// A rectangle of one colour; the colour's alpha becomes its opacity. Without a size it fills the screen.
class ColourLayer : public Node {
public:
    explicit ColourLayer(Colour colour = kBlack);
    ColourLayer(Colour colour, Size size);

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Ref<Node> cloneSelf() const override { return make<ColourLayer>(*this); }
};

// Shows its children only where its stencil is opaque or, inverted, only where it is not.
class StencilClip : public Node {
public:
    StencilClip() = default;
    // The stencil is any tree of nodes, placed in this node's coordinates and never seen itself.
    explicit StencilClip(const Ref<Node>& stencil, bool inverted = false);

    Node* stencil() const { return child(kStencilName); }
    // How opaque a pixel of the stencil must be to count, 0 to 1.
    void setAlphaThreshold(double threshold) { alphaThreshold_ = threshold; }

protected:
    void drawContents(DrawList& list, const Paint& own, const Paint& forChildren) override;
    Ref<Node> cloneSelf() const override { return make<StencilClip>(*this); }

private:
    static constexpr std::string_view kStencilName = "(stencil)";
    double alphaThreshold_ = 0.5;
    bool inverted_ = false;
};

// Layers that move at their own rates as this node, or anything above it, moves.
class Parallax : public Node {
public:
    // With this node at the screen's origin the layer lies at `offset`; it then moves `ratio` times as far.
    void addLayer(const Ref<Node>& layer, int zOrder, Vec2 ratio, Vec2 offset);

protected:
    void animate(double) override { placeLayers(); }
    void drawContents(DrawList& list, const Paint& own, const Paint& forChildren) override;

private:
    struct Layer {
        Weak<Node> node;
        Vec2 ratio, offset;
    };
    void placeLayers();

    std::vector<Layer> layers_;
};

}  // namespace tess
