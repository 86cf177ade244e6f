/*
 * Reads atlas text line by line into pages and named regions. The first line after a blank one, or
 * at the start, names a page. Below it, a line without a colon opens a region, and one with a
 * colon sets a field of the region, or of the page while no region is open. Sizes are checked by
 * complete() only at the end, since fields may come in any order.
 */
#include "engine/skeleton/atlas.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

namespace tess {
namespace {

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

Vec2 pairOf(std::string_view text) {
    int x = 0, y = 0;
    // Nine digits at most keep each number within an int. Blanks before the comma are accepted,
    // and text after the second number is ignored.
    if (std::sscanf(std::string(text).c_str(), "%9d ,%9d", &x, &y) != 2)
        throw std::runtime_error(fmt::format("the atlas has \"{}\" where two numbers belong", text));
    return {static_cast<double>(x), static_cast<double>(y)};
}

Size sizeOf(std::string_view text) {
    const Vec2 pair = pairOf(text);
    return {pair.x, pair.y};
}

void setField(Atlas::Region& region, std::string_view field, std::string_view value) {
    // Any other value means not turned. Fields not named here are passed over.
    if (field == "rotate") region.rotated = value == "true" || value == "90";
    if (field == "xy") region.corner = pairOf(value);
    if (field == "size") region.size = sizeOf(value);
    if (field == "orig") region.whole = sizeOf(value);
    if (field == "offset") region.offset = pairOf(value);
}

void complete(Atlas& atlas) {
    for (const Atlas::Page& page : atlas.pages)
        if (page.size.width <= 0 || page.size.height <= 0)
            throw std::runtime_error(fmt::format("the atlas gives no size for the page {}", page.file));
    for (auto& [name, region] : atlas.regions) {
        if (region.size.width <= 0 || region.size.height <= 0)
            throw std::runtime_error(fmt::format("the atlas gives no size for {}", name));
        // Without an original size nothing was cut off: a region of 30 by 40 gets a whole of 30 by
        // 40.
        if (region.whole.width <= 0 || region.whole.height <= 0) region.whole = region.size;
    }
}

}  // namespace

Atlas parseAtlas(std::string_view text) {
    Atlas atlas;
    Atlas::Region* region = nullptr;
    bool pageOpen = false;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may have no newline; the prefix must not exceed what is left.
        text.remove_prefix(std::min(end + 1, text.size()));

        const size_t colon = line.find(':');
        if (line.empty()) {
            pageOpen = false;
        } else if (!pageOpen) {
            atlas.pages.push_back({std::string(line), {}});
            pageOpen = true;
            // Otherwise the new page's fields would go to the last region of the page before.
            region = nullptr;
        } else if (colon == std::string_view::npos) {
            // The pointer stays valid as regions are added, since map entries do not move. A
            // repeated name goes on filling the same entry.
            region = &atlas.regions[std::string(line)];
            region->page = static_cast<int>(atlas.pages.size()) - 1;
        } else if (region) {
            setField(*region, line.substr(0, colon), trimmed(line.substr(colon + 1)));
        } else if (line.substr(0, colon) == "size") {
            atlas.pages.back().size = sizeOf(line.substr(colon + 1));
        }
    }
    complete(atlas);
    return atlas;
}

}  // namespace tess
