#include "data/strings.h"

#include <fmt/format.h>

#include <bit>

namespace tess {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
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

int utfstrlen(std::string_view text) {
    constexpr int kLongestCharacter = 6;
    int characters = 0;
    for (size_t at = 0; at < text.size(); ++characters) {
        at += std::clamp(std::countl_one(static_cast<unsigned char>(text[at])), 1, kLongestCharacter);
    }
    return characters;
}

}  // namespace tess
