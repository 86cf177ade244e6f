#pragma once

#include "engine/ui/list_view.h"

namespace tess {

// Empties the list, turns its scroll bar off, and appends for each row a copy of the pattern that `fill(row, cell)`
// has filled. The pattern may be one of the list's own items.
template <class Rows, class Fill>
ListView& GetCommonListView(ListView& list, const Node& pattern, const Rows& rows, Fill fill) {
    const auto heldPattern = pin(pattern);
    list.setScrollBar(false);
    list.removeAllItems();
    for (const auto& row : rows) {
        const Ref<Node> cell = pattern.clone();
        cell->setVisible(true);
        fill(row, *cell);
        if (auto* widget = dynamic_cast<Widget*>(cell.get())) widget->setSwallowsTouches(false);
        list.pushItem(cell);
    }
    list.layOutItems();
    return list;
}

// The same, after `resize(pattern, the list's size)` has fitted the pattern to the list.
template <class Resize, class Rows, class Fill>
ListView& GetResolutionListView(Resize resize, ListView& list, Node& pattern, const Rows& rows, Fill fill) {
    resize(pattern, list.size());
    return GetCommonListView(list, pattern, rows, std::move(fill));
}

}  // namespace tess
