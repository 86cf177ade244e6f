/*
 * Draws a string of SVG elements into a Bitmap. The elements are wrapped in an <svg> root that
 * carries the view's box and the default styling, parsed by librsvg and rendered onto a cairo
 * surface of the wanted pixel size. The surface is then copied out pixel by pixel, with cairo's
 * premultiplied alpha undone. A size out of range and an error from librsvg both leave as
 * std::runtime_error.
 */
#include "bake/pictures/raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

namespace tess::bake {

namespace {

constexpr int kLargestSide = 8192;

// Takes over the error: the message is copied before g_clear_error frees it. A null error gets a
// general message.
[[noreturn]] void failWith(GError* error) {
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Bitmap withStraightAlpha(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                            y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < bitmap.width(); ++x) {
            Colour pixel = Colour::hex(row[x], row[x] >> 24);
            if (pixel.a != 0 && pixel.a != 255) {
                // Cairo stores each channel already multiplied by alpha, so it is divided out
                // again, with half of alpha added to round. A channel of 64 at alpha 128 becomes
                // (64 * 255 + 64) / 128 = 128. Alpha 0 is left out because it would divide by
                // zero, and 255 because nothing would change.
                for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                    *channel = (*channel * 255 + pixel.a / 2) / pixel.a;
            }
            bitmap.at(x, y) = pixel;
        }
    }
    return bitmap;
}

}  // namespace

Bitmap rasterise(std::string_view elements, const View& view) {
    if (std::min(view.pixelWidth, view.pixelHeight) < 1 || std::max(view.pixelWidth, view.pixelHeight) > kLargestSide) {
        throw std::runtime_error(fmt::format("{} x {} is no size for a picture", view.pixelWidth, view.pixelHeight));
    }
    // With preserveAspectRatio "none" the view box fills the whole bitmap, even if that stretches
    // it. The other attributes are inherited by elements that do not set their own.
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                    R"(stroke-linejoin="round" stroke-linecap="round" color-interpolation-filters="sRGB" )"
                    R"(font-family="WenQuanYi Micro Hei" text-anchor="middle">{}</svg>)",
                    view.x, view.y, view.width, view.height, elements);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) failWith(error);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, view.pixelWidth, view.pixelHeight), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle whole{0, 0, static_cast<double>(view.pixelWidth), static_cast<double>(view.pixelHeight)};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &whole, &error)) failWith(error);
    return withStraightAlpha(surface.get());
}

}  // namespace tess::bake
