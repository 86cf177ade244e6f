#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/owner.h"

namespace tess {

class Reply;
class WorldMapScene;
class _character;
class _gate;
class _resource;
class _task;

// Sending heroes out: the checks, handing the task to the town, which musters the party, and then asking the server.
class Launch : public Owner {
public:
    explicit Launch(WorldMapScene& scene) : scene_(scene) {}

    // --- Exploring, to the end of the preview path ---

    // Nothing without the gold that the flag asks.
    void readyToExplore();
    void readyToExploreAgain();
    // Clears the map and the world's buttons away, and opens the town for a gathering.
    void readyToChargeStart();
    // For the town's current task.
    void sendServerExploreStart();

    // --- Attacking ---

    // The party is playerHeroIds by slot, 0 for an empty one, and is joined by the stage's own heroes. Without an id
    // the stage is the selected one. A notice tells why it cannot go.
    void goCharge(const std::vector<int>& heroIds, int playerGateId = 0);
    // For the town's current task, which is called off if it has another id.
    void sendServerAttackStart(int playerTaskId);

    // Puts a stage that has just been found on the map, in a burst of cloud.
    void addGate(int playerGateId);
    // Reports the end of the story, if a node of a hero's story started it.
    void finishHeroStoruyNode();

private:
    void chargeWithClosedTown();
    void serverRecieveExploreStart(const Reply& reply, const Ref<_task>& task);
    Ref<_task> readyToAttack(const _gate& gate);
    void serverRecieveAttackStart(const Reply& reply, const Ref<_task>& task);
    void callOff(_task& task);
    void showBattleStartAnimation(const Ref<_task>& task);
    void showReadyToAttack(const Ref<_task>& task);

    WorldMapScene& scene_;
};

// Why a hero cannot go into a battle, as a notice; nothing for one who can.
std::optional<std::string> reasonToStayHome(const _character& hero, double energyNeeded);

// The items that go into battle, the commonest first.
std::vector<Ref<_resource>> getAutoUseItems();

}  // namespace tess
