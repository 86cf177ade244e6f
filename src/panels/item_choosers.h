#pragma once

#include <functional>

#include "base/owner.h"

// Popups that pick one item from a grid, for the caller to attach. They remove themselves, and leave the item in the
// player's selection slot too.
namespace tess {

class Item;
class Node;
class _user;

// What to melt: an unlocked stack or a spare piece that has a smelting value.
Ref<Node> createChoiceGoods(const Ref<_user>& user, std::function<void(const Ref<Item>& item)> onChosen);
// What to pay an exchange with, and how many of it make up that value.
Ref<Node> createChoiceGoods(const Ref<_user>& user, std::function<void(const Ref<Item>& item, int count)> onChosen,
                            double value);
// What to ask for in an exchange: any exchangeable item of the game, and a typed count, which may be 0.
Ref<Node> createChatChoiceGoods(const Ref<_user>& user, std::function<void(const Ref<Item>& item, int count)> onChosen);

}  // namespace tess
