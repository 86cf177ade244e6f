#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tess {

// The pieces of "scheme://host:port/path?query". One that is not there is empty, but a target is at least "/".
struct Url {
    std::string scheme, host, port;
    // The path with its query.
    std::string target;

    static Url split(std::string_view url);
};

// Text as a value of a query: a line feed becomes CR LF, a space "+", all but ASCII letters and digits "%XX".
std::string urlEncode(std::string_view text);
// A file's path as part of an address, and back: all but ASCII letters, digits and "/._-" is "%XX".
std::string urlEncodePath(std::string_view path);
std::string urlDecodePath(std::string_view path);
// The decoded values of "a=1&b=2" by their keys.
std::map<std::string, std::string> parseQuery(std::string_view query);

// Whether a path from outside can only lead to something inside the folder that it is appended to: it is not
// absolute and has no backslash, no control character and no empty, "." or ".." step.
bool isPlainRelativePath(std::string_view path);

}  // namespace tess
