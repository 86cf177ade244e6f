#pragma once

#include <filesystem>

#include "server/accounts.h"
#include "server/player/player.h"

// Players who start further on than a new role: the world's first inhabitants, and those of tests and scripted play.
// docs/content/saves.md gives the form of a description.
namespace tess::server {

class Server;

// Adds what a description names to a role.
void preparePlayer(Player& player, const Value& description);

// Makes a guest account, whose login token is empty, with the role of a ".save" file. Throws std::runtime_error when
// the file cannot be read or asks for the impossible.
Account loadSave(Server& server, const std::filesystem::path& file);

}  // namespace tess::server
