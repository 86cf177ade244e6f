/*
 * Sends parties of heroes out from the town, to explore or to attack a stage. Each journey has two
 * halves: first a _task is handed to the town, which gathers the party, and later
 * EVENT_EXPLORE_START or EVENT_ATTACK_START brings control back here to ask the server. The town's
 * current task joins the halves, and the reply callbacks hold that same task, so a refusal calls
 * off the right one. Energy, gold and the player's task list change only after the server has
 * accepted.
 */
#include "screens/map/launch.h"

#include "base/random.h"
#include "core/sound.h"
#include "data/constants/world_map.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "model/expedition/gate.h"
#include "model/expedition/path.h"
#include "model/expedition/task.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "model/story/story_hero_node.h"
#include "net/chat_client.h"
#include "net/request.h"
#include "screens/map/expeditions.h"
#include "screens/map/flag.h"
#include "screens/map/hub.h"
#include "screens/map/markers.h"
#include "screens/map/world_map_scene.h"
#include "screens/storybook/task_panel.h"
#include "screens/town/town_layer.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kAttackAnimation = 216, kAttackAnimationZOrder = 10;

// Reverses what readyToChargeStart did to the screen: the town closes and the hidden buttons
// return.
void backToMap(WorldMapScene& scene) {
    scene.closeTown();
    scene.showAllUI();
}

const Routes routes({
    {EVENT_EXPLORE_READY, [](WorldMapScene& scene, const EventMessage&) { scene.launch->readyToExploreAgain(); }},
    {EVENT_EXPLORE_START,
     [](WorldMapScene& scene, const EventMessage&) {
         backToMap(scene);
         scene.launch->sendServerExploreStart();
     }},
    {EVENT_GO_CHARGE,
     [](WorldMapScene& scene, const EventMessage& event) {
         // The id carries the party as playerHeroIds by slot, and the index the playerGateId,
         // where 0 stands for the selected stage.
         scene.launch->goCharge(event.id.integers(), event.index.integer());
     }},
    {EVENT_SET_MONSTERS,
     [](WorldMapScene& scene, const EventMessage& event) {
         // With no stage selected there is nothing to give the monsters to, and the event is
         // dropped.
         if (scene.gate) scene.gate->setMonsterBy(fromValue<std::vector<HeroRecord>>(event.id));
     }},
    {EVENT_ATTACK_START,
     [](WorldMapScene& scene, const EventMessage& event) {
         backToMap(scene);
         scene.launch->sendServerAttackStart(event.id.integer());
     }},
    {EVENT_GET_NEW_GATE,
     [](WorldMapScene& scene, const EventMessage& event) { scene.launch->addGate(event.id.integer()); }},
});

// The fields that both kinds of task share. The callers add their own with set.
Request startRequest(std::string_view act, const _task& task) {
    return {"Tasks",
            act,
            {{"playerHeroIdStr", task.getReadyHerosStr()},
             {"fx", task.getStartPointX()},
             {"fy", task.getStartPointY()},
             {"tx", task.getToPointX()},
             {"ty", task.getToPointY()}}};
}

// Gives the player a task that the server has accepted, and tires its heroes.
void accept(const Ref<_task>& task, const Value& data) {
    // Must run only for a successful reply, as the id and start time are read from its data
    // without a check.
    User->addNewTask(task);
    task->setInfo(data["playerTaskId"].integer(), data["startTime"].number());
    task->costHerosEnergy();
}

// Slots hold playerHeroIds, while the stage's own heroes are found by heroId. Empty slots and
// heroes the player lacks become null and are erased: slots {7, 0, 9} and one story hero give a
// party of three, if the player has them all.
_user::Heroes partyFor(const _gate& gate, const std::vector<int>& heroIds) {
    _user::Heroes party;
    for (const int id : heroIds) party.push_back(id != 0 ? User->getHeroById(id) : nullptr);
    for (const HeroReference ofStory : gate.getNpcHeroIDs()) party.push_back(User->getHeroByHeroId(ofStory.id));
    std::erase(party, nullptr);
    return party;
}

// The first check that fails gives the reason, so the order decides which notice the player sees.
std::optional<std::string> reasonNotToAttack(const _gate& gate, const std::vector<int>& heroIds) {
    // A story stage may be attacked with every slot empty, as its own heroes join, unless it needs
    // one hero of the player's choice.
    if (_gate::isEmptyTeam(heroIds) && (!gate.isStoryGate() || gate.isNeedOneHero())) return L("no enough team member");
    if (!gate.fitHeroNumber()) return L("Err_HeroMaxNumber");
    if (!User->isEnoughGold(gate.getRechargeGold())) return L("Err_Coin_NotEnough");
    // The stage's own heroes are checked as well, so a tired story hero also holds the party back.
    for (const auto& hero : partyFor(gate, heroIds)) {
        if (const auto reason = reasonToStayHome(*hero, gate.needEnergy())) return L("Txt_In_Team") + *reason;
    }
    if (!User->checkBattleNum(gate.getGateType())) return L("Txt_battlenum_max");
    return std::nullopt;
}

