#pragma once

#include <algorithm>

#include "data/value.h"

namespace tess {

// How many entries of a container, or of a record, equal a value.
template <class List, class T>
int TableCount(const List& list, const T& value) {
    if constexpr (std::is_same_v<List, Value>) {
        return TableCount(list.values(), Value(value));
    } else {
        return static_cast<int>(std::count(std::begin(list), std::end(list), value));
    }
}

template <class List, class T>
bool InTable(const List& list, const T& value) {
    return TableCount(list, value) > 0;
}

}  // namespace tess
