#pragma once

#include <string>

#include "core/run_state.h"

namespace tess {

// Points the login, game, update and chat endpoints at one server of ours, given as "host:port".
inline void useServerAt(const std::string& address) {
    LoginServerUrl = GameServerUrl = "http://" + address + "/game";
    UpdateServerUrl = "http://" + address + "/update/";
    ChatServerUrl = "ws://" + address + "/chat";
}

}  // namespace tess