void burstFromClouds(Node& icon) {
    // One to each corner, and the last four after the third, each by the picture's size.
    constexpr Vec2 kWays[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    const std::array<std::string_view, 4> clouds{IMGS.cloud1, IMGS.cloud2, IMGS.cloud3, IMGS.cloud4};
    const Node& picture = icon.at("Image_Gate");
    for (const Vec2 way : kWays) {
        Sprite& puff = icon.add<Sprite>(dice().pick(clouds));
        // Markers::gateIconIsClear looks for this name, and the icon does not count as clear while
        // a puff is left.
        puff.setName(std::string(kCloudPuff));
        // A roll of 1 gives a scale of 0.6 and a roll of 10 gives 1.5.
        puff.setScale(0.5 + dice().between(1, 10) / 10.0);
        puff.setPosition(picture.bounds().centre());
        puff.run({act::moveBy(2, picture.size().at(way)), act::fadeOut(1), act::removeSelf()});
    }
}

}  // namespace

// --- Exploring ---

void Launch::readyToExplore() {
    if (User->isEnoughGold(scene_.flag->costGold())) readyToExploreAgain();
}

void Launch::readyToExploreAgain() {
    // The end of the preview path is the destination, so without a path there is nowhere to go.
    if (!scene_.flag->tempPath) return;
    readyToChargeStart();
    scene_.town->setHeroCharge(createTask(_TASK_TYPE_EXPLORE, User->townPoint(), scene_.flag->tempPath->getEndPoint()));
    scene_.town->heroChargeStart();
}

void Launch::readyToChargeStart() {
    scene_.unShowAllUI();
    chargeWithClosedTown();
    scene_.openTown();
}

// Shared by both kinds of journey. readyToChargeStart opens the town after it, while readyToAttack
// does not.
void Launch::chargeWithClosedTown() {
    scene_.unShowGateAndTempPath();
}

void Launch::sendServerExploreStart() {
    const Ref<_task> task = scene_.town->getCurrentTask();
    if (!task) return;
    // Has to come before the request is built, which reads the path types, points and times from
    // the task.
    task->createPathes();
    SendServerMsg(startRequest("createExploreTask", *task)
                      .set("pathTypesStr", task->getPathsTypeStr())
                      .set("pathPointsStr", task->getReadyHerosPathPointsStr())
                      .set("totoalTime", task->getPathsTotalTime())
                      .set("pointCostTime", task->getPathsPointCostTime()),
                  guard([this, task](const Reply& reply) { serverRecieveExploreStart(reply, task); }), Blocking());
}

void Launch::serverRecieveExploreStart(const Reply& reply, const Ref<_task>& task) {
    if (!reply.succeeded() || reply.data().absent()) return callOff(*task);
    // Comes before the flag and the start of the task, so that both work with a task that has the
    // server's id and start time.
    accept(task, reply.data());
    User->decreaseResource(kGoldId, task->getRechargeGold());
    scene_.expeditions->plantFlag(*task);
    task->startTask();
    scene_.flag->unShowFlagAndButton();
    scene_.expeditions->showTaskPath(*task);
}

// The party has left the town already, and so comes back as from a battle.
void Launch::callOff(_task& task) {
    task.cancelTask(true);
    // goCharge tied each hero to the task with setPrepareTask, and a task that never starts must
    // not keep them.
    for (const auto& hero : task.getReadyHeros()) hero->cleanTask();
    scene_.town->showBattleBack();
}

// --- Attacking ---

void Launch::goCharge(const std::vector<int>& heroIds, int playerGateId) {
    // If the id is 0 and no stage is selected either, the lookup is made with 0, and a null result
    // ends the call.
    const Ref<_gate> gate =
        User->getGateById(playerGateId == 0 && scene_.gate ? scene_.gate->playerGateId : playerGateId);
    if (!gate) return;
    // Checked before readyToAttack puts the stage's display away, so a refusal leaves the screen
    // as it was.
    if (const auto reason = reasonNotToAttack(*gate, heroIds)) return ShowSystemInfo(*reason);
    const Ref<_task> task = readyToAttack(*gate);
    scene_.town->setCurrentTask(task);
    for (const auto& hero : partyFor(*gate, heroIds)) {
        // The link is made on both sides: the hero knows its task, and the task lists the hero for
        // the request and for callOff.
        hero->setPrepareTask(*task);
        task->setReadyHero(*hero);
    }
    scene_.town->heroChargeGo();
}

Ref<_task> Launch::readyToAttack(const _gate& gate) {
    chargeWithClosedTown();
    return createTask(_TASK_TYPE_ATTACK, User->townPoint(), gate.position(), gate.getPlayerGateId());
}

