/*
 * Leads parties over the map, from showing their paths to their arrival, failure or return. Events
 * from the walk come in through the routes and end in methods that look up the task or hero by id.
 * Ordinary tasks belong to `User`, whereas walks home are kept in `backTownTasks_` with the hero's
 * id as the task's id. Reaching a point reveals fog and collects rewards, and finishing an
 * exploration asks the server, then sends the explorers home.
 */
#include "screens/map/expeditions.h"

#include "core/node_tree.h"
#include "core/sound.h"
#include "data/constants/game.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "model/expedition/path.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/lists.h"
#include "model/player/reward.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/reward_chest.h"
#include "panels/traveller_card.h"
#include "rules/distances.h"
#include "screens/map/flag.h"
#include "screens/map/fog.h"
#include "screens/map/hub.h"
#include "screens/map/markers.h"
#include "screens/map/trails.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kFlagZOrder = 10;
// What lay at the target is picked up in the moment of arriving.
constexpr double kAboveOtherNotices = 180;

// Turns a method that takes an id into a handler, so the table needs no lambda for each.
template <void (Expeditions::*Operation)(int)>
void withId(WorldMapScene& scene, const EventMessage& event) {
    (*scene.expeditions.*Operation)(event.id.integer());
}

template <bool NearEnd>
void reachPoint(WorldMapScene& scene, const EventMessage& event) {
    scene.expeditions->getPoint(event.id.integer(), event.index.integer(), NearEnd);
}

// The id is the hero's where a path is reported, but the task's for `EVENT_TASKFAILED` and
// `EVENT_CANCEL_EXPLORE_TASK`. The handlers look it up themselves and put up with one that finds
// nothing.
const Routes routes({
    {EVENT_EXPLORE_GET_MAPPOINT, reachPoint<false>},
    {EVENT_EXPLORE_GET_FINISH_MAPPOINT, reachPoint<true>},
    {EVENT_EXPLORE_HERO_FINISH_EXPLORE, withId<&Expeditions::sendServerFinishExplorePath>},
    {EVENT_EXPLORE_HERO_FINISH_BACKHOME, withId<&Expeditions::finishBackTownPath>},
    {EVENT_EXPLORE_HERO_FINISH_GO_ATTACK, withId<&Expeditions::finishAttackGatePath>},
    {EVENT_PATH_FAILED, withId<&Expeditions::pathFailed>},
    {EVENT_TASKFAILED, withId<&Expeditions::taskFailed>},
    {EVENT_CANCEL_ATTACK_TASK, withId<&Expeditions::cancelAttackTask>},
    {EVENT_CANCEL_EXPLORE_TASK, withId<&Expeditions::cancelExploreTask>},
    {EVENT_REFRESH_POINT_INFO,
     [](WorldMapScene& scene, const EventMessage& event) { scene.trails->refreshLoadPointInfo(event.id); }},
});

}  // namespace

Expeditions::Expeditions(WorldMapScene& scene)
    : scene_(scene), heroStates_(scene.Panel_UI.at<ListView>("ListView_HeroStates")) {}

// Only explorations get a flag; the paths are shown for each task that needs it.
void Expeditions::showTasks() {
    User->intiTask();
    for (const auto& task : allThat(User->getTasks(), &_task::isNeedShow)) {
        if (task->isExploreTask()) plantFlag(*task);
        showTaskPath(*task);
    }
}

void Expeditions::plantFlag(_task& task) {
    task.setUI(scene_.Panel_Map.at("Panel_Path").addChild(GetNodeTree("WorldMap/FlagNode.csb"), kFlagZOrder));
}

void Expeditions::showTaskPath(_task& task) {
    for (const auto& path : task.paths) {
        heroStates_.addHeroStateShow(*path);
        startWalking(*path);
    }
    showHeroState();
}

// Icon and trail come before the walk, because `getPoint` looks for the trail's mark and gives up
// without it.
void Expeditions::startWalking(_path& path) {
    addHeroIcon(path);
    scene_.trails->addHeroPath(path);
    path.startRunPath();
}

