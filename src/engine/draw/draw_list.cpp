/*
 * Turns pictures, fills and free quads into batches that the renderer can draw with one call each.
 * Everything passes through quad, which transforms the corners, drops what lies outside the
 * current clip and appends four vertices to the batch that batchFor picks. The tops of the clip
 * and stencil stacks are copied into each new batch, so pushes and pops affect only what is drawn
 * after them. A frame starts with begin, and each push needs its pop.
 */
#include "engine/draw/draw_list.h"

namespace tess {
namespace {

// How many draw calls a quad may be moved ahead of, if it overlaps none of them, to join its like.
constexpr size_t kLookBack = 12;
// What sixteen-bit indices can reach.
constexpr size_t kMostVertices = 65536;
constexpr int kStencilBits = 8;
// Choosing among textures makes each pixel dearer, so backdrops are drawn by themselves.
constexpr double kLargestMixedArea = 600 * 600;

// Never destroyed, as batches keep its address.
const Texture& whitePixel() {
    static const Texture& texture = *new Texture(Bitmap{1, 1, {255, 255, 255, 255}});
    return texture;
}

// With premultiplied colours, light is simply paint that covers nothing.
Colour vertexColour(const Paint& paint) {
    const uint8_t alpha = paint.colour.a;
    // The factor 255 leaves alpha itself unchanged while the other channels are scaled by it.
    const Colour colour = alpha == 255 ? paint.colour : paint.colour * Colour{alpha, alpha, alpha, 255};
    return paint.blend == Blend::Additive ? colour.withAlpha(0) : colour;
}

Rect around(Rect a, Rect b) {
    const double left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

// Where a length is cut into two borders and a middle; borders that do not fit shrink together.
std::array<double, 4> cuts(double start, double length, double first, double last) {
    // Borders of 20 and 20 in a length of 30 are scaled by 0.75 to 15 and 15, which leaves no
    // middle.
    const double squeeze = first + last > length ? std::max(length, 0.0) / (first + last) : 1;
    return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

}  // namespace

void DrawList::begin(Size screen) {
    screen_ = screen;
    used_ = 0;
    // The bottom entry of each stack is the whole screen and no stencil; back() relies on it being
    // there.
    clips_.assign(1, {0, 0, screen.width, screen.height});
    stencils_.assign(1, {});
    stencilSerial_ = 0;
}

void DrawList::picture(const Picture& picture, Rect where, const Paint& paint) {
    if (!picture) return;
    const Rect area = picture.area;
    // At its natural size a sliced picture looks the same as one quad, which saves eight.
    if (!picture.sliced() || where.size() == area.size()) return region(*picture.texture, area, where, paint);

    const Insets slice = picture.slice;
    const auto xs = cuts(where.x, where.width, slice.left, slice.right);
    const auto ys = cuts(where.y, where.height, slice.bottom, slice.top);
    const auto us = cuts(area.x, area.width, slice.left, slice.right);
    const auto vs = cuts(area.y, area.height, slice.top, slice.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Rows count upwards on the screen but downwards in the texture, so row 0, the bottom
            // one, takes the source between vs[2] and vs[3].
            const Rect source{us[column], vs[2 - row], us[column + 1] - us[column], vs[3 - row] - vs[2 - row]};
            if (!cell.empty()) region(*picture.texture, source, cell, paint);
        }
    }
}

// As y runs down in the texture, area.top() is the lower edge of the image and goes to the bottom
// corners.
void DrawList::region(const Texture& texture, Rect area, Rect where, const Paint& paint) {
    quad(texture,
         {{{where.x, where.y}, {where.right(), where.y}, {where.right(), where.top()}, {where.x, where.top()}}},
         {{{area.x, area.top()}, {area.right(), area.top()}, {area.right(), area.y}, {area.x, area.y}}}, paint);
}

void DrawList::fill(Rect where, const Paint& paint) {
    region(whitePixel(), {0, 0, 1, 1}, where, paint);
}

void DrawList::quad(const Texture& texture, const Corners& where, const Corners& pixels, const Paint& paint) {
    const Vec2 p[4] = {paint.transform(where[0]), paint.transform(where[1]), paint.transform(where[2]),
                       paint.transform(where[3])};
    const double left = std::min(std::min(p[0].x, p[1].x), std::min(p[2].x, p[3].x));
    const double right = std::max(std::max(p[0].x, p[1].x), std::max(p[2].x, p[3].x));
    const double bottom = std::min(std::min(p[0].y, p[1].y), std::min(p[2].y, p[3].y));
    const double top = std::max(std::max(p[0].y, p[1].y), std::max(p[2].y, p[3].y));
    // For a rotated quad this is the upright box around it, so culling and overlap tests may keep
    // too much but never too little.
    const Rect bounds{left, bottom, right - left, top - bottom};
    if (!bounds.overlaps(clips_.back())) return;

    Batch& batch = batchFor(texture, paint.shader, bounds);
    // Asked only after batchFor, which may just have added the texture. The batch reference holds
    // until the next call of batchFor, which can move the batches.
    const auto unit = static_cast<float>(batch.unitOf(texture));
    const Colour colour = vertexColour(paint);
    const double perX = 1.0 / texture.width(), perY = 1.0 / texture.height();
    for (int i = 0; i < 4; ++i) {
        batch.vertices.push_back({static_cast<float>(p[i].x), static_cast<float>(p[i].y),
                                  static_cast<float>(pixels[i].x * perX), static_cast<float>(pixels[i].y * perY),
                                  colour, unit});
    }
}

int DrawList::Batch::unitOf(const Texture& texture) const {
    int unit = 0;
    while (unit < textureCount && textures[unit] != &texture) ++unit;
    return unit;
}

bool DrawList::Batch::takes(const Texture& texture, bool mayMix) {
    if (unitOf(texture) < textureCount) {
        // A quad that may not mix cannot join a batch that already needs the mixing program.
        if (!mayMix && textureCount > 1) return false;
        // Once such a quad is in, the batch takes no further textures.
        mixes = mixes && mayMix;
        return true;
    }
    if (!mayMix || !mixes || textureCount == kTexturesPerCall) return false;
    textures[textureCount++] = &texture;
    return true;
}

// Searches backwards for a batch that the quad can join without changing what is seen, and opens a
// new one if there is none. An 800 by 400 quad (320000) may share a call with other textures, an
// 800 by 600 one (480000) may not.
DrawList::Batch& DrawList::batchFor(const Texture& texture, const Shader* shader, Rect bounds) {
    const Rect& clip = clips_.back();
    const Stencil& stencil = stencils_.back();
    const bool mayMix = !shader && !stencil.writing && bounds.width * bounds.height <= kLargestMixedArea;
    for (size_t i = used_; i > 0 && used_ - i < kLookBack; --i) {
        Batch& batch = batches_[i - 1];
        // Quads never move across a change of stencil, since the stencil buffer differs there.
        if (batch.stencil != stencil) break;
        // The call of takes comes last because it may add the texture to the batch.
        if (batch.shader == shader && batch.clip == clip && batch.vertices.size() < kMostVertices &&
            batch.takes(texture, mayMix)) {
            batch.bounds = around(batch.bounds, bounds);
            return batch;
        }
        // Joining an overlapped batch is fine, as the quad is drawn after its contents; passing it
        // to join an earlier one would put the quad beneath.
        if (batch.bounds.overlaps(bounds)) break;
    }
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.vertices.clear();
    // Moving the cleared vector out and back in keeps its memory from earlier frames.
    batch = {{&texture}, 1, mayMix, shader, clip, stencil, bounds, std::move(batch.vertices)};
    return batch;
}

void DrawList::pushClip(Rect screenRect) {
    // Intersecting with the outer clip means that a nested one can never show more.
    clips_.push_back(clips_.back().intersection(screenRect));
}

void DrawList::popClip() {
    clips_.pop_back();
}

void DrawList::beginStencil(double alphaThreshold, bool inverted) {
    const Stencil& outer = stencils_.back();
    // A first stencil has depth 1 and wants bit 1; an inverted one inside it has depth 2 and still
    // wants 1, so the second bit must be clear. The cap keeps the bit within the byte.
    const int bit = std::min<int>(outer.depth, kStencilBits - 1);
    stencils_.push_back({.depth = static_cast<uint8_t>(bit + 1),
                         .wanted = static_cast<uint8_t>(outer.wanted | (inverted ? 0 : 1 << bit)),
                         .writing = true,
                         .threshold = static_cast<float>(alphaThreshold),
                         .serial = ++stencilSerial_});
    // Even a stencil that draws nothing must wipe its bit.
    batchFor(whitePixel(), nullptr, {});
}

void DrawList::useStencil() {
    // The changed flag makes the stencils differ, so the next quad cannot join a batch that writes
    // the mask.
    stencils_.back().writing = false;
}

void DrawList::endStencil() {
    stencils_.pop_back();
}

size_t DrawList::quadCount() const {
    size_t vertices = 0;
    // Batches past used_ still hold vertices of earlier frames.
    for (const Batch& batch : std::span(batches_).first(used_)) vertices += batch.vertices.size();
    return vertices / 4;
}

}  // namespace tess
