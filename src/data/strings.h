#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tess {

// The pieces between the occurrences of a separator, empty ones included; always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);
// ASCII letters only.
std::string lowerCase(std::string text);
// Without the white space at both ends.
std::string_view trimmed(std::string_view text);

// Whether the text is well-formed UTF-8 without a character that is not shown as itself: no control or format
// character (Unicode's Cc and Cf, such as a zero-width space or a right-to-left override), and no line or paragraph
// separator.
bool isShowableText(std::string_view text);

// The number of UTF-8 characters. A stray continuation byte, or a character cut short, counts as one.
int utfstrlen(std::string_view text);

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
// Names, in literals and formulas, are a letter or "_" followed by letters, digits and "_".
constexpr bool startsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
// The name with which a text begins, or "".
constexpr std::string_view leadingName(std::string_view text) {
    size_t length = 0;
    while (length < text.size() && (startsName(text[length]) || (length > 0 && isDigit(text[length])))) ++length;
    return text.substr(0, length);
}

}  // namespace tess
