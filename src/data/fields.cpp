#include "data/fields.h"

namespace tess::fields {

std::vector<Value> keysOf(std::string_view names) {
    constexpr std::string_view kBetween = ", ";
    std::vector<Value> keys;
    for (size_t start = 0; (start = names.find_first_not_of(kBetween, start)) != names.npos;) {
        std::string_view name = names.substr(start, names.find_first_of(kBetween, start) - start);
        start += name.size();
        if (name.ends_with('_')) name.remove_suffix(1);
        keys.emplace_back(name);
    }
    return keys;
}

}  // namespace tess::fields
