#pragma once

#include "engine/ui/scroll_view.h"

namespace tess {

// Items in a row or a column, each in as much room as its unscaled size. The list notices by the next tick
// when an item is resized or removes itself, and takes any other child of its content as a new last item.
class ListView : public ScrollView {
public:
    // Where items lie across the list: Start is the left of a column and the top of a row.
    enum class Gravity { Start, Centre, End };

    using ScrollView::ScrollView;

    // These give the item back; one that has a parent leaves it first.
    template <class T>
    T& pushItem(const Ref<T>& item) {
        return insertItem(itemCount(), item);
    }
    template <class T>
    T& insertItem(int index, const Ref<T>& item) {
        insert(index, item);
        return *item;
    }
    // Appends a visible clone of a template.
    template <class T>
    T& pushCopy(const T& pattern) {
        T& copy = pushItem(pattern.template cloneAs<T>());
        copy.setVisible(true);
        return copy;
    }
    void removeItem(int index);
    // Also goes back to the start.
    void removeAllItems();

    // Indices count from 0. Null and -1 stand for none.
    int itemCount();
    Node* item(int index);
    int indexOf(const Node& item);
    std::vector<Ref<Node>> items();

    double itemMargin() const { return margin_; }
    void setItemMargin(double margin);
    void setPadding(Insets padding);
    void setGravity(Gravity gravity);
    // Brings an item to the start of the view, as far as the list allows.
    void scrollToItem(int index, double seconds = 0);
    // Places the items now rather than at the next tick.
    void layOutItems() { arrange(true); }

protected:
    void arrange(bool force) override;
    Ref<Node> cloneSelf() const override { return make<ListView>(*this); }
    void cloned() override;

private:
    struct Slot {
        Weak<Node> item;
        Size size = {};
        Vec2 anchor = {};
        double start = 0;
    };

    void insert(int index, const Ref<Node>& item);
    bool holds(const Slot& slot);
    // True when the slots no longer matched the content's children.
    bool updateSlots();
    void place(const Slot& slot, Size inner) const;

    std::vector<Slot> slots_;
    double margin_ = 0;
    Insets padding_;
    Gravity gravity_ = Gravity::Start;
};

}  // namespace tess
