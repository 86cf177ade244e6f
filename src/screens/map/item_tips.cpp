/*
 * Runs the tips card over the map and the actions on it. Bus events open and close the card, its
 * buttons post further events, and the routes bring those back to the sendServer methods. shown_
 * links the steps: showing fills it, the equip and lock requests take their ids from it, and
 * closing resets it. Player data changes only in the reply callbacks, once the server has
 * answered. Skills work alike but take their subject from the shared skillTipsSubject.
 */
#include "screens/map/item_tips.h"

#include "core/sound.h"
#include "data/texts.h"
#include "model/expedition/gate.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/reply_codes.h"
#include "net/request.h"
#include "panels/equipment_change_popup.h"
#include "panels/skill_tips_subject.h"
#include "screens/map/camera.h"
#include "screens/map/hub.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kHighestSkillLevel = 5;

// Constructing this object is what registers the handlers; its name is not used again.
const Routes routes({
    {EVENT_SHOW_ITEM_TIPS,
     [](WorldMapScene& scene, const EventMessage& event) { scene.tips->showItemTips(event.id.integer()); }},
    {EVENT_SHOW_EQUIP_TIPS,
     [](WorldMapScene& scene, const EventMessage& event) { scene.tips->showEquipTips(event.id.integer()); }},
    {EVENT_SHOW_OP_EQUIP_TIPS,
     [](WorldMapScene& scene, const EventMessage& event) {
         // The index names the hero who would wear the piece. The route above leaves that hero at
         // 0.
         scene.tips->showEquipTips(event.id.integer(), event.index.integer());
     }},
    {EVENT_UNSHOW_ITEM_TIPS,
     [](WorldMapScene& scene, const EventMessage&) {
         // The three cards share Panel_Mask, so one event closes whichever is open. A tap on the
         // mask posts the same event.
         scene.tips->unshowSkillTips();
         scene.tips->unshowItemTips();
         scene.tips->unshowMonsterTips();
     }},
    {EVENT_EQUIP,
     [](WorldMapScene& scene, const EventMessage& event) { scene.tips->sendServerEquip(event.id.integer()); }},
    {EVENT_UNEQUIP, [](WorldMapScene& scene, const EventMessage&) { scene.tips->sendServerUnEquip(); }},
    {EVENT_LOCK, [](WorldMapScene& scene, const EventMessage&) { scene.tips->sendServerLock(); }},
    {EVENT_USE, [](WorldMapScene& scene, const EventMessage& event) { scene.tips->sendServerUse(event.id.integer()); }},
    {EVENT_UP_SKILL, [](WorldMapScene& scene, const EventMessage&) { scene.tips->sendServerUpSkill(); }},
});

// Sends an action behind the waiting overlay. The player model ends with the scene, and so does the callback.
void sendAction(const ItemTips& tips, Request request, std::function<void(const Reply&)> onSuccess) {
    // A failed reply, or one without data, stops here, so the model and the card stay as they
    // were.
    const auto onReply = [onSuccess = std::move(onSuccess)](const Reply& reply) {
        if (reply.succeeded() && reply.data().present()) onSuccess(reply);
    };
    SendServerMsg(std::move(request), tips.guard(onReply), Blocking());
}

}  // namespace

// The buttons are bound once and read shown_ at the click, so the same bindings serve whatever the
// card shows later.
ItemTips::ItemTips(WorldMapScene& scene, Node& panel) : scene_(scene), panel_(panel) {
    Node& card = panel.at("Node_ItemTips");
    onClick(panel, "Panel_Mask", [] { SendEventDispatcher(EVENT_UNSHOW_ITEM_TIPS); });
    onClick(card, "Button_Equip", [this] { SendEventDispatcher(EVENT_EQUIP, shown_.playerHeroId); });
    onClick(card, "Button_UnEquip", [] { SendEventDispatcher(EVENT_UNEQUIP); });
    onClick(card, "Button_lock", [] { SendEventDispatcher(EVENT_LOCK); });
    onClick(card, "Button_Use", [this] {
        // The card can show an item that the player has run out of, and then the click does
        // nothing.
        if (User->hasResource(shown_.resourceId)) SendEventDispatcher(EVENT_USE, shown_.resourceId);
    });
}

// --- Showing ---

Node& ItemTips::open() {
    Node& card = panel_.at("Node_ItemTips");
    panel_.at("Panel_Mask").setVisible(true);
    card.setVisible(true);
    return card;
}

