#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/owner.h"

// A figure's portrait and its head, cut from the portrait or from its rig. A bare figure will do for all of these.
namespace tess {

class _character;
class Node;

// The full-body portrait: painted, or for a random hero stacked from parts. Null when its picture is missing.
Ref<Node> getCharTexture(const _character& figure);
// Empties the node and stands the idling model on its origin, over a shadow. Null when there is no model.
Node* showHeroNode(const _character& figure, Node& node);
// Makes that portrait the node's only child, standing in a frame 1000 wide whose bottom left corner is the origin.
Node* loadimg(const _character& figure, Node& node);

// A new node whose origin is the middle of the head, or for a soldier its feet. Null when there is no picture.
Ref<Node> getHeadPic(const _character& figure);
// Makes the head the node's only child, named "head". It is grey for a dead figure too.
void getHeadImg(const _character& figure, Node& node, bool gray = false);
// The head in a circle round the origin, or null.
Ref<Node> createCircleHeadImg(const _character& figure, double diameter);

// Fills a head-icon panel with the frame and ground of the figure's quality and its head, and gives it back.
Node& setHeroHeadPanel(const _character& figure, Node& panel, std::optional<Size> size = {});
// The same for the `Panel` of a hero-head layout. A size below 1 is a factor, any other the side of a square.
void setHeroHeadNode(const _character& figure, Node& node, std::optional<double> size = {});
// Hides a head-icon panel's stars and affection level.
void setPureHead(Node& panel);

}  // namespace tess
