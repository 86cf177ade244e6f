#pragma once

#include "core/events.h"

namespace tess {

class WorldMapScene;

// What the world map scene does about one key of the event bus.
struct Route {
    EventKey key;
    void (*handler)(WorldMapScene& scene, const EventMessage& event);
};

// A topic routes its keys by one of these, beside the code that answers them; a key has one route.
//
//     const Routes routes({{EVENT_SHOW_MAP, [](WorldMapScene& scene, const EventMessage&) { scene.closeTown(); }}});
struct Routes {
    explicit Routes(std::initializer_list<Route> routes);
};

// Hands events to their routes until the scene begins to exit. Keys without one are ignored.
void startHub(WorldMapScene& scene);
bool isRouted(EventKey key);

}  // namespace tess