void ItemTips::showItemTips(int resourceId) {
    if (resourceId <= 0) return;
    const auto held = User->getResourceById(resourceId);
    // setTipsUI returns the subject the buttons will act on. Assigning it whole leaves no id of
    // the previous card behind.
    shown_ = setTipsUI(held ? held : createResource(resourceId, 0), open());
}

// An unknown piece returns before open(), so a card that is already showing stays unchanged.
void ItemTips::showEquipTips(int playerEquipmentId, int playerHeroId) {
    const auto piece = playerEquipmentId > 0 ? User->getEquipmentById(playerEquipmentId) : nullptr;
    if (!piece) return;
    // An id that matches no hero, such as the default 0, still goes into TipsHero, only without a
    // level and job type.
    const auto hero = User->getHeroById(playerHeroId);
    shown_ = setTipsUI(piece, open(),
                       hero ? TipsHero{playerHeroId, hero->getLevel(), hero->getJobTypeId()} : TipsHero{playerHeroId});
}

void ItemTips::hide(std::string_view tips) {
    panel_.at("Panel_Mask").setVisible(false);
    panel_.at(tips).setVisible(false);
}

// Resetting shown_ drops its ids, so a callback that needs one has to carry its own copy, as the
// equip, unequip and lock callbacks do.
void ItemTips::unshowItemTips() {
    shown_ = {};
    hide("Node_ItemTips");
}

void ItemTips::unshowSkillTips() {
    skillTipsSubject = {};
    hide("Node_SkillTips");
}

void ItemTips::unshowMonsterTips() {
    hide("Node_MonsterTips");
}

// --- Equipment ---

void ItemTips::sendServerEquip(int playerHeroId) {
    // Copied now and captured by value, because shown_ may have changed when the reply arrives.
    const int piece = shown_.playerEquipmentId;
    if (piece <= 0 || playerHeroId <= 0) return;
    sendAction(*this, {"Player", "equip", {{"playerEquipmentId", piece}, {"playerHeroId", playerHeroId}}},
               [=, this](const Reply& reply) {
                   serverRecieveEquip(piece, playerHeroId, reply.data()["downEquipId"].integer());
               });
}

// Both pieces are updated before ShowUpdateEquipProp is given the hero, so the exchange is
// complete by then. A downEquipId that matches no held piece just skips the first step.
void ItemTips::serverRecieveEquip(int playerEquipmentId, int playerHeroId, int downEquipId) {
    if (const auto replaced = User->getEquipmentById(downEquipId)) replaced->setUnEquiped();
    if (const auto piece = User->getEquipmentById(playerEquipmentId)) piece->setEquiped(playerHeroId);
    unshowItemTips();
    if (const auto hero = User->getHeroById(playerHeroId)) ShowUpdateEquipProp(*hero);
    SendEventDispatcher(EVENT_REFRESH_HEROS);
}

void ItemTips::sendServerUnEquip() {
    const int piece = shown_.playerEquipmentId;
    if (piece <= 0) return;
    sendAction(*this, {"Player", "unEquip", {{"playerEquipmentId", piece}}},
               [this, piece](const Reply&) { serverRecieveUnEquip(piece); });
}

void ItemTips::serverRecieveUnEquip(int playerEquipmentId) {
    const auto piece = User->getEquipmentById(playerEquipmentId);
    if (!piece) return;
    // Looked up before the piece is taken off, since the piece is the only thing here that tells
    // who wore it.
    const auto wearer = User->getHeroById(piece->getPlayerHeroId());
    piece->setUnEquiped();
    if (wearer) ShowUpdateEquipProp(*wearer);
    unshowItemTips();
    SendEventDispatcher(EVENT_REFRESH_HEROS);
}

// --- Locks ---

void ItemTips::sendServerLock() {
    if (shown_.resourceId <= 0 && shown_.playerEquipmentId <= 0) return;
    // One button locks items and equipment alike. A positive resourceId decides for the item, and
    // otherwise the piece is meant.
    Request request = shown_.resourceId > 0
                          ? Request("Resources", "playerResourcesLock", {{"resourceId", shown_.resourceId}})
                          : Request("Equipments", "playerEquipLock", {{"playerEquipmentId", shown_.playerEquipmentId}});
    // isLock carries the wanted state, not the present one: a locked subject sends 0, an unlocked
    // one sends 1.
    sendAction(*this, request.set("isLock", shown_.isLock ? 0 : 1),
               [this, subject = shown_](const Reply&) { serverRecieveLock(subject); });
}

