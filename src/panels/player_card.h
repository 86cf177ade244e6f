#pragma once

#include <string>

namespace tess {

class Node;

// Fetches another player's public profile and shows it on the parent, or else on Panel_System's Panel_Setting.
void ShowOtherPlayerInfo(const std::string& uuid, Node* parent = nullptr);

}  // namespace tess
