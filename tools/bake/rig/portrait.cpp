/*
 * Draws one still picture of a rig in a pose. The placed bones and the slots' drawings are joined
 * into a single piece of markup, which is then drawn through one of two views. With "fit", a
 * coarse trial drawing finds the figure's extent and the picture is sized to it; otherwise the
 * face bone is put on an anchor within a fixed frame, and a result that reaches the frame's edge
 * is refused.
 */
#include "bake/rig/portrait.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/pictures/scope.h"
#include "bake/rig/motion.h"

namespace tess::bake {

namespace {

// The bone at the middle of the face.
constexpr std::string_view kFaceBone = "focus";
constexpr double kFrameWidth = 1000;
constexpr double kPixelsUnderFeet = 24;
// A fitted figure is only looked for in here: 400 to either side, 600 above the feet and 200
// below.
constexpr Rect kFigureArea{-400, -600, 800, 800};

std::string figureMarkup(const Design& design, const Stance& stance) {
    const auto placed = stance.matrices(design);
    const auto only = wordsOf(design.text("slots"));
    std::string markup = design.text("faces") == "left" ? "<g scale=\"-1 1\">" : "<g>";
    // The order of the slots is the order of painting, so later ones cover earlier ones.
    for (size_t i = 0; i < design.slots.size(); ++i) {
        const Design::Slot& slot = design.slots[i];
        const auto drawing = design.drawings.find(slot.name);
        const bool wanted = only.empty() || std::ranges::count(only, slot.name);
        if (!wanted || drawing == design.drawings.end() || stance.shows[i].opacity <= 0) continue;
        // The line's width is divided by the bone's scale along x: a width of 2 on a bone scaled
        // by 2 is written as 1.
        const Matrix& m = placed[slot.bone];
        const std::string& variant = stance.shows[i].variant;
        // The line keeps its weight on a bone that the pose has scaled.
        markup += fmt::format(
            R"svg(<with as="{}" line="{:.3f}" transform="matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.3f} {:.3f})">{}</with>)svg",
            variant.empty() ? slot.as : variant, design.number("line", 2) / std::hypot(m.a, m.b), m.a, m.b, m.c, m.d,
            m.x, m.y, drawing->second);
    }
    return markup + "</g>";
}

// The face lies on the anchor. Without a given height, the frame is as high as puts the feet at its lower edge.
View framedView(const Design& design, Vec2 face) {
    const auto anchor = numbersOf(design.text("anchor"), 2);
    const double zoom = design.number("zoom", 1);
    // The anchor is a share of the frame, from the left and from the bottom. A face at y -300 with
    // zoom 2 and an anchor height of 0.6 gives (24 + 600) / 0.6 = 1040: the face is 624 pixels up,
    // the feet 600 below it.
    const double height = design.number("height", std::round((kPixelsUnderFeet - face.y * zoom) / anchor[1]));
    // "left bottom width height", in pixels of the frame
    const auto crop = numbersOf(design.text("crop", fmt::format("0 0 {} {}", kFrameWidth, height)), 4);
    // The crop's own size becomes the picture's size in pixels, so the zoom changes how much is
    // seen and not how large the picture is.
    return {face.x + (crop[0] - anchor[0] * kFrameWidth) / zoom,
            face.y + (anchor[1] * height - crop[1] - crop[3]) / zoom,
            crop[2] / zoom,
            crop[3] / zoom,
            static_cast<int>(crop[2]),
            static_cast<int>(crop[3])};
}

View fittedView(const Design& design, Rect extent) {
    const auto room = numbersOf(design.text("fit"), 2);
    // The tighter side decides: an extent of 200 by 400 in a room of 300 by 200 is scaled by 0.5,
    // to 100 by 200.
    return View::scaled(extent.x, extent.y, extent.width, extent.height,
                        std::min(room[0] / extent.width, room[1] / extent.height));
}

bool isCutOff(const Bitmap& picture) {
    // Fainter pixels may touch the edge, so a soft fringe does not count as cut off.
    constexpr int kFaint = 128;
    for (int x = 0; x < picture.width(); ++x)
        if (std::max(picture.at(x, 0).a, picture.at(x, picture.height() - 1).a) > kFaint) return true;
    for (int y = 0; y < picture.height(); ++y)
        if (std::max(picture.at(0, y).a, picture.at(picture.width() - 1, y).a) > kFaint) return true;
    return false;
}

}  // namespace

Bitmap portraitOf(const RigFile& file, const Design& design) {
    const Stance stance = stanceOf(file.art(), design, design.text("pose", "stand"));
    const std::string markup = figureMarkup(design, stance);
    if (design.parameters.contains("fit"))
        return file.draw(design, markup, fittedView(design, file.extentOf(design, markup, kFigureArea)));
    Bitmap picture =
        file.draw(design, markup, framedView(design, stance.matrices(design)[design.boneIndex(kFaceBone)].origin()));
    if (isCutOff(picture)) throw std::runtime_error(design.text("file") + " does not fit its frame");
    return picture;
}

}  // namespace tess::bake
