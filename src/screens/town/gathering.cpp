// Calling heroes to the notice board, and sending them off or home again.
#include "core/events.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "core/view_base.h"
#include "data/texts.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "rules/walking_areas.h"
#include "screens/town/hero_charge_popup.h"
#include "screens/town/town_layer.h"
#include "screens/town/town_scenery.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kPopupZ = 20;
constexpr double kMoveXAtBoard = -870;
constexpr double kLongestTeleport = 3;

// One who cannot move counts as having arrived, and so does one whose teleport is cut short.
void teleportToGate(Node& town, const Figures& party, const std::function<void()>& onAllArrived) {
    // The count starts one above the party's size, and the closing arrive() takes that one away.
    // So heroes who arrive within the loop can't end the wait before everyone has been sent, and
    // an empty party finishes at once. For two heroes it runs from 3 to 1, then to 0.
    const auto awaited = make<size_t>(party.size() + 1);
    const auto arrive = [awaited, onAllArrived] {
        if (*awaited > 0 && --*awaited == 0) onAllArrived();
    };
    // Setting the count to 0 makes later arrivals do nothing, and a timer that finds 0 does
    // nothing either, so onAllArrived runs once whichever comes first.
    town.after(kLongestTeleport, [awaited, onAllArrived] {
        if (std::exchange(*awaited, 0) > 0) onAllArrived();
    });
    for (const auto& hero : party) {
        hero->removeAllStates();
        hero->canMovePosition() ? hero->telesport(getLeftTownPosition(), arrive) : arrive();
    }
    arrive();
}

}  // namespace

void TownLayer::initHeroChargeNode() {
    const auto go = [this] {
        if (currentTask_) currentTask_->isAttackTask() ? heroChargeGo() : launchExplorer();
    };
    const auto close = [this] {
        unShowHeroCharge();
        heroChargeStop();
        SendEventDispatcher(EVENT_HERO_CHARGE_CANCEL);
    };
    HeroChargeNode_ = make<HeroChargePopup>(guard(go), guard(close));
    Panel_System->at("Panel_Pop").addChild(HeroChargeNode_, kPopupZ);
}

// The popup's visibility is itself the state; no separate flag needs keeping in step.
bool TownLayer::isGathering() const {
    return HeroChargeNode_->visible();
}

// The start callback belongs to the former task and is dropped with it. Use setHeroCharge to set
// both.
void TownLayer::setCurrentTask(Ref<_task> task) {
    currentTask_ = std::move(task);
    startCallBack_ = nullptr;
}

void TownLayer::setHeroCharge(Ref<_task> task, std::function<void()> startCallback) {
    // Must come before the task is moved away on the next line.
    HeroChargeNode_->describe(*task);
    currentTask_ = std::move(task);
    startCallBack_ = std::move(startCallback);
}

// Needs a task from setHeroCharge or setCurrentTask first, and otherwise does nothing.
void TownLayer::heroChargeStart() {
    if (!currentTask_) return;
    PlayEffect("teamgo");
    unSelectCharacter();
    setTownPosition(kMoveXAtBoard);
    scenery->door().setVisible(currentTask_->isAttackTask());
    HeroChargeNode_->open();
    SendEventDispatcher(EVENT_HERO_CHARGE_START, currentTask_->getPlayerTaskId());
}

void TownLayer::showHeroCharge() {
    if (isGathering() && currentTask_) HeroChargeNode_->showHeroChargeList(*currentTask_);
}

// --- Setting off ---

void TownLayer::launchExplorer() {
    // Needs a current task, which the popup's go handler checks before calling. The local copy
    // holds on to the task if currentTask_ changes meanwhile.
    const auto task = currentTask_;
    const auto explorer = HeroChargeNode_->chosenHero();
    if (!explorer) return ShowSystemInfo(L("Choice_explore_hero"));
    // The chosen hero alone stays with the task. With nobody chosen, the popup remains open and
    // the player gets a message.
    task->removeAllReadyHeroGently(*explorer);
    task->setReadyHero(*explorer);
    // It may have tired of waiting.
    explorer->setPrepareTask(*task);
    unShowHeroCharge();
    refreshHeroLayers();
    task->setReadyToStart();
    SendEventDispatcher(EVENT_EXPLORE_START, task->getPlayerTaskId());
    runStartCallBack();
}

void TownLayer::heroChargeGo() {
    const auto task = currentTask_;
    // Too small a party leaves the popup open: with a minimum of 3, two ready heroes go nowhere.
    if (!task || std::ssize(task->getReadyHeros()) < task->getMinReadyHeroNumber()) return;
    unShowHeroCharge();
    refreshHeroLayers();
    task->setReadyToStart();
    // A second launch meanwhile would take this one's place as the current task, and strand its party.
    NowRunScene->showTouchMask();
    // The attack is announced only after the arrival, which also lifts the mask. The time limit in
    // teleportToGate keeps a teleport that never reports from leaving the mask in place.
    teleportToGate(townNode, Figures(task->getReadyHeros()), guard([id = task->getPlayerTaskId()] {
                       NowRunScene->hideTouchMask();
                       SendEventDispatcher(EVENT_ATTACK_START, id);
                   }));
    // Doesn't wait for the party to reach the gate.
    runStartCallBack();
}

// Cleared before it is called, so it runs once per setting, and a callback that sets a new one
// doesn't have it wiped out afterwards.
void TownLayer::runStartCallBack() {
    if (const auto callback = std::exchange(startCallBack_, nullptr)) callback();
}

// --- Calling it off ---

void TownLayer::unShowHeroCharge() {
    scenery->door().setVisible(false);
    HeroChargeNode_->close();
}

void TownLayer::heroChargeStop() {
    const auto task = currentTask_;
    if (!task) return;
    // Walks its own list, so that heroes leaving the task in setCancelTask can't upset the loop.
    for (const auto& hero : Figures(task->getReadyHeros())) {
        hero->setCancelTask(*task);
        hero->commandToMoveTo(
            *getRandomWaitPosition(),
            {.force = true, .priority = PRIORITY_NORMAL, .runType = ACT_RUNTYPE_NORMAL, .ignoreControl = true});
    }
    SendEventDispatcher(task->isAttackTask() ? EVENT_CANCEL_ATTACK_TASK : EVENT_CANCEL_EXPLORE_TASK,
                        task->getPlayerTaskId());
    // Comes last, as the event above still needs the task. It drops the unused start callback too.
    setCurrentTask(nullptr);
}

}  // namespace tess
