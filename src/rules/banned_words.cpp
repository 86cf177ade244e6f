/*
 * Searches a text for each word of the calling thread's Shield list, passing over empty words,
 * which would match any text.
 */
#include "rules/banned_words.h"

namespace tess {

bool CheckShieldText(std::string_view text) {
    return std::ranges::any_of(Shield,
                               [&](const std::string& word) { return !word.empty() && text.find(word) != text.npos; });
}

}  // namespace tess