void Expeditions::showHeroState() {
    if (scene_.isInTown()) return;
    std::vector<Ref<_path>> underWay;
    // Walks home aren't among the user's tasks, so both lists are gathered. Paths that have
    // finished or failed are left out.
    for (const auto& tasks : {allThat(User->getTasks(), &_task::isNeedShow), backTownTasks_}) {
        for (const auto& task : tasks) {
            std::ranges::copy_if(task->paths, std::back_inserter(underWay),
                                 [](const Ref<_path>& path) { return !path->isFinished() && !path->isFailed(); });
        }
    }
    heroStates_.show(underWay, scene_.Panel_Map.visible());
}

// --- Icons ---

void Expeditions::addHeroIcon(_path& path) {
    const int id = path.getPlayerHeroId();
    Node& icon =
        scene_.Panel_Map.at("Panel_Hero").addChild(GetNodeTree("WorldMap/ShowArrow.csb"), 0, MapHeroIconIndex + id);
    // The current point and not the start, so a path already under way appears where the hero has
    // got to.
    icon.setPosition(path.getCurrentPoint());
    showRoundHead(*path.act_hero, icon.at("Panel_HeadIcon"));
    icon.at<Widget>("Image_Bg").onTap([this, id] { showHeroInfo(id); });
    heroIcons_[id] = &icon;
    path.setHeroIcon(icon);
}

void Expeditions::findshowHeroInfo(int playerHeroId) {
    const Weak<Node>& icon = heroIcons_[playerHeroId];
    // The reference is weak and the icon may also have been taken off the map; either way nothing
    // opens.
    if (icon && icon->parent()) showHeroInfo(playerHeroId);
}

void Expeditions::showHeroInfo(int playerHeroId) {
    const auto hero = User->getHeroById(playerHeroId);
    if (!hero) return;
    PlayEffect("openui");
    Node& popup = scene_.settingPanel().addChild(GetNodeTree(RES.LayerTapheroinfo));
    setHeroInfoTap(*hero, popup);
    onClickClose(popup, "Panel_node");
}

// --- On the way ---

void Expeditions::getPoint(int playerHeroId, int pointIndex, bool nearEnd) {
    // Without a mark the point counts for nothing: no fog is lifted and no reward taken.
    const Node* mark = scene_.trails->point(playerHeroId, pointIndex);
    if (!mark) return;
    const Vec2 point = mark->position();
    scene_.fog->points.push_back(point);
    getRewards(playerHeroId, point, nearEnd);
    scene_.fog->reveal(point, PointEyeshot);
    // Finds the walk by the hero's id, which `backTownStart` gives it as its task id. Going home,
    // the marks vanish as they are passed; on the way out they stay until the trail is removed.
    const bool homeward = firstThat(backTownTasks_, has(&_task::getPlayerTaskId, playerHeroId)) != nullptr;
    if (homeward) scene_.trails->removePoint(playerHeroId, pointIndex);
}

// Asks for the rewards near a point in one message: ids 4 and 7 go as "4|7". Those of a guide wait
// until the hero is near the end.
void Expeditions::getRewards(int playerHeroId, Vec2 point, bool nearEnd) {
    std::vector<int> taken;
    for (Markers::RewardIcon& icon : scene_.markers->mapResourceNodes) {
        if (icon.hasBeenFound || !icon.node || (icon.isGuide && !nearEnd)) continue;
        // Marked as found before the server answers, or the next point within reach would ask for
        // the same reward again.
        icon.hasBeenFound = inDistance(icon.node->position(), point, MAP_DISTANCE_GETMAPREWARD);
        if (icon.hasBeenFound) taken.push_back(icon.playerRewardId);
    }
    if (taken.empty()) return;
    SendServerMsg(
        {"Rewards",
         "getRewards",
         {{"playerRewardIds", fmt::format("{}", fmt::join(taken, "|"))}, {"finishPlayerHeroId", playerHeroId}}},
        guard([this, taken, point](const Reply& reply) { serverRecieveGetRewards(reply, taken, point); }));
}

