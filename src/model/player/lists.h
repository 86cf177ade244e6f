#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/owner.h"

// Searching the player's lists. A test takes the entry itself: a lambda, or a member such as `&_gate::isStoryGate`.
namespace tess {

template <class T, class Test>
Ref<T> firstThat(const std::vector<Ref<T>>& list, Test test) {
    for (const Ref<T>& entry : list) {
        if (std::invoke(test, *entry)) return entry;
    }
    return nullptr;
}

template <class T, class Test>
std::vector<Ref<T>> allThat(const std::vector<Ref<T>>& list, Test test) {
    std::vector<Ref<T>> passed;
    for (const Ref<T>& entry : list) {
        if (std::invoke(test, *entry)) passed.push_back(entry);
    }
    return passed;
}

// firstThat(gates, has(&_gate::getPlayerGateId, 7))
template <class Getter, class Wanted>
auto has(Getter getter, Wanted wanted) {
    return [=](const auto& entry) { return std::invoke(getter, entry) == wanted; };
}

}  // namespace tess
