#pragma once

#include <functional>

namespace tess {

class Node;
class _shopItem;

// Fills a goods slot of the black market and tags it with the offer's id, with which its button calls `onTrade`.
void setUI(const _shopItem& offer, Node& cell, std::function<void(int playerShopId)> onTrade);
// Redraws only how much of the price the player holds.
void setPriceUI(const _shopItem& offer, Node& cell);

}  // namespace tess
