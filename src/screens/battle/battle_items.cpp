// Readying, aiming, casting and spending the items in the five slots.
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/combat/skill.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "screens/battle/battle_controls.h"
#include "screens/battle/battle_hud.h"
#include "screens/battle/battle_layer.h"

namespace tess {
namespace {

constexpr int kCastAnimation = 12;
// The cast's animation is drawn as if it stood this much further back.
constexpr double kCastDepth = 50;

// Uses of these slots are reported to the server and taken from the player's resources; picked-up
// items are counted in the battle alone.
bool isBagSlot(const ItemSlot& slot) {
    return slot.tag <= BATTLE_MAX_ITEM_NUMBER;
}

void announceUse(ItemSlot& slot, const skill& cast) {
    Node& banner = slot.overlay.at("Node_ShowUserItem");
    banner.at<Text>("Text_UseItemName").setText(L("Txt_useItemTips") + cast.getName());
    // A second use within the 2.8 s of the banner starts it afresh from transparent.
    banner.stopAllActions();
    banner.setOpacity(0);
    banner.run({act::show(), act::fadeIn(0.4), act::delay(2), act::fadeOut(0.4)});
}

}  // namespace

// Null before the fight, for a tag without a slot, such as the 0 of an empty slot, and when the
// unseen figure has no skill under the tag. Callers must test it.
Ref<skill> BattleControls::skillOf(int tag) const {
    return battle_.playerGate && battle_.hud->slot(tag) ? battle_.playerGate->getSkill(tag) : nullptr;
}

void BattleControls::countMasterSkillCD() {
    for (ItemSlot& slot : battle_.hud->slots) {
        // An empty slot finds no skill here, so its mask is left as it was.
        if (const auto cast = skillOf(slot.skillTag)) slot.showCooldown(cast->getCDPercentage());
    }
}

void BattleControls::selectSkill(int tag) {
    const auto cast = skillOf(tag);
    if (!cast) return;
    // Done before the cool-down test, so a tap on a healing item shows the heroes' HP even while
    // the item cannot be used.
    if (cast->isBuffSkill() || cast->isHealSkill()) showPlayerHerosHpBar();
    if (cast->getCDPercentage() > 0) return;

    // Must come before the new selection is stored, as it sets `skillTag_` to 0 and unmarks the
    // slots.
    unselectSkill();
    battle_.hud->slot(tag)->setSelected(true);
    skillTag_ = tag;
    // With a figure already selected, an item for one figure needs no second touch and is used at
    // that figure's position. A teleport still needs a touch for its destination.
    if (battle_.selectTarget && cast->isSingleSkill() && !cast->isSingleTelesportSkill())
        useMasterSkill(battle_.selectTarget->getPosition());
}

void BattleControls::unselectSkill() {
    for (ItemSlot& slot : battle_.hud->slots) slot.setSelected(false);
    battle_.hud->setFlagSelected(false);
    skillTag_ = 0;
}

// True only when a cast has begun. Without a readied item the touch selects a figure instead.
bool BattleControls::useMasterSkill(Vec2 point) {
    if (!battle_.isBattling() || !battle_.playerGate) return false;
    PlayEffect("SE_OK");
    if (!hasSelectSkill()) {
        selectCharacter(getTouchCharacter(Side::Any, point));
        unselectSkill();
        return false;
    }
    // A copy, because `unselectSkill` resets `skillTag_` long before the animation ends and
    // `finishUse` needs the tag.
    const int tag = skillTag_;
    const auto cast = skillOf(tag);
    if (!cast || !takeAim(*cast, point)) return false;
    ItemSlot& slot = *battle_.hud->slot(tag);
    if (slot.isSendingServer) return false;

    announceUse(slot, *cast);
    // The item takes effect and is spent only when this animation ends. Just the tag and the point
    // are handed on; skill and slot are looked up again then.
    const auto flash =
        createPassingAnimation(kCastAnimation, {.onDone = guard([this, tag, point] { finishUse(tag, point); })});
    // A smaller y lies nearer the viewer and gets a higher order: with a screen height of 640, a
    // point at y 200 gives 640 - 200 - 50 = 390.
    battle_.getCharacterLayer()->addChild(flash, toInt(VisibleSize.height - point.y - kCastDepth)).setPosition(point);
    unselectSkill();
    return true;
}

// Sees to it that an item for one figure has one of the right side selected. False when it cannot be used yet.
bool BattleControls::takeAim(const skill& cast, Vec2 point) {
    if (!cast.isSingleSkill()) return true;
    const bool forFriend = cast.isForSingleFriendSkill();
    const auto selected = battle_.selectTarget.lock();
    // For a friend's item `forFriend` is true and the figure must not be an enemy; for an attack
    // it is false and the figure must be one.
    if (selected && selected->isEnemyTeam() != forFriend) return true;

    const auto touched = getTouchCharacter(forFriend ? Side::Left : Side::Right, point);
    if (touched) {
        selectCharacter(touched);
        // A teleport's next touch is its destination.
        return selected || !cast.isSingleTelesportSkill();
    }
    // A selected figure of the wrong side costs the item its readiness. With none selected the
    // item stays readied, so the next touch can still choose a target.
    if (selected) {
        battle_.hud->showMessage(L(forFriend ? "Err_item_use_just_for_team1" : "Err_item_use_just_for_team2"));
        unselectSkill();
    } else {
        battle_.hud->showMessage(L("Text_Err_MustChooseTarget"));
    }
    return false;
}

// While its animation played, the fight may have ended, or another use of the slot may have come first.
void BattleControls::finishUse(int tag, Vec2 point) {
    if (!battle_.isBattling()) return;
    const auto cast = skillOf(tag);
    ItemSlot& slot = *battle_.hud->slot(tag);
    // The order matters: the effect is tried last, and a refused one costs no use.
    if (cast && slot.num > 0 && !slot.isSendingServer && takeEffect(*cast, point)) spend(slot);
}

bool BattleControls::takeEffect(const skill& cast, Vec2 point) {
    const auto target = battle_.selectTarget.lock();
    if (cast.isMultiPlayerTelesportSkill()) {
        // Walks a copy of the list, so a change to `team1` during a teleport cannot upset the
        // loop. The use counts even if no figure could move.
        for (const auto& figure : Figures(battle_.team1)) {
            if (figure->isActiveCharacter() && figure->canMovePosition()) figure->telesport(point);
        }
        return true;
    }
    if (cast.isRelifeSkill()) {
        // Only a selected figure that is dying can be revived; otherwise a message says what is
        // missing and the item is kept.
        const bool canRise = target && target->isDeathing();
        if (canRise) {
            battle_.relife(*target);
        } else {
            battle_.hud->showMessage(L(target ? "Text_Err_MustChooseDeathingTarget" : "Text_Err_MustChooseTarget"));
        }
        return canRise;
    }
    const CastResult result = battle_.playerGate->useSkillIfCan(cast.getTag(), point, target.get());
    if (!result && !result.message.empty()) battle_.hud->showMessage(result.message);
    return result.cast;
}

void BattleControls::spend(ItemSlot& slot) {
    // Must run before `clear`, which sets `resourceId` to 0, while the request needs it.
    if (isBagSlot(slot)) useItem(slot);
    slot.setNum(slot.num - 1);
    // From 2 uses the slot goes to 1 and keeps its skill; from 1 it goes to 0, and skill and icon
    // leave together.
    if (slot.num == 0) {
        battle_.playerGate->removeSkill(slot.tag);
        slot.clear();
    }
    unselectSkill();
}

// A refusal does not give the use back.
void BattleControls::useItem(ItemSlot& slot) {
    // Bars further uses of this slot until the reply is in; `useMasterSkill` and `finishUse` both
    // test it.
    slot.isSendingServer = true;
    // The reply may come after the slot was emptied or the battle closed, so tag and resource id
    // are copied and the battle is held weakly.
    SendServerMsg({"Player", "useItem", {{"resourceId", slot.resourceId}, {"num", 1}}},
                  [user = User, battle = weak(&battle_), tag = slot.tag, id = slot.resourceId](const Reply& reply) {
                      // Done before the battle is tested, so the player's count is right even when
                      // the battle is gone.
                      if (reply.succeeded()) user->decreaseResource(id, 1);
                      if (!battle) return;
                      battle->hud->slot(tag)->isSendingServer = false;
                      if (!reply.succeeded() && reply.decoded() && battle->isBattling())
                          battle->hud->showMessage(textOrKey(reply.code().text()));
                  });
}

void BattleControls::addPickItem(int resourceId) {
    if (resourceId <= 0 || !battle_.playerGate) return;
    ItemSlot* empty = nullptr;
    for (ItemSlot& slot : battle_.hud->slots) {
        if (isBagSlot(slot)) continue;
        // The same item adds to its slot's count and takes no second one.
        if (slot.skillTag > 0 && slot.resourceId == resourceId) return slot.setNum(slot.num + 1);
        // Remembers the first free slot but searches on: with slot 4 free and slot 5 holding this
        // item, slot 5 must get it.
        if (slot.skillTag == 0 && !empty) empty = &slot;
    }
    const auto item = createResource(resourceId, 1);
    // With both pick-up slots taken by other items, or an item that casts no skill, nothing is
    // added.
    if (!empty || item->getUseForSkillId() <= 0) return;
    // The skill is filed under the slot's own tag, which is how `skillOf` finds it.
    battle_.playerGate->addSkill(item->getUseForSkillId(), item->getUseForSkillLevel(), empty->tag, true);
    empty->fill(*item, 1);
}

}  // namespace tess
