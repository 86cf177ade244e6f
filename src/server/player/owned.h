#pragma once

#include <algorithm>
#include <list>

#include "server/call.h"

namespace tess::server {

// The entry of a list with that id, or null.
template <class List, class Entry>
auto* findById(List& list, int Entry::*idField, int id) {
    const auto found = std::ranges::find(list, id, idField);
    return found == list.end() ? nullptr : &*found;
}

// The same for an entry that a request says the player has; refuses with the code when it is not so.
template <class List, class Entry>
auto& requireById(List& list, int Entry::*idField, int id, const char* code) {
    auto* found = findById(list, idField, id);
    require(found != nullptr, code);
    return *found;
}

template <class List, class Entry>
void removeById(List& list, int Entry::*idField, int id) {
    std::erase_if(list, [&](const Entry& entry) { return entry.*idField == id; });
}

}  // namespace tess::server
