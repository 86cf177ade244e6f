#pragma once

#include <array>
#include <vector>

#include "base/colour.h"
#include "engine/draw/texture.h"
#include "engine/draw/transform.h"

namespace tess {

class Shader;

enum class Blend : uint8_t { Normal, Additive };

// How to put something on the screen: where, in what tint and opacity, with which program.
struct Paint {
    Transform transform;
    Colour colour;
    const Shader* shader = nullptr;
    Blend blend = Blend::Normal;
};

// One frame's quads in design units, culled and gathered into as few draw calls as their order allows.
// Small quads without a shader of their own share a call even across textures.
// It points at textures and shaders without owning them, so it is good until the next tick.
class DrawList {
public:
    // Corners in the order bottom left, bottom right, top right, top left.
    using Corners = std::array<Vec2, 4>;

    // The most that one draw call reads from, which every device can.
    static constexpr int kTexturesPerCall = 8;

    // Starts a frame of this visible size.
    void begin(Size screen);

    // A picture over a rectangle, nine-sliced if it has borders.
    void picture(const Picture& picture, Rect where, const Paint& paint);
    // A part of a texture (pixels, y from its top) over a rectangle.
    void region(const Texture& texture, Rect area, Rect where, const Paint& paint);
    // Any four corners, with the texture pixel (y from its top) at each.
    void quad(const Texture& texture, const Corners& where, const Corners& pixels, const Paint& paint);
    // A rectangle in the paint's colour.
    void fill(Rect where, const Paint& paint);

    // Until the matching pop, only what lies in the rectangle (in screen coordinates) shows.
    void pushClip(Rect screenRect);
    void popClip();
    // The part of the screen that can still show anything.
    Rect clip() const { return clips_.back(); }

    // What is drawn between beginStencil and useStencil is not seen but marks the pixels where its alpha
    // passes the threshold; until endStencil only those pixels (or only the others) show. Stencils nest.
    void beginStencil(double alphaThreshold, bool inverted);
    void useStencil();
    void endStencil();

    size_t drawCalls() const { return used_; }
    size_t quadCount() const;

private:
    friend class Renderer;

    struct Vertex {
        float x, y, u, v;
        Colour colour;
        float unit;  // which of its batch's textures
    };
    struct Stencil {
        uint8_t depth = 0;   // stencils in force; each has one bit of the buffer
        uint8_t wanted = 0;  // the bits that a pixel must have
        bool writing = false;
        float threshold = 0;
        int serial = 0;  // tells one stencil from the next at the same depth

        friend bool operator==(const Stencil&, const Stencil&) = default;
    };
    struct Batch {
        std::array<const Texture*, kTexturesPerCall> textures;
        int textureCount;
        bool mixes;  // may take further textures
        const Shader* shader;
        Rect clip;
        Stencil stencil;
        Rect bounds;
        std::vector<Vertex> vertices;

        // `textureCount` for one that it lacks.
        int unitOf(const Texture& texture) const;
        // Whether it has the texture, or has now found room for it.
        bool takes(const Texture& texture, bool mayMix);
    };

    Batch& batchFor(const Texture& texture, const Shader* shader, Rect bounds);

    Size screen_;
    std::vector<Batch> batches_;  // kept between frames for their memory; the first used_ are this frame's
    size_t used_ = 0;
    std::vector<Rect> clips_{Rect{}};
    std::vector<Stencil> stencils_{Stencil{}};
    int stencilSerial_ = 0;
};

}  // namespace tess
