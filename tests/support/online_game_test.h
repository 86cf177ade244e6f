#pragma once

#include "app/in_process_network.h"
#include "net/endpoints.h"
#include "server/server.h"
#include "tests/support/game_test.h"

namespace tess {

// A GameTest with a server of its own in this process, on the same clock. Nobody is logged in.
class OnlineGameTest : public GameTest {
protected:
    OnlineGameTest() {
        platform().http = http;
        platform().sockets = sockets;
        useServerAt("localhost:7430");
        app_key = server.appKey();
        loadRuntimeSettings();
    }

    static std::string sceneName() { return stage().scene()->name(); }
    // The record of the last request of that route, "Mod/act".
    Value lastSent(std::string_view route) const {
        for (auto sent = http->sent().rbegin(); sent != http->sent().rend(); ++sent)
            if (sent->route == route) return sent->params;
        return {};
    }

    server::Server server{{.clock = [] { return platform().wallClock(); },
                           .seed = 1,
                           .hashingCost = server::Settings::kCheapHashing,
                           .plantSeeds = false}};
    std::shared_ptr<InProcessHttp> http = std::make_shared<InProcessHttp>(server);
    std::shared_ptr<InProcessSockets> sockets = std::make_shared<InProcessSockets>(server);
};

}  // namespace tess
