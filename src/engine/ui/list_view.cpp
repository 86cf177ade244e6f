/*
 * Keeps an ordered list of slots beside the content's children and places each child by its slot.
 * Calls that read the slots first run arrange, where updateSlots matches them to the children and
 * records sizes and anchors. If something changed or force is set, arrange works out the starts
 * and the inner size, and place then turns each slot into a position.
 */
#include "engine/ui/list_view.h"

namespace tess {

// --- Items ---

void ListView::insert(int index, const Ref<Node>& item) {
    content().addChild(item);
    // An item already in the list loses its old slot, so index counts without it. With three
    // items, pushing the first again passes 3, which the clamp turns into 2.
    std::erase_if(slots_, [&](const Slot& slot) { return slot.item == item.get() || !holds(slot); });
    slots_.insert(slots_.begin() + std::clamp<int>(index, 0, std::ssize(slots_)), {item});
    // Forced, because the new slot is already there and updateSlots would report only a differing
    // size or anchor.
    arrange(true);
}

void ListView::removeItem(int index) {
    if (Node* removed = item(index)) removed->removeFromParent();
    arrange(false);
}

void ListView::removeAllItems() {
    removeAllChildren();
    // The jump also calls arrange, which drops the slots of the removed items.
    jumpToStart();
}

int ListView::itemCount() {
    arrange(false);
    return static_cast<int>(slots_.size());
}

Node* ListView::item(int index) {
    return index >= 0 && index < itemCount() ? slots_[index].item.get() : nullptr;
}

int ListView::indexOf(const Node& item) {
    for (int index = itemCount() - 1; index >= 0; --index) {
        if (slots_[index].item == &item) return index;
    }
    return -1;
}

std::vector<Ref<Node>> ListView::items() {
    arrange(false);
    std::vector<Ref<Node>> nodes;
    for (const Slot& slot : slots_) nodes.push_back(slot.item.lock());
    return nodes;
}

void ListView::scrollToItem(int index, double seconds) {
    // Calling item brings the slots up to date before they are read. Measuring from the first
    // start keeps the padding in view: with starts 10 and 65, the second item scrolls to 55.
    if (item(index)) scrollTo(slots_[index].start - slots_[0].start, seconds);
}

void ListView::cloned() {
    // Must come first, as it points content() at the copy's own content.
    ScrollView::cloned();
    // The slots still point at the pattern's items, whose copies lie in the same order among the children.
    for (Slot& slot : slots_) {
        const Node* pattern = slot.item.get();
        // A slot that finds no copy stays empty and is dropped by the next updateSlots.
        slot.item.reset();
        if (!pattern || !pattern->parent()) continue;
        const auto& siblings = pattern->parent()->children();
        const size_t index = std::ranges::find(siblings, pattern, &Ref<Node>::get) - siblings.begin();
        if (index < content().children().size()) slot.item = content().children()[index];
    }
}

// --- Placing ---

void ListView::setItemMargin(double margin) {
    margin_ = margin;
    arrange(true);
}

void ListView::setPadding(Insets padding) {
    padding_ = padding;
    arrange(true);
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    arrange(true);
}

bool ListView::holds(const Slot& slot) {
    return slot.item && slot.item->parent() == &content();
}

bool ListView::updateSlots() {
    bool changed = std::erase_if(slots_, [this](const Slot& slot) { return !holds(slot); }) > 0;
    for (const auto& child : content().children()) {
        // The slots left are distinct children, so equal counts mean that none is missing.
        if (slots_.size() == content().children().size()) break;
        if (std::ranges::any_of(slots_, [&](const Slot& slot) { return slot.item == child.get(); })) continue;
        slots_.push_back({child});
        changed = true;
    }
    for (Slot& slot : slots_) {
        changed |= std::exchange(slot.size, slot.item->size()) != slot.item->size();
        changed |= std::exchange(slot.anchor, slot.item->anchor()) != slot.item->anchor();
    }
    return changed;
}

void ListView::arrange(bool force) {
    if (!updateSlots() && !force) return;
    const bool column = axis() == Axis::Vertical;
    double length = column ? padding_.top : padding_.left;
    for (Slot& slot : slots_) {
        slot.start = length;
        length += (column ? slot.size.height : slot.size.width) + margin_;
        // The list alone places its items; they may still follow its breadth.
        slot.item->follow({}, column ? Vec2{slot.item->sizeShare().x, 0} : Vec2{0, slot.item->sizeShare().y});
    }
    // No margin follows the last item. Padding 10, margin 5 and two items of 50 give starts 10 and
    // 65 and a length of 125.
    length += (column ? padding_.bottom : padding_.right) - (slots_.empty() ? 0 : margin_);
    setInnerSize(column ? Size{0, length} : Size{length, 0});
    // Items that follow the content's breadth may just have changed size, so they are measured
    // again before being placed.
    updateSlots();
    for (const Slot& slot : slots_) place(slot, innerSize());
}

void ListView::place(const Slot& slot, Size inner) const {
    const double share = static_cast<int>(gravity_) / 2.0;
    const Size spare{inner.width - padding_.left - padding_.right - slot.size.width,
                     inner.height - padding_.top - padding_.bottom - slot.size.height};
    // Starts count from the top but y runs upward: in a height of 125, an item of 50 starting at
    // 10 has its bottom at 65.
    const Vec2 corner = axis() == Axis::Vertical
                            ? Vec2{padding_.left + spare.width * share, inner.height - slot.start - slot.size.height}
                            : Vec2{slot.start, padding_.bottom + spare.height * (1 - share)};
    slot.item->setPosition(corner + slot.size.at(slot.anchor));
}

}  // namespace tess
