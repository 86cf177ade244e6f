#pragma once

#include <map>

#include "engine/scene/node.h"

namespace tess {

class Reply;
class Value;
class WorldMapScene;
class _event;

// What happens to the town and its heroes: asked for now and then, shown as notices in the column at the right edge or
// as markers on the map, and confirmed to the server once the player has acted on it.
class TownEvents : public Owner {
public:
    explicit TownEvents(WorldMapScene& scene);

    // A notice is sliding to its slot; the poll waits for it.
    bool eventNoticeNodeMoving = false;
    void sendServerHappenTownEvent();

    // Lays the column out, and puts every other event on the map.
    void showEvents();
    // Shows one event that has just come, and opens it if it plays by itself.
    void putNewEvent(const Ref<_event>& event);
    // Removes a notice.
    void removeEventNode(int playerEventId);
    // Drops the event that still offers a story which has just been seen, with its notice or marker.
    void removeStoryInformationResourceNode(int storyId);

    // Acts on an event as a tap on its notice does.
    void showEventDetail(int playerEventId);
    // The same for the oldest notice whose event plays by itself.
    void autoPlayEvent();
    // Confirms an event that is listed.
    void showDialog(int playerEventId);
    // For a hero story it plays the story instead.
    void sendServerConfirmTownEvent(int playerEventId);

private:
    void serverRecieveHappenTownEvent(const Reply& reply);
    void addNewEvent(const Value& happening);
    void takeSideNews(const Reply& reply);

    void showNoticeNode(const _event& event, int slot);
    Node* notice(int playerEventId) const { return column_.childByTag(playerEventId); }
    void offerNoticeGuide(const Node& notice, Vec2 resting);
    void putEvent(const Ref<_event>& event);
    void showFind(const _event& event);
    void showDeposits(const _event& event);
    void showExploreBattle(const _event& event);
    // False when the event has its marker already.
    bool putMarker(const _event& event, std::function<void()> onTap);
    void removeMarker(int playerEventId);

    void showNewcomer(const _event& event);
    void goAndShowGate(int playerGateId);
    void prepareDefence(const _event& event);
    void serverRecieveConfirmEvent(const Reply& reply, int playerEventId);
    void forget(int playerEventId);

    WorldMapScene& scene_;
    Node &column_, &paths_;
    std::map<int, Weak<Node>> markers_;
    // Events whose confirmation is under way.
    std::set<int> confirming_;
};

}  // namespace tess
