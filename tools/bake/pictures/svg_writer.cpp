/*
 * Builds SVG text in two strings: the body in drawing order, and the definitions that it refers to
 * by id. Methods that need a gradient, clip or filter add it to the definitions and give back or
 * write a "url(#id)", with ids from one counter. finish() puts the definitions in front of the
 * body. Elements are not tracked, so the caller must match each open() and openClip() with a
 * close().
 */
#include "bake/pictures/svg_writer.h"

#include <fmt/format.h>

#include <algorithm>

namespace tess::bake {

namespace {

constexpr double kShadeShare = 0.24, kHighlightShare = 0.34;
// The shade grows with the shape up to a limit: a thickness of 40 gives 6.8, and from about 94
// upwards it stays at 16.
constexpr double kShadePerThickness = 0.17, kDeepestShade = 16;

}  // namespace

void SvgWriter::open(std::string_view element, const Parameters& attributes) {
    body_.append("<").append(element);
    for (const auto& [name, value] : attributes) {
        body_ += ' ' + name + "=\"";
        text(value);
        body_ += '"';
    }
    body_ += '>';
}

void SvgWriter::close(std::string_view element) {
    body_.append("</").append(element).append(">");
}

// Also escapes the double quote, because open() uses this for attribute values. "<" becomes
// "&#60;". An entity already in the text is escaped again and shows as written.
void SvgWriter::text(std::string_view text) {
    for (const char c : text) {
        if (c == '<' || c == '&' || c == '"') {
            body_ += fmt::format("&#{};", static_cast<int>(c));
        } else {
            body_ += c;
        }
    }
}

void SvgWriter::path(const Shape& shape, Parameters attributes) {
    attributes["d"] = shape.path;
    open("path", attributes);
    close("path");
}

void SvgWriter::shaded(const Shape& shape, const Paint& paint, double depth) {
    const double reach = std::min(shape.thickness * kShadePerThickness, kDeepestShade) * depth;
    // Without thickness or depth there is no room for a rim, so the shape is drawn flat.
    if (reach <= 0) return path(shape, {{"fill", reference(paint)}});

    path(shape, {{"fill", reference(paint.darker(kShadeShare))}});
    openClip(shape);
    // The second clip is the shape moved up and left, inside the first. What it cuts off along the
    // lower right keeps the dark fill from above.
    openClip(shape, -reach * 0.7, -reach);
    path(shape, {{"fill", reference(paint.lighter(kHighlightShare))}});
    // The plain colour is moved down and right, which leaves the light fill showing along the
    // upper left. With a reach of 6.8 it moves by 3.74 and 5.44.
    path(shape, {{"fill", reference(paint)},
                 {"transform", fmt::format("translate({:.2f} {:.2f})", reach * 0.55, reach * 0.8)}});
    close("g");
    close("g");
}

void SvgWriter::openClip(const Shape& shape, double dx, double dy) {
    const std::string id = newId();
    definitions_ +=
        fmt::format(R"svg(<clipPath id="{}"><path transform="translate({:.2f} {:.2f})" d="{}"/></clipPath>)svg", id, dx,
                    dy, shape.path);
    open("g", {{"clip-path", "url(#" + id + ")"}});
}

std::string SvgWriter::reference(const Paint& paint) {
    if (!paint.direction) return paint.stops.front().tint.css();
    // The definition with an empty id is the key, so equal gradients share one entry. A new entry
    // is empty until it is given its id on the next line.
    std::string& id = gradients_[paint.gradientElement("")];
    if (id.empty()) definitions_ += paint.gradientElement(id = newId());
    return "url(#" + id + ")";
}

std::string SvgWriter::filter(std::string_view primitives) {
    const std::string id = newId();
    // The region reaches two box sizes beyond the element on each side. SVG's default margin of a
    // tenth would cut off wide blurs and shadows.
    definitions_ += fmt::format(R"(<filter id="{}" x="-2" y="-2" width="5" height="5">{}</filter>)", id, primitives);
    return "url(#" + id + ")";
}

std::string SvgWriter::blurFilter(double radius) {
    return filter(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius));
}

std::string SvgWriter::shadowFilter(double dx, double dy, double radius, Tint tint, int strength) {
    // The matrix swaps the blurred colours for the tint and multiplies their alpha by tint.a *
    // strength. The first merge node has no input named, so it takes the shadow, and the drawing
    // itself goes on top.
    return filter(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/><feOffset dx="{}" dy="{}"/>)"
                              R"(<feColorMatrix values="0 0 0 0 {:.3f} 0 0 0 0 {:.3f} 0 0 0 0 {:.3f} 0 0 0 {:.3f} 0"/>)"
                              R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)",
                              radius, dx, dy, tint.r, tint.g, tint.b, tint.a * strength));
}

}  // namespace tess::bake
