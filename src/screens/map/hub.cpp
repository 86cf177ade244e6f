/*
 * Keeps one table from event key to handler, filled as static Routes objects are constructed, and
 * passes an event to its handler while the map scene is on stage.
 */
#include "screens/map/hub.h"

#include "screens/map/world_map_scene.h"

namespace tess {
namespace {

std::map<EventKey, Route>& routeTable() {
    // Built on first use, since Routes objects in other source files may be constructed before
    // this file's own statics.
    static std::map<EventKey, Route> table;
    return table;
}

}  // namespace

Routes::Routes(std::initializer_list<Route> routes) {
    for (const Route& route : routes) {
        if (routeTable().emplace(route.key, route).second) continue;
        throw std::logic_error(fmt::format("event {} has two routes", static_cast<int>(route.key)));
    }
}

bool isRouted(EventKey key) {
    return routeTable().contains(key);
}

void startHub(WorldMapScene& scene) {
    listenToEvents(scene, [&scene](const EventMessage& event) {
        if (scene.onStage() && isRouted(event.msg_key)) routeTable().at(event.msg_key).handler(scene, event);
    });
}

}  // namespace tess
