#pragma once

namespace tess {

class Node;
class _character;

// Fills the popup of a hero who is out on the map: head, name, level, energy and the ring reached.
void setHeroInfoTap(const _character& hero, Node& popup);

}  // namespace tess
