#pragma once

#include <functional>
#include <string>

namespace tess {

class Node;

// Asks for a new role's name, which is free and cannot be cancelled. A title, shown in red, says what was wrong
// with the last one.
void ShowChangeNameLayer(Node& parent, std::function<void(const std::string& name)> onNamed,
                         const std::string& title = "");

// Offers to rename the player for a price. The panel's `Text_NickName`, if it has one, then shows the new name.
void ShowChangeNameLayer(Node* panelToUpdate);

// A first and a last name, each drawn on its own.
std::string GetRandomNickName();

}  // namespace tess