void Expeditions::serverRecieveGetRewards(const Reply& reply, const std::vector<int>& playerRewardIds, Vec2 point) {
    if (!reply.succeeded()) return;
    const auto found = fromValue<Drop>(reply.data());
    // The notice names the resources, and the first piece of equipment only when there are none.
    // The rewards leave the map even if there is nothing to say.
    std::string words = GetRewardInfoStr(found.dropResources);
    if (words.empty() && !found.dropEquipments.empty())
        words = " " + createEquipment(found.dropEquipments.front())->getName();
    if (!words.empty()) ShowNoticeTip(mapNoticePanel(), point, L("Txt_explore_get_rew", words), kUsualNotice);
    for (const int id : playerRewardIds) removeReward(id);
}

void Expeditions::removeReward(int playerRewardId) {
    scene_.markers->removeInformationResourceNode(playerRewardId);
    User->removeReward(playerRewardId);
}

// A hero who was exploring turns back from where the path broke off; for others only the trail is
// removed.
void Expeditions::pathFailed(int playerHeroId) {
    scene_.trails->removeHeroPoints(playerHeroId);
    const auto task = User->getDoingPlayerTaskByPlayerHeroId(playerHeroId);
    const auto path = task ? task->pathOf(playerHeroId) : nullptr;
    if (path && path->act_hero->isExploring()) backTownStart(playerHeroId, path->getCurrentPoint());
}

void Expeditions::taskFailed(int playerTaskId) {
    scene_.flag->unShowFlagAndButton();
    const auto task = User->getPlayerTask(playerTaskId);
    if (!task) return;
    // Uses the task's target, so it comes before the task is cancelled and deleted.
    ShowNoticeTip(mapNoticePanel(), task->toPoint, L("Txt_UnFinish_Explore"), {.delay = 1, .hold = 2});
    task->cancelTask();
    User->deleteTaskById(playerTaskId);
}

// Unlike a failure, this gives no notice and doesn't itself delete the task.
void Expeditions::cancelExploreTask(int playerTaskId) {
    scene_.flag->unShowFlagAndButton();
    if (const auto task = User->getPlayerTask(playerTaskId)) task->cancelTask();
}

// --- At the end ---

void Expeditions::sendServerFinishExplorePath(int playerHeroId) {
    const auto task = User->getExploreTaskByHeroId(playerHeroId);
    if (!task) return;
    User->deleteNotFinishExploreReward(task->getPlayerTaskId());
    SendServerMsg(
        {"Tasks", "finishExplore", {{"playerTaskId", task->getPlayerTaskId()}, {"finishPlayerHeroId", playerHeroId}}},
        guard([this, playerHeroId](const Reply& reply) { serverRecieveFinishExplorePath(reply, playerHeroId); }));
}

void Expeditions::serverRecieveFinishExplorePath(const Reply& reply, int playerHeroId) {
    // Comes before the check of the reply, so the explorers go home even if the server reports a
    // failure; then there are just no finds.
    finishExplorePath(playerHeroId);
    if (!reply.succeeded()) return;

    Value drop;
    for (const Value& happening : reply.data().items()) {
        // Each happening has its own code, so one that failed is skipped without losing the rest.
        // Of several drops the last is kept, and a drop on the reply itself replaces it.
        if (happening["code"].text() != Server_Code_Success) continue;
        if (happening.has("pgDB")) addFoundGate(happening["pgDB"], playerHeroId);
        if (happening["peDB"].has("dropReward")) drop = happening["peDB"]["dropReward"];
    }
    if (reply["dropReward"].present()) drop = reply["dropReward"];

    // Rewards still lying at this place are removed one by one. The loop ends because
    // `removeReward` takes each from the user as well as from the map. A box is put there only for
    // a drop that isn't empty and a place with both coordinates above zero.
    const Vec2 place{reply["dropX"].number(), reply["dropY"].number()};
    while (const auto reached = User->getRewardByXY(place.x, place.y)) removeReward(reached->getPlayerRewardId());
    if (const auto reward = fromValue<Drop>(drop); !IsEmptyReward(reward) && place.x > 0 && place.y > 0)
        boxes_.emplace_back(&MapDropBoxReward(scene_.Panel_Map.at("Panel_Gates"), place.x, place.y, reward));
}

