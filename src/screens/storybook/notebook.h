#pragma once

#include "base/owner.h"

namespace tess {

class Node;
struct HeroRow;

// The notes kept on a hero who has joined: facts and notes on one tab, a diary on the other. A closed note opens at a
// tap once its condition is met.
Ref<Node> createHeroHandaccountInfo(const HeroRow& hero);

}  // namespace tess
