#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bake/pictures/paint.h"
#include "bake/pictures/shapes.h"

namespace tess::bake {

// Writes plain SVG in the game's manner, keeping the gradients, clips and filters that it needs on the side.
class SvgWriter {
public:
    void open(std::string_view element, const Parameters& attributes = {});
    void close(std::string_view element);
    void text(std::string_view text);
    void path(const Shape& shape, Parameters attributes);

    // The shape in one colour, with a highlight along its upper left and a shade along its lower right.
    void shaded(const Shape& shape, const Paint& paint, double depth);
    // Opens a <g> that shows only what lies inside the shape.
    void openClip(const Shape& shape, double dx = 0, double dy = 0);

    // Values for fill or stroke, and for filter.
    std::string reference(const Paint& paint);
    std::string blurFilter(double radius);
    std::string shadowFilter(double dx, double dy, double radius, Tint tint, int strength);

    std::string finish() const { return "<defs>" + definitions_ + "</defs>" + body_; }

private:
    std::string newId() { return "_" + std::to_string(++ids_); }
    std::string filter(std::string_view primitives);

    std::string definitions_, body_;
    std::map<std::string, std::string> gradients_;
    int ids_ = 0;
};

}  // namespace tess::bake