void Expeditions::finishExplorePath(int playerHeroId) {
    const auto task = User->getExploreTaskByHeroId(playerHeroId);
    if (!task) return;
    // Who is exploring, and where, is noted while the old task still stands. The walks home start
    // only after it has been finished and deleted, since each gives the hero a new task. Failed
    // paths are skipped, as `pathFailed` deals with those.
    std::vector<std::pair<int, Vec2>> explorers;
    for (const auto& path : task->paths) {
        if (path->isFailed()) continue;
        scene_.trails->removeHeroPoints(path->getPlayerHeroId());
        if (path->act_hero->isExploring()) explorers.emplace_back(path->getPlayerHeroId(), path->getCurrentPoint());
    }
    if (const auto hero = User->getHeroById(playerHeroId)) {
        ShowNoticeTip(mapNoticePanel(), task->toPoint, hero->getName() + L("Txt_Finish_Explore"),
                      {.delay = 0.1, .hold = 2, .rise = kAboveOtherNotices});
    }
    task->finishTask(playerHeroId);
    User->deleteTask(*task);
    for (const auto& [id, point] : explorers) backTownStart(id, point);
}

void Expeditions::backTownStart(int playerHeroId, Vec2 from) {
    const auto hero = User->getHeroById(playerHeroId);
    if (!hero) return;
    const Ref<_task> task = backTownTasks_.emplace_back(createTask(_TASK_TYPE_BACKTOWN, from, User->townPoint()));
    // Each walk home has one hero, whose id serves as the task's. `getPoint` and
    // `finishBackTownPath` find the walk by it.
    task->playerTaskId = playerHeroId;
    hero->setPrepareTask(*task);
    task->setReadyHero(*hero);
    task->createPathes();
    task->startTask();
    showTaskPath(*task);
}

void Expeditions::finishBackTownPath(int playerHeroId) {
    if (const auto task = firstThat(backTownTasks_, has(&_task::getPlayerTaskId, playerHeroId))) {
        // Taken from the list first, so `showHeroState` below no longer counts it; the local
        // reference keeps it alive for the calls that follow.
        std::erase(backTownTasks_, task);
        task->finishTask(playerHeroId);
        scene_.trails->removeHeroPoints(playerHeroId);
    }
    heroStates_.removeHeroState(playerHeroId);
    showHeroState();
}

void Expeditions::finishAttackGatePath(int playerHeroId) {
    scene_.trails->removeHeroPoints(playerHeroId);
    // Even when no task is found, the trail and the hero's entry in the list are cleared.
    if (const auto task = User->getDoingPlayerTaskByPlayerHeroId(playerHeroId)) task->finishTask(playerHeroId);
    heroStates_.removeHeroState(playerHeroId);
    showHeroState();
}

// Opens one box for each touch, and true tells the camera that the touch is used up. Boxes are
// held weakly, so those already gone are passed over.
bool Expeditions::openBoxAt(Vec2 point) {
    const auto found = std::ranges::find_if(boxes_, [&](const Weak<DropBox>& box) {
        return box && inMapDistance(box->position(), point, NEAR_CLICK_DISTANSE);
    });
    if (found == boxes_.end()) return false;
    // A strong reference, taken before the entry is erased: the box must outlive its removal from
    // the map, because its reward is read afterwards.
    const Ref<DropBox> box = found->lock();
    boxes_.erase(found);
    box->removeFromParent();
    PlayEffect("openbox");
    ShowRewards(box->dropReward);
    return true;
}

}  // namespace tess
