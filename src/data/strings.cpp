/*
 * Splits, replaces, trims and measures text, working on bytes except where characters have to be
 * told apart. Replacing is built on splitting, so the two agree on how separators are found. Only
 * the check for showable text decodes UTF-8; the character count reads lengths from first bytes
 * and accepts malformed input.
 */
#include "data/strings.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <bit>

namespace tess {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 for ever, so it skips the loop and the whole
    // text is the one piece. "a,,b" cut at "," gives "a", "" and "b".
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    return fmt::to_string(fmt::join(Split(text, what), with));
}

std::string lowerCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return text;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

namespace {

// Unicode's controls, format characters and line and paragraph separators, as closed ranges.
constexpr std::array<std::pair<char32_t, char32_t>, 23> kUnshown{
    {{0x0000, 0x001f},   {0x007f, 0x009f},   {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},
     {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},
     {0x200b, 0x200f},   {0x2028, 0x202e},   {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},
     {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
     {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f}}};

bool isShown(char32_t code) {
    return std::ranges::none_of(kUnshown,
                                [code](const auto& range) { return code >= range.first && code <= range.second; });
}

}  // namespace

bool isShowableText(std::string_view text) {
    if (!utf8::is_valid(text.begin(), text.end())) return false;
    // The unchecked decoder does not look for cut or malformed sequences, so the validity test has
    // to come first.
    for (auto at = text.begin(); at != text.end();)
        if (!isShown(utf8::unchecked::next(at))) return false;
    return true;
}

int utfstrlen(std::string_view text) {
    constexpr int kLongestCharacter = 6;
    int characters = 0;
    for (size_t at = 0; at < text.size(); ++characters) {
        // The leading one bits of a first byte give its sequence's length: 0xE4 is 11100100, so 3
        // bytes. ASCII has none, and without the lower bound of 1 the loop would never move on.
        at += std::clamp(std::countl_one(static_cast<unsigned char>(text[at])), 1, kLongestCharacter);
    }
    return characters;
}

}  // namespace tess
