#pragma once

#include "base/owner.h"

namespace tess {

class Node;
class Widget;
struct ShopRow;

// A good of the common shop on its shelf.
Ref<Widget> createGoodsCell(const ShopRow& good);
// The popup that asks how many, and buys them.
Ref<Node> createGoodsConfirmLayer(Ref<const ShopRow> good);

}  // namespace tess
