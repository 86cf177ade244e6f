#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/system_clock.h"
#include "engine/audio/audio.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/io/key_value_store.h"
#include "engine/io/web_socket.h"

namespace tess {

// All that the game knows of the world outside. The program, the drive tool and tests each fill it in their own way.
struct Platform {
    std::shared_ptr<KeyValueStore> store = std::make_shared<KeyValueStore>();
    std::shared_ptr<HttpClient> http = makeNetworkHttpClient();
    std::shared_ptr<WebSocketClient> sockets = makeNetworkWebSocketClient();
    std::shared_ptr<Device> device = std::make_shared<Device>();
    // Silent until the program opens the sound card.
    std::unique_ptr<Audio> audio = std::make_unique<Audio>();
    // The time of day in milliseconds since 1970, real or virtual.
    std::function<int64_t()> wallClock = systemMilliseconds;

    // Once a frame: delivers what the network brought and flushes the store.
    void poll();
};

// `platform() = {}` starts over, with a store in memory and nothing in flight.
Platform& platform();

inline KeyValueStore& store() {
    return *platform().store;
}
inline Audio& audio() {
    return *platform().audio;
}
inline Device& device() {
    return *platform().device;
}

}  // namespace tess
