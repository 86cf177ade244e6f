#pragma once

#include <string>

// The player's block of the world map's top bar, and the panel that celebrates a new team level.
namespace tess {

class Node;
class Text;
class _user;

// Fills and wires the block. For as long as it lives it follows the player's experience, and a new level is announced.
void showUserInfo(_user& user, Node& bar);
void showMoney(const _user& user, Text& goldText, Text& coinText);
// Redraws the head and the title; only the head.
void showExp(const _user& user, Node& bar);
void setHeadImg(const _user& user, Node& bar);
// Renames the player and shows it.
void setNickName(_user& user, const std::string& name, Node& bar);

// Shows what the player's present level has brought, on Panel_System's Panel_LevelUp.
void setLevelUpUI(const _user& user);

}  // namespace tess
