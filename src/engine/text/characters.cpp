/*
 * Converts text between UTF-8 and code points with the utf8 library.
 */
#include "engine/text/characters.h"

#include <utf8.h>

namespace tess {

std::u32string toCodePoints(std::string_view text) {
    std::u32string codes;
    for (auto next = text.begin(); next != text.end();) {
        const auto validEnd = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, validEnd, std::back_inserter(codes));
        if (validEnd == text.end()) break;
        codes += U'\uFFFD';
        // Skips a single byte, so a cut-off sequence such as E2 82 gives two U+FFFD and the text
        // after it survives.
        next = validEnd + 1;
    }
    return codes;
}

std::string fromCodePoints(std::u32string_view codes) {
    std::string text;
    utf8::unchecked::utf32to8(codes.begin(), codes.end(), std::back_inserter(text));
    return text;
}

}  // namespace tess
