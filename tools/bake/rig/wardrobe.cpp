/*
 * Draws the pictures that a rig's slots can show, crops them and packs them on one page. The
 * constructor adds the usual drawings and their variants, then the sets, and packs last, once
 * bitmaps_ is complete. add() draws a markup with the same parameters once and lets later
 * attachments share the result. A bitmap's place in bitmaps_ names its region, in attachments and
 * atlas text alike, so that order must not change.
 */
#include "bake/rig/wardrobe.h"

#include <fmt/format.h>

namespace tess::bake {

namespace {

// Pixels to a unit. Figures are seen at 1.2 to 1.8 times their size.
constexpr double kDensity = 1.8;
// Where a drawing may lie, round its bone.
constexpr Rect kDrawingArea{-240, -240, 480, 480};

std::string regionName(size_t index) {
    return fmt::format("p{}", index);
}

}  // namespace

Wardrobe::Wardrobe(const RigFile& file, const Design& design)
    : file_(file), density_(kDensity * design.number("scale", 1)), attachments_(design.slots.size()) {
    for (const auto& [name, markup] : design.drawings) {
        if (markup.empty()) continue;
        const int slot = design.slotIndex(name);
        add(design, slot, name, design.slots[slot].as);
        for (const std::string& variant : design.slots[slot].variants) add(design, slot, variant, variant);
    }
    for (const pugi::xml_node set : design.sets) addSet(design, set);
    atlas_ = packAtlas(bitmaps_);
}

// With the drawings cleared, dressed holds only those that extended() brings in. Its slot numbers
// index attachments_, which was sized for the rig, so both must number their slots alike.
void Wardrobe::addSet(const Design& rig, pugi::xml_node set) {
    Design bare = rig;
    bare.drawings.clear();
    const Design dressed = file_.extended(std::move(bare), set);
    for (const auto& worn : dressed.drawings) {
        const int slot = dressed.slotIndex(worn.first);
        std::string name = set.attribute("name").value();
        // A set "iron*" worn in a slot tagged "Left" becomes "ironLeft".
        if (const size_t star = name.find('*'); star != name.npos) name.replace(star, 1, dressed.slots[slot].tag);
        add(dressed, slot, name, dressed.slots[slot].as);
    }
}

// The copy of the design lets "as" be set for this drawing alone. A name added twice to a slot
// keeps the later picture, so a set wins over a drawing.
void Wardrobe::add(Design design, int slot, const std::string& name, const std::string& as) {
    design.parameters["as"] = as;
    const std::string& markup = design.drawings.at(design.slots[slot].name);
    const auto [known, isNew] = drawn_.try_emplace({markup, design.parameters});
    if (isNew) known->second = draw(design, markup);
    attachments_[slot][name] = known->second;
}

Wardrobe::Attachment Wardrobe::draw(const Design& design, const std::string& markup) {
    const Rect extent = file_.extentOf(design, markup, kDrawingArea);
    const Bitmap whole =
        file_.draw(design, markup, View::scaled(extent.x, extent.y, extent.width, extent.height, density_));

    // A clear pixel all round keeps the edges smooth when the picture turns.
    const PixelRect seen = whole.visibleBounds();
    // Pixels 5 to 14 of a picture 40 wide are kept as 4 to 15. At the picture's edge there is no
    // pixel to add, so the range is cut off there.
    const int left = std::max(0, seen.x - 1), top = std::max(0, seen.y - 1);
    const PixelRect kept{left, top, std::min(seen.width + 2, whole.width() - left),
                         std::min(seen.height + 2, whole.height() - top)};
    bitmaps_.push_back(whole.cropped(kept));
    return {
        regionName(bitmaps_.size() - 1),
        {extent.x + kept.x / density_, extent.y + kept.y / density_, kept.width / density_, kept.height / density_}};
}

// The offset is 0 and orig repeats size because the crop is already accounted for in
// Attachment::area.
std::string Wardrobe::atlasText(std::string_view pageFile) const {
    std::string text = fmt::format("\n{}\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
                                   pageFile, page().width(), page().height());
    for (size_t i = 0; i < atlas_.places.size(); ++i) {
        const PixelRect place = atlas_.places[i];
        text += fmt::format(
            "{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {4}\n  orig: {3}, {4}\n  offset: 0, 0\n"
            "  index: -1\n",
            regionName(i), place.x, place.y, place.width, place.height);
    }
    return text;
}

}  // namespace tess::bake
