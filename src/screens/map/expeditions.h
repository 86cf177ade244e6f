#pragma once

#include <map>

#include "engine/scene/node.h"
#include "screens/map/hero_states.h"

namespace tess {

class DropBox;
class Reply;
class WorldMapScene;
class _task;

// Heroes on the road: their icons, what they pick up, the end of their journeys, and the walk home.
class Expeditions : public Owner {
public:
    explicit Expeditions(WorldMapScene& scene);

    // Takes up the expeditions that were under way at login.
    void showTasks();
    void plantFlag(_task& task);
    // Draws the task's paths and sets its heroes walking.
    void showTaskPath(_task& task);
    // Brings the list of travellers up to date.
    void showHeroState();
    // The popup of a hero who is on the map.
    void findshowHeroInfo(int playerHeroId);

    // --- On the way ---

    // A hero has reached that point of its path. Information is picked up only near the end.
    void getPoint(int playerHeroId, int pointIndex, bool nearEnd = false);
    // A hero has lost a fight, and turns for home.
    void pathFailed(int playerHeroId);
    void taskFailed(int playerTaskId);
    // The gathering for a task was called off.
    void cancelExploreTask(int playerTaskId);
    void cancelAttackTask(int playerTaskId) { cancelExploreTask(playerTaskId); }

    // --- At the end ---

    // Whatever the server answers, all the explorers of the hero's task then walk home.
    void sendServerFinishExplorePath(int playerHeroId);
    void finishAttackGatePath(int playerHeroId);
    void finishBackTownPath(int playerHeroId);
    // Opens the first chest near that point; false when there is none.
    bool openBoxAt(Vec2 point);

private:
    void startWalking(_path& path);
    void addHeroIcon(_path& path);
    void showHeroInfo(int playerHeroId);
    void getRewards(int playerHeroId, Vec2 point, bool nearEnd);
    void serverRecieveGetRewards(const Reply& reply, const std::vector<int>& playerRewardIds, Vec2 point);
    void removeReward(int playerRewardId);
    void serverRecieveFinishExplorePath(const Reply& reply, int playerHeroId);
    void finishExplorePath(int playerHeroId);
    void backTownStart(int playerHeroId, Vec2 from);

    WorldMapScene& scene_;
    HeroStates heroStates_;
    std::map<int, Weak<Node>> heroIcons_;
    // Only the client knows of these.
    std::vector<Ref<_task>> backTownTasks_;
    std::vector<Weak<DropBox>> boxes_;
};

}  // namespace tess
