/*
 * Takes addresses and queries apart and converts text to and from percent codes. The parsers share
 * takeUntil, which eats a string_view from the front without copying, so each call goes on where
 * the last one stopped. Malformed input is not reported: missing pieces come out empty and broken
 * percent codes stay as they are.
 */
#include "base/url.h"

#include <fmt/format.h>

#include <charconv>

namespace tess {
namespace {

// Removes the text up to the first mark, with the mark, and returns it; all of it when there is no mark.
std::string_view takeUntil(std::string_view& text, std::string_view mark) {
    // With "&" as the mark, "a=1&b=2" gives "a=1" and leaves "b=2"; a second call gives "b=2" and
    // leaves nothing.
    const size_t at = text.find(mark);
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(at == text.npos ? text.size() : at + mark.size());
    return taken;
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

Url Url::split(std::string_view url) {
    Url pieces;
    if (url.find("://") != url.npos) pieces.scheme = takeUntil(url, "://");
    // The authority ends at the first "/" or "?", so "host?q=1" has the host "host" and the target
    // "/?q=1".
    std::string_view authority = url.substr(0, url.find_first_of("/?"));
    url.remove_prefix(authority.size());
    pieces.target = (url.starts_with('/') ? "" : "/") + std::string(url);
    // An IPv6 host has colons of its own, so its brackets mark its end: "[::1]:80" gives the host
    // "::1" and the port "80".
    if (authority.starts_with('[')) {
        pieces.host = takeUntil(authority, "]").substr(1);
        takeUntil(authority, ":");
    } else {
        pieces.host = takeUntil(authority, ":");
    }
    pieces.port = authority;
    return pieces;
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Only the CR is added here; the line feed itself falls through to the last branch, which
        // makes the pair "%0D%0A".
        if (c == '\n') encoded += "%0D";
        if (isAsciiLetterOrDigit(c))
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            fmt::format_to(std::back_inserter(encoded), "%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string urlEncodePath(std::string_view path) {
    std::string encoded;
    for (const char c : path) {
        const bool plain = isAsciiLetterOrDigit(c) || c == '/' || c == '.' || c == '_' || c == '-';
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string urlDecodePath(std::string_view path) {
    std::string decoded;
    for (size_t at = 0; at < path.size(); ++at) {
        const char* digits = path.data() + at + 1;
        unsigned char byte = path[at];
        unsigned char coded = 0;
        // Both digits must be there and be hexadecimal. "%41" becomes "A", while "%4" at the end
        // and "%zz" are copied unchanged.
        if (byte == '%' && at + 2 < path.size() && std::from_chars(digits, digits + 2, coded, 16).ptr == digits + 2) {
            byte = coded;
            at += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::map<std::string, std::string> parseQuery(std::string_view query) {
    std::map<std::string, std::string> values;
    while (!query.empty()) {
        std::string_view pair = takeUntil(query, "&");
        const std::string key(takeUntil(pair, "="));
        std::string value(pair);
        // Must come before the decoding, or a plus sign sent as "%2B" would turn into a space too.
        // Keys are not decoded, and of equal keys the last one wins.
        std::replace(value.begin(), value.end(), '+', ' ');
        values[key] = urlDecodePath(value);
    }
    return values;
}

bool isPlainRelativePath(std::string_view path) {
    // A final "/" is refused here because the loop below would not see it: takeUntil drops the
    // mark, and no empty step is left over.
    if (path.empty() || path.ends_with('/')) return false;
    // As unsigned char, the bytes of UTF-8 letters lie above the space; as signed ones they would
    // count as control characters.
    if (std::any_of(path.begin(), path.end(), [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
    while (!path.empty()) {
        const std::string_view step = takeUntil(path, "/");
        if (step.empty() || step == "." || step == "..") return false;
    }
    return true;
}

}  // namespace tess
