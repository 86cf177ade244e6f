// The player's finger in town: dragging the street, and what a tap on somebody or something opens.
#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/player/lists.h"
#include "model/player/user.h"
#include "model/town/crowds.h"
#include "screens/buildings/alchimie_layer.h"
#include "screens/buildings/exchange_popup.h"
#include "screens/buildings/hero_house_layer.h"
#include "screens/buildings/pot_house_layer.h"
#include "screens/buildings/shop_layer.h"
#include "screens/map/world_map_scene.h"
#include "screens/social/mail_layer.h"
#include "screens/social/union_hall.h"
#include "screens/story/town_stories.h"
#include "screens/town/hangup_layer.h"
#include "screens/town/magic_well.h"
#include "screens/town/meal_popup.h"
#include "screens/town/notice_board.h"
#include "screens/town/town_layer.h"
#include "screens/town/town_scenery.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kTouchLayerZ = -20, kGuildLevel = 3;
// A touch is a drag once it moves more than this sideways, in one step or, however slowly, from where it began.
constexpr double kTapDistance = 5;
// Of the top of the screen, which the player's bar covers.
constexpr double kTopBarHeight = 110;

// The story plays without these doors. A door already in motion isn't started again, and the sound
// is kept to the main state, though the door itself may swing in others.
void swing(const Weak<Animation>& door) {
    if (GameState == GAME_STATE_STORY) return;
    if (door && !door->isPlaying()) door->play();
    if (GameState == GAME_STATE_MAIN) PlayEffect("door");
}

void openGuild() {
    // At level 2 the notice shows and nothing opens; level 3 is enough.
    if (User->getLevel() < kGuildLevel) return ShowSystemInfo(L("Err_not_enough_level", kGuildLevel));
    PlayEffect("openui");
    enterGuildBuilding();
}

// Moves a node so that a part of it lies wholly on the screen, below the bar along its top.
void keepOnScreen(Node& node, const Node& part) {
    const Rect shown = part.worldBounds();
    // On a screen 640 high the limit is 530, so a part whose top is at 560 moves its node down by
    // 30. Sideways, an overhang of 20 on the left gives +20 and one on the right -20. A part that
    // already fits gives zero for both.
    const double down = std::max(0.0, shown.top() - (VisibleSize.height - kTopBarHeight));
    const double across = std::max(0.0, -shown.x) - std::max(0.0, shown.right() - VisibleSize.width);
    node.setPosition(node.position() + Vec2{across, -down});
}

}  // namespace

// --- Scrolling ---

double TownLayer::moveX() const {
    return scenery->moveX();
}

void TownLayer::setTownPosition(double x) {
    scenery->scrollTo(x);
}

// --- Touches ---

void TownLayer::listenToTouches() {
    touches_ = root.addChild(make<Node>(), kTouchLayerZ)
                   .listenToTouches({.began = handler(this, &TownLayer::onTouchBegan),
                                     .moved = handler(this, &TownLayer::onTouchMoved),
                                     .ended = handler(this, &TownLayer::onTouchEnded),
                                     .cancelled = guard([this](const Touch&) { letGoOfBuilding(); }),
                                     .swallows = true});
}

// Returns true when a drag or a tap on a building may follow. A touch that moves the story on, or
// that lands on a figure, is dealt with at once and returns false.
bool TownLayer::onTouchBegan(const Touch& touch) {
    isTouchMove_ = false;
    if (GameState == GAME_STATE_STORY) {
        stories->gotoNextStoryAct();
        return false;
    }
    if (GameState != GAME_STATE_MAIN || !isVisible()) return false;
    touchStartX_ = touch.position.x;
    // Takes the scroll off: with moveX at -200, a touch at 300 on the screen means 500 in town.
    const Vec2 townPoint = touch.position - Vec2{moveX(), 0};
    // During a gathering figures don't respond, but the street can still be dragged.
    if (!isGathering() && touchFigure(townPoint)) return false;

    selectedSceneObj_ = scenery->buildingAt(townPoint);
    if (selectedSceneObj_) selectedSceneObj_->setVisible(true);
    return true;
}

void TownLayer::onTouchMoved(const Touch& touch) {
    // Despite its name, touchStartX_ holds the last x seen, so each call scrolls by the newest
    // step alone. A slow slide from 100 over 103 to 106 has steps of just 3, and it is the
    // distance of 6 from touch.start that makes it a drag.
    const double step = touch.position.x - std::exchange(touchStartX_, touch.position.x);
    if (std::abs(step) > kTapDistance || std::abs(touch.position.x - touch.start.x) > kTapDistance) isTouchMove_ = true;
    if (isVisible()) setTownPosition(moveX() + step);
}

void TownLayer::onTouchEnded(const Touch& touch) {
    // The name has to be read before letGoOfBuilding clears the selection.
    const std::string tapped = selectedSceneObj_ && !isTouchMove_ ? selectedSceneObj_->name() : "";
    letGoOfBuilding();
    // A story may have begun while the finger was down; the light is out by then, and nothing
    // scrolls or opens.
    if (GameState == GAME_STATE_STORY) return;
    onTouchMoved(touch);
    if (!tapped.empty()) openTownHouse(tapped);
}

// Hides the lit twin that onTouchBegan showed. Calling it with nothing selected does no harm, as
// after a touch on open ground.
void TownLayer::letGoOfBuilding() {
    if (selectedSceneObj_) selectedSceneObj_->setVisible(false);
    selectedSceneObj_.reset();
}

