#pragma once

#include <functional>

#include "base/owner.h"

namespace tess {

class Node;

// The shop, for Panel_Setting: fixed goods on one face and the black market's offers on the other. The callback runs
// whenever the offers have renewed by themselves.
Ref<Node> createShopLayer(std::function<void()> enterShopCallBack = {});

}  // namespace tess
