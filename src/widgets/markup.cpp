/*
 * Splits rich-text markup into segments and reads the colour, size or image path of each, falling
 * back to plain text or no value on malformed input. readMarkup cuts at "|" and GetRichElements at
 * "#", both by taking parts off the front of a view. No text is copied, so the segments last only
 * as long as the markup's storage.
 */
#include "widgets/markup.h"

#include <charconv>

#include "data/constants/screen.h"
#include "data/numbers.h"

namespace tess {
namespace {

constexpr size_t kColourDigits = 6;
constexpr int kSmallestFont = 8, kLargestFont = 120;

// Takes what stands before the next separator, and the separator, off the front.
std::string_view takePart(std::string_view& text, char separator) {
    // Without a separator the whole text is the part, and the minimum below keeps the cut from
    // running past the end.
    const std::string_view part = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

std::optional<Colour> readColour(std::string_view digits) {
    uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "12G456" is refused
    // for not reaching the end.
    if (digits.size() != kColourDigits || std::from_chars(digits.data(), end, rgb, 16).ptr != end) return {};
    return Colour::hex(rgb);
}

std::optional<int> readSize(std::string_view text) {
    const auto size = parseNumber(text);
    if (!size) return {};
    return std::clamp(toInt(*size), kSmallestFont, kLargestFont);
}

}  // namespace

RichSegment GetRichElements(std::string_view segment) {
    if (segment.find('#') == segment.npos) return {segment};
    std::string_view rest = segment;
    const auto first = takePart(rest, '#'), second = takePart(rest, '#'), third = takePart(rest, '#');
    if (first == "richImg") return {.text = second, .isImage = true};

    // Just six characters are looked at, so "FF0000xyz#text" is still red. An empty first part, as
    // in "#text#20", gives no colour but keeps the size.
    const auto colour = readColour(first.substr(0, kColourDigits));
    if (!colour && !first.empty()) return {segment};
    return {second, colour, readSize(third)};
}

std::vector<RichSegment> readMarkup(std::string_view markup) {
    // "a||b" makes three segments, the middle one empty, and empty markup makes one.
    std::vector<RichSegment> segments(1 + std::count(markup.begin(), markup.end(), '|'));
    for (RichSegment& segment : segments) segment = GetRichElements(takePart(markup, '|'));
    return segments;
}

Colour HexToC3B(std::string_view text) {
    return readColour(text).value_or(LabelDefaultColor);
}

}  // namespace tess
