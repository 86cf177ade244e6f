#pragma once

#include <string>

#include "base/geometry.h"
#include "base/owner.h"

// Bullets, effects and words among the figures of a host.
namespace tess {

class _character;
class Bullet;
class Node;

// In front of all that stands further back than `y`. False when the figure's host has no such place.
bool addToField(const _character& figure, const Ref<Node>& node, double y);
// Puts a new bullet at a point of the field and lists it among its sender's, unless it has ended already.
void launch(_character& sender, const Ref<Bullet>& bullet, Vec2 point);

// The name of a floating word's picture in the game's language: "miss.png" may have a twin "miss_cn.png".
std::string wordPicture(std::string_view frameName);

}  // namespace tess
