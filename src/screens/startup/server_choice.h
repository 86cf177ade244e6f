#pragma once

#include <string>

#include "base/owner.h"

namespace tess {

class ListView;
class LoginScene;
class Node;
class Reply;

// The login scene's way into the world: choosing a game server, checking the account on it, and fetching the role or
// naming a new one.
class ServerChoice {
public:
    explicit ServerChoice(LoginScene& scene) : scene_(scene) {}

    void setUp();
    // Lists the servers of the last login and chooses the remembered one.
    void fillList();
    // With a single server, this leads on without a tap.
    void begin();

private:
    void addRow(ListView& list, int index);
    void choose(int index);
    void enableServerBox(bool enabled);

    void checkAccount();
    void requestPlayerInfo();
    void onPlayerInfo(const Reply& reply);
    void askForName(const std::string& title = "");
    void onRoleCreated(const Reply& reply);
    void enterWith(const Reply& record);

    LoginScene& scene_;
    Ref<Node> serverList_;
    int checkPlayerTimes = 1;
};

}  // namespace tess