// --- Figures ---

Ref<_character> TownLayer::getTouchCharacter(Vec2 townPoint) const {
    // Where heroes overlap, the first in the player's list is taken. Heroes in another layer,
    // unhired or unseen can't be hit.
    return firstThat(User->heros, [&](const _character& hero) {
        return hero.atLayer == this && hero.isActiveCharacter() && hero.canBeSeen() && !hero.isUnHired() &&
               covers(hero, hero.getHeight(), townPoint);
    });
}

Ref<_character> TownLayer::getTouchNpc(Vec2 townPoint) const {
    return firstThat(npcs, [&](const _character& npc) { return covers(npc, npc.body.height, townPoint); });
}

// True when somebody stands there.
bool TownLayer::touchFigure(Vec2 townPoint) {
    // Heroes come before townsfolk. A hero who can't be operated just now still takes the touch,
    // so it doesn't fall through to the building behind.
    unSelectCharacter();
    if (const auto hero = getTouchCharacter(townPoint)) {
        if (hero->canBeOperated()) {
            PlayEffect("button");
            showCharacterTalk(*hero);
        }
        return true;
    }
    // A touch that hits no hero puts the boy's bubble away, and if it hits the boy, talkToNpc
    // brings the bubble back.
    if (boyTalkNode_) boyTalkNode_->setVisible(false);
    const auto npc = getTouchNpc(townPoint);
    if (npc) talkToNpc(npc, townPoint);
    return npc != nullptr;
}

void TownLayer::talkToNpc(const Ref<_character>& npc, Vec2 townPoint) {
    PlayEffect("openui");
    // The roles may be null, but npc isn't, so an unfilled role matches nobody. Townsfolk without
    // a role give the sound and no more.
    if (npc == businessman) {
        Panel_System->at("Panel_Setting").addChild(createShopLayer(handler(this, &TownLayer::enterShop)));
    } else if (npc == hunter) {
        hangUpLayer->setHangupType(_HERO_TASK_PLAYING);
        hangUpLayer->show();
    } else if (npc == trainer1 || npc == trainer2) {
        hangUpLayer->setHangupType(_HERO_TASK_TRAINING);
        hangUpLayer->show();
    } else if (npc == waitress) {
        createEnergyRecoverLayer(Panel_System->at("Panel_Pop"));
    } else if (npc == boy) {
        showBoyTalk(townPoint);
    }
}

void TownLayer::showBoyTalk(Vec2 townPoint) {
    // While the bubble exists it is only shown again, at the place where it was first put.
    if (boyTalkNode_) return boyTalkNode_->setVisible(true);
    Node& bubble = scenery->road().addChild(GetNodeTree(RES.NodeDogTalk), kFrontOfStreet);
    bubble.setPosition(townPoint + Vec2{0, 100});
    // The bubble must have its position by now, since the correction is worked out from where the
    // picture lies on the screen.
    keepOnScreen(bubble, bubble.at("Image_talk"));
    boyTalkNode_ = &bubble;
    onClickClose(bubble, "Image_talk/Button_to", guard([this] {
                     // Forgetting the node makes the next tap on the boy build a new bubble.
                     boyTalkNode_.reset();
                     Panel_System->at("Panel_Pop").addChild(createExchangepopLayer());
                 }));
}

// --- Buildings ---

void TownLayer::openTownHouse(std::string_view name) {
    // Checked again because the state may have changed since the touch began, and because a touch
    // during a gathering can still select a building.
    if (GameState != GAME_STATE_MAIN || isGathering()) return;
    // The guild comes before the common sound: it plays its own once the level is high enough, so
    // a refusal stays silent and a visit doesn't sound twice.
    if (name == "townhouse_light") return openGuild();
    PlayEffect("openui");
    if (name == "herohouse_light") {
        showHeroHouse();
    } else if (name == "room_light") {
        showAlchimieHouse();
    } else if (name == "pothouse_light") {
        potHouseLayer->show();
    } else if (name == "fountain_light") {
        well->takeFreeReward();
    } else if (name == "notice_light") {
        // The board is told whether its news mark is showing at this moment.
        Panel_System->at("Panel_Setting").addChild(createEventCountLayer(scenery->getRedPointNewMess("notice_light")));
    } else if (name == "mailbox_light") {
        worldMap()->settingPanel().addChild(createMailLayer());
    }
}

void TownLayer::showHeroHouse() {
    heroHouseLayer->show();
}

void TownLayer::refreshHeros() {
    heroHouseLayer->refreshHeroDetail();
}

void TownLayer::selectEquipment(int playerEquipmentId) {
    heroHouseLayer->selectEquipment(playerEquipmentId);
}

void TownLayer::showAlchimieHouse() {
    Panel_System->at("Panel_Setting").addChild(createAlchimieLayer());
}

void TownLayer::showMelting(const Ref<Item>& item) {
    Panel_System->at("Panel_Setting").addChild(createAlchimieLayer(item));
}

// The door is null in a town without the house, which swing allows for.
void TownLayer::showOpenHeroHouse() {
    swing(scenery->heroHouseDoor);
}

void TownLayer::showOpenPotHouse() {
    swing(scenery->potHouseDoor);
}

}  // namespace tess
