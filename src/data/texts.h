#pragma once

#include <span>

#include "data/value.h"

namespace tess {

// The language of everything shown: "cn" at first, or "en". Setting it makes the tables resolve their texts anew.
const std::string& GameLanguageSet();
void setGameLanguage(std::string_view language);

// Fills the printf placeholders of a text (%d, %s, %02d, %.1f, %%) in order. Safe with any text and arguments: a
// placeholder without an argument, or a lone "%", stays as it is. "%{mile|miles}" is the word for one or for any
// other count, as shown by the placeholder before it, or before any placeholder by the first argument; it takes no
// argument of its own. "%{?shown|empty}" is the same, but by whether that placeholder showed any text at all:
// "%s%{? has found|Found} a nest" reads "Rowan has found a nest" and "Found a nest".
std::string formatText(std::string_view text, std::span<const Value> arguments);

// The kinds of a text's placeholders in order: "sd" for "%s has %02d%%".
std::string placeholderKinds(std::string_view text);

// The text of a key in the game's language, unformatted; nothing when there is none.
std::optional<std::string> HasText(std::string_view key);

// The text of a key. A key without one is a fault, logged once, and stands for itself; so where the key comes from
// outside and may have none, use textOrKey.
std::string L(std::string_view key);
std::string textOrKey(std::string_view key);
// The text with its placeholders filled: L("Txt_Get_Reward", name, count).
std::string localisedText(std::string_view key, std::span<const Value> arguments);
template <class... Args>
std::string L(std::string_view key, const Args&... args) {
    const Value arguments[] = {Value(args)...};
    return localisedText(key, arguments);
}

}  // namespace tess
