#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/owner.h"

namespace tess {

class Item;
class Node;
class _equipment;
class _resource;

// All that the player owns but money, on four tabs, with the chosen item's detail beside them. It lasts as long as
// the town, and fills its lists each time that it is shown.
class UserBagLayer : public Owner {
public:
    explicit UserBagLayer(Node& parent);

    void show();
    void unShow();
    // What the smelt button does with the chosen item.
    void addClickToSmeltingBtn(std::function<void(const Ref<Item>&)> action);

private:
    // Tabs count from 1; from the second on, a tab's number is the resourceType that it lists.
    static constexpr int kTabs = 4, kEquipmentTab = 1;

    // --- Lists ---
    void resetResourceData();
    void refreshEquip();
    // Tabs 2 to 4.
    void refreshResouces();
    void createTableViewWith(int tab, const std::vector<Ref<Item>>& items);
    void hideAllTable();
    void showTableOf(int tab);

    // --- The chosen item ---
    void setDetailVisible(bool visible);
    void checkDetailOf(const Ref<Item>& item);
    void showPropertiesOfEquip(const _equipment& piece);
    void use(const _resource& stack);
    void toggleLock(const Ref<Item>& item);
    void lockHandler(const Ref<Item>& item, bool locked, Node* cell);

    struct Entry {
        Ref<Item> item;
        Weak<Node> cell;
    };

    Node& root_;
    int selected_ = kEquipmentTab;
    std::array<Entry, kTabs> firstOfTab_;
};

Ref<UserBagLayer> createUserBagLayer(Node& parent);

}  // namespace tess
