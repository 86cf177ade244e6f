/*
 * Draws pictures in captioned rows on one page. A first pass chooses places and writes backgrounds
 * and captions as SVG; only then is the height known and the page rasterised. A second pass pastes
 * the pictures over it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bake/pictures/pictures.h"
#include "bake/pictures/raster.h"
#include "bake/pictures/svg_writer.h"

namespace tess::bake {

namespace {

constexpr int kPageWidth = 1600, kGap = 10, kCaptionHeight = 18, kLetterWidth = 7;

// Lays a picture over the page, averaging squares of `shrink` pixels.
void paste(Bitmap& page, const Bitmap& bitmap, PixelRect place, int shrink) {
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            Colour& under = page.at(place.x + x, place.y + y);
            for (const auto channel : {&Colour::r, &Colour::g, &Colour::b}) {
                int sum = 0;
                for (int i = 0; i < shrink * shrink; ++i) {
                    const Colour over = bitmap.at(x * shrink + i % shrink, y * shrink + i / shrink);
                    // Weighs the picture by its alpha and the page by the rest: 200 at alpha 51
                    // over 100 sums to 30600, and dividing by 255 gives 120. The page's channel is
                    // not written until the whole square is summed.
                    sum += over.*channel * over.a + under.*channel * (255 - over.a);
                }
                under.*channel = sum / (255 * shrink * shrink);
            }
        }
    }
}

}  // namespace

Bitmap contactSheet(const std::vector<Picture>& pictures) {
    // One or two pictures may be 1580 pixels wide; with more, each gets 780, so that two fit in a
    // row.
    const int widest = pictures.size() > 2 ? kPageWidth / 2 - 2 * kGap : kPageWidth - 2 * kGap;
    const auto shrinkOf = [&](const Bitmap& bitmap) {
        // Rounds up: with 780 as the limit, a longer side of 780 keeps its size and 781 is halved.
        return (std::max(bitmap.width(), bitmap.height()) - 1) / widest + 1;
    };

    SvgWriter ground;
    std::vector<PixelRect> places;
    int x = kGap, y = kGap, bottom = kGap;
    for (const auto& picture : pictures) {
        const std::string caption = std::filesystem::path(picture.paths.front()).stem().string();
        const int shrink = shrinkOf(picture.bitmap);
        const int width = picture.bitmap.width() / shrink, height = picture.bitmap.height() / shrink;
        // A long caption can need more room than its picture, which is then centred in it.
        const int room = std::max(width, static_cast<int>(caption.size()) * kLetterWidth);
        // `bottom` is the lowest end of anything placed so far, so a new row clears the tallest
        // picture above it.
        if (x + room + kGap > kPageWidth) x = kGap, y = bottom;
        places.push_back({x + (room - width) / 2, y, width, height});
        ground.path({fmt::format("M{} {}h{}v{}h{}Z", places.back().x, y, width, height, -width)},
                    {{"fill", "#8b9296"}});
        ground.open("text",
                    {{"x", std::to_string(x + room / 2)}, {"y", std::to_string(y + height + 14)}, {"font-size", "13"}});
        ground.text(caption);
        ground.close("text");
        x += room + kGap;
        bottom = std::max(bottom, y + height + kCaptionHeight + kGap);
    }

    Bitmap page = rasterise(R"(<rect width="100%" height="100%" fill="#9aa1a5"/>)" + ground.finish(),
                            View::scaled(0, 0, kPageWidth, bottom));
    // Uses the same shrinkOf() as the first pass, so the size of each picture matches the place
    // kept for it.
    for (size_t i = 0; i < pictures.size(); ++i)
        paste(page, pictures[i].bitmap, places[i], shrinkOf(pictures[i].bitmap));
    return page;
}

}  // namespace tess::bake
