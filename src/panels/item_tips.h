#pragma once

#include "base/owner.h"

// The card that describes one item: the layout Common/ItemTips, or any node that holds it as `Image_Bg`. Whoever shows
// it wires its buttons, and keeps the subject for them to act on.
namespace tess {

class Node;
class _equipment;
class _resource;

// What the tips show. One of the first two ids is 0.
struct ItemTipsSubject {
    int resourceId = 0, playerEquipmentId = 0;
    int num = 0;
    // Who would put the piece on.
    int playerHeroId = 0;
    // The lock button asks for the opposite.
    bool isLock = false;
};

// The hero whom a piece is held up against; as it is, nobody.
struct TipsHero {
    int playerHeroId = 0, level = 1, jobTypeId = 0;
};

ItemTipsSubject setTipsUI(const Ref<_resource>& stack, Node& panel);
ItemTipsSubject setTipsUI(const Ref<_equipment>& piece, Node& panel, TipsHero hero = {});

}  // namespace tess
