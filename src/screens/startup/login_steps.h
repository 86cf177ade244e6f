#pragma once

#include <string>

#include "net/request.h"

// The steps from a login to the world that need no screen.
namespace tess {

class AppBase;
struct SavedAccount;

// From now on requests are signed with the account's token. A login by name has an empty uuid.
void sendLogin(const SavedAccount& account, ReplyCallback callback, Blocking waiting = {});

// For a successful reply: makes its account the current one, with a new and empty `User`, and keeps its servers.
bool acceptLogin(const Reply& reply);

// Opens the chat and enters the world map.
void enterWorld(AppBase& app);

// All that the update, start and login scenes would do for an account that has a role, without showing them: for
// scripted play. Without a token it takes the one that this device keeps for the account, which a guest gets once bound
// to a name. A refusal is a fault.
void logInDirectly(AppBase& app, const std::string& uuid, const std::string& loginToken = "");

}  // namespace tess
