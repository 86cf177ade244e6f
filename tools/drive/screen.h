#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// What a player would see of the running scene.
namespace tess::drive {

// The showing nodes that a selector names, in drawing order. A selector is names joined by "/", each found at any
// depth below the one before. "*" in a name stands for anything; "Name{text}" must show that text somewhere in it;
// "Name[2]" is the second match and "Name[-1]" the last.
std::vector<Node*> select(std::string_view selector);

// All the texts that show in and below a node, joined by blanks.
std::string textIn(const Node& node);

// The widget that would take a touch at a point of the screen.
Node* widgetAt(Vec2 point);
// A point at which a finger reaches the node; nothing when it is covered or off the screen.
std::optional<Vec2> reach(const Node& node);
// Scrolls the lists around a node until it lies in view.
void bringIntoView(Node& node);

// One line for each showing node that has a name, a text or a handler.
std::string describeTree(const Node& root);

}  // namespace tess::drive
