/*
 * Tells names that are keys of the Text table from names that players chose, and turns such keys
 * into readable text. isWorldName goes by the prefix alone, isShownWorldName searches a cached set
 * of the texts behind the keys, and shownName looks a single key up.
 */
#include "rules/world_names.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "data/strings.h"
#include "data/tables.h"
#include "data/texts.h"

namespace tess {
namespace {

constexpr std::string_view kWorldNamePrefix = "Name_";

// Cached by their type.
struct ShownWorldNames {
    std::set<std::string, std::less<>> names;
};

}  // namespace

// Without regard to case, since the server holds nicknames so.
bool isWorldName(std::string_view name) {
    return name.size() >= kWorldNamePrefix.size() &&
           std::ranges::equal(name.substr(0, kWorldNamePrefix.size()), kWorldNamePrefix,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

bool isShownWorldName(std::string_view name) {
    const auto& shown = cachedFromTables(+[] {
        ShownWorldNames shown;
        for (const Value& row : rowsInFileOrder("Text")) {
            if (!isWorldName(row["code"].text())) continue;
            for (const char* language : {"en", "cn"})
                if (const auto text = row[language].optionalText())
                    shown.names.insert(lowerCase(std::string(trimmed(*text))));
        }
        return shown;
    });
    // The set holds trimmed, lower-cased texts, so the name asked about has to go through the same
    // two steps or it would miss.
    return shown.names.contains(lowerCase(std::string(trimmed(name))));
}

std::string shownName(std::string_view name) {
    if (!name.starts_with(kWorldNamePrefix)) return std::string(name);
    const size_t space = name.rfind(' ');
    // "Name_Owls 2" gives the key "Name_Owls", while "Name_Owls 2b" is looked up whole.
    const bool numbered = space != name.npos && space + 1 < name.size() &&
                          std::all_of(name.begin() + static_cast<long>(space) + 1, name.end(), isDigit);
    const std::string_view key = numbered ? name.substr(0, space) : name;
    const auto text = HasText(key);
    // The tail still has its space; a key without a text returns the name unchanged.
    return text ? *text + std::string(name.substr(key.size())) : std::string(name);
}

}  // namespace tess
