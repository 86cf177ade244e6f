/*
 * Reads a server reply as a JSON object, first untouched and then from a cleaned copy, both passes
 * demanding "{" as the first character past white space.
 */
#include "data/reply_text.h"

#include "data/json.h"

namespace tess {
namespace {

constexpr size_t kLongestReplyToCleanUp = 256 << 10;

std::optional<Value> parseObject(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != text.npos && text[first] == '{' ? parseJson(text) : std::nullopt;
}

}  // namespace

std::optional<Value> parseReplyText(std::string_view text) {
    if (auto record = parseObject(text)) return record;
    if (text.size() > kLongestReplyToCleanUp) return std::nullopt;
    std::string cleaned(text);
    // Slashes inside string values go too: "a/b" becomes "ab".
    std::erase_if(cleaned, [](char c) { return c == '/' || c == '\\'; });
    return parseObject(cleaned);
}

}  // namespace tess