void Launch::sendServerAttackStart(int playerTaskId) {
    const Ref<_task> task = scene_.town->getCurrentTask();
    if (!task) return;
    // The server's id is set only in accept. Until then the task has the id it was created with,
    // and the event must carry that one.
    if (task->getPlayerTaskId() != playerTaskId) return callOff(*task);
    SendServerMsg(startRequest("createAttackTask", *task)
                      .set("pathTypesStr", task->getAttackPathsTypeStr())
                      .set("toPlayerGateId", task->getToPlayerGateId()),
                  guard([this, task](const Reply& reply) { serverRecieveAttackStart(reply, task); }), Blocking());
}

void Launch::serverRecieveAttackStart(const Reply& reply, const Ref<_task>& task) {
    const Value data = reply.data();
    // accept reads both fields, so a reply that lacks either counts as a refusal.
    if (!reply.succeeded() || !data.has("playerTaskId") || !data.has("startTime")) return callOff(*task);
    accept(task, data);
    if (const auto gate = task->targetGate(); gate && data.has("monsterDrop"))
        gate->setMonsterDrop(data["monsterDrop"]);
    // The price of an attack comes from the reply, whereas exploring takes it from the task. A
    // cost of 0 or less takes nothing.
    if (const int gold = data["costGold"].integer(); gold > 0) User->decreaseResource(kGoldId, gold);
    showBattleStartAnimation(task);
}

void Launch::showBattleStartAnimation(const Ref<_task>& task) {
    // Stays up until openBattle runs at the end of the animation, so that the map takes no touches
    // in between.
    scene_.showTouchMask();
    PlayEffect("readyAttack");
    const auto openBattle = [this, task] {
        scene_.hideTouchMask();
        showReadyToAttack(task);
    };
    // Raiders have no icon: they are at the town's gate.
    const Node* icon = scene_.markers->gateIcon(task->getToPlayerGateId());
    scene_.Panel_Map.at("Panel_Hero")
        .addChild(createPassingAnimation(kAttackAnimation, {.onDone = openBattle}), kAttackAnimationZOrder)
        .setPosition(icon ? icon->position() : User->townPoint());
}

void Launch::showReadyToAttack(const Ref<_task>& task) {
    PlayEffect("openui");
    scene_.expeditions->showHeroState();
    // The task is marked as attacking before startBattle receives it.
    task->setAttacking();
    scene_.startBattle(task);
}

// Energy is checked first, so a tired hero who is also away gets the energy notice. Exactly the
// needed energy is enough: 10 of 10 passes.
std::optional<std::string> reasonToStayHome(const _character& hero, double energyNeeded) {
    if (hero.getEnergy() < energyNeeded) return L("Txt_NameAndLack", hero.getName(), L("not enough energy"));
    if (!hero.canChooseForBattle()) return L("Txt_HeroOutTown", hero.getName());
    return std::nullopt;
}

std::vector<Ref<_resource>> getAutoUseItems() {
    auto items = User->getBattleItems();
    // Compares rarity, then id, then stack index, all ascending: (1, 20, 0) comes before (2, 5,
    // 0), and stacks of one item follow their index.
    std::ranges::stable_sort(items, {}, [](const Ref<_resource>& item) {
        return std::tuple(item->getRarity(), item->getId(), item->getStackIndex());
    });
    return items;
}

// --- Stages and stories ---

void Launch::addGate(int playerGateId) {
    const auto gate = User->getGateById(playerGateId);
    if (!gate || !gate->isMapGate()) return;
    // The others of its party get the stage too, and have woken nothing.
    if (gate->isWorldMonsterGate() && gate->userIsLeader() && !gate->getMonsters().empty()) {
        // The character is created only for its name in the chat message, with the first monster
        // taken as the boss.
        if (const auto boss = createCharacter({.soldierId = gate->getMonsters().front().id}))
            sendChat(chat::kTalk, L("Txt_PlayerSummonWorldMonster", User->getNickName(), boss->getName()));
    }
    // An icon the stage already had is replaced. The new one is marked as new and is not clear
    // until it has faded in and the puffs are gone.
    burstFromClouds(scene_.markers->showGateIcon(*gate, true));
}

void Launch::finishHeroStoruyNode() {
    if (!NowStoryHeroNode || NodeType{NowStoryHeroNode->nodeType} != NodeType::StoryOnly) return;
    // Copied, because the global may point to another node, or to none, when the reply comes.
    const StoryHeroNode node = *NowStoryHeroNode;
    SendServerMsg({"Heros", "finishStoryByOnce", {{"heroId", node.heroId}, {"nodeId", node.nodeId}}},
                  guard([node](const Reply& reply) {
                      if (bringsData(reply)) takeNodeOutcome(node.heroId, node.nodeId, node.storyId, reply.data());
                  }),
                  Blocking());
}

}  // namespace tess