// The subject is the copy taken when the request was sent, so isLock still holds the old state. If
// it was false, the server was asked for 1 and true is stored here.
void ItemTips::serverRecieveLock(const ItemTipsSubject& subject) {
    if (subject.resourceId > 0) {
        User->updateResourceIsLock(subject.resourceId, !subject.isLock);
    } else {
        User->updateEquipIsLock(subject.playerEquipmentId, !subject.isLock);
    }
    unshowItemTips();
    SendEventDispatcher(EVENT_REFRESH_RESOURCES);
}

// --- Items that open a stage ---

void ItemTips::sendServerUse(int resourceId) {
    if (resourceId <= 0) return;
    // This resource with a count of 0 is made only to ask about its kind; the player's own stock
    // is not touched.
    const bool isWorldBoss = createResource(resourceId, 0)->isOpenWorldBossItem();
    // Serves both requests below. The item is used up even if the reply has no pgDB record; a
    // stage is shown only when there is a record and addGate returns one.
    const auto serverRecieveUseItem = [=, this](const Reply& reply) {
        User->decreaseResource(resourceId, 1);
        const Value record = reply.data()["pgDB"];
        if (const auto gate = record.present() ? User->addGate(record) : nullptr) showOpenedGate(*gate, isWorldBoss);
    };
    if (!isWorldBoss)
        return sendAction(*this, {"Player", "useItem", {{"resourceId", resourceId}}}, serverRecieveUseItem);
    // A second boss is refused with a numbered code, which the player is told of.
    const auto onReply = [serverRecieveUseItem](const Reply& reply) {
        WorldBossStateHandler(reply, [&] {
            if (reply.data().present()) serverRecieveUseItem(reply);
        });
    };
    // Does not go through sendAction, which would drop a refused reply before
    // WorldBossStateHandler could see its code.
    SendServerMsg({"Player", "useItemOpenWorldBoss", {{"resourceId", resourceId}}}, guard(onReply), Blocking());
}

// The card, the bag and the town are closed first, so that the map is in view when the camera
// moves to the stage.
void ItemTips::showOpenedGate(const _gate& gate, bool isWorldBoss) {
    ShowSystemInfo(isWorldBoss ? L("Txt_OpenWorldMonster", gate.getGateName()) : L("Txt_open_treasure"));
    unshowItemTips();
    scene_.unShowBag();
    scene_.closeTown();
    // Its icon comes first, as that lets the camera go so far.
    SendEventDispatcher(EVENT_GET_NEW_GATE, gate.getPlayerGateId());
    scene_.camera->lockGate(gate.getPlayerGateId());
    ShowNoticeTip(mapNoticePanel(), gate.position(), L("Msg_Find_Monster_Nest", ""), {.delay = 3, .hold = 3});
}

// --- Skills ---

void ItemTips::sendServerUpSkill() {
    // A copy, because unshowSkillTips resets the shared subject and may do so before the reply
    // comes.
    const SkillTipsSubject skill = skillTipsSubject;
    // At level 4 the request still goes out; at 5 the player only gets the notice.
    if (skill.skillLv >= kHighestSkillLevel) return ShowSystemInfo(L("level_max"));
    if (skill.playerHeroId <= 0 || (skill.skillId <= 0 && skill.passiveSkillId <= 0)) return;
    const auto serverRecieveUpSkill = [skill](const Reply& reply) {
        PlayEffect("skillup");
        // The gold is taken before skillLevel is looked at. A reply without skillLevel ends after
        // that, with no new level and no refresh.
        User->decreaseResource(kGoldId, reply["costGold"].integer());
        if (!reply["skillLevel"].present()) return;
        User->upHeroSkill(skill.playerHeroId, skill.skillId, skill.passiveSkillId, reply["skillLevel"].integer());
        // Passive skills count toward the attributes.
        if (const auto hero = User->getHeroById(skill.playerHeroId)) hero->buildAttributes();
        SendEventDispatcher(EVENT_REFRESH_HEROS);
    };
    sendAction(
        *this,
        {"Heros",
         "updateSkillLevel",
         {{"playerHeroId", skill.playerHeroId}, {"skillId", skill.skillId}, {"passiveSkillId", skill.passiveSkillId}}},
        serverRecieveUpSkill);
}

}  // namespace tess
