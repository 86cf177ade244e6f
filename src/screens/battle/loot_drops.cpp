// What falls during a fight, and the taking of it.
#include "base/random.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "model/expedition/task.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/reward.h"
#include "model/player/user.h"
#include "net/request.h"
#include "rules/distances.h"
#include "screens/battle/battle_field.h"
#include "screens/battle/loot.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kPickReach = 100, kDigReach = 200;
constexpr int kDigAnimation = 221, kBoxAnimation = 517;
constexpr double kBoxScale = 0.3, kHopHeight = 150;

int depthOf(Vec2 point) {
    return toInt(DesignHeight - point.y);
}

Vec2 scattered(Vec2 point) {
    const double across = dice().between(-49, 50);
    return point + Vec2{across, static_cast<double>(dice().between(-49, 50))};
}

void hopAway(Node& node, Vec2 from) {
    // An item may still be in its falling jump when it is taken, and two jumps at once would fight
    // over its position.
    node.stopAllActions();
    node.run({act::jumpTo(2, from + Vec2{0, 100}, kHopHeight, 1), act::hide()});
}

// Only a show: the piece itself comes with the end of the battle.
void flyEquipment(int equipmentId, Vec2 screenPoint) {
    if (!Panel_System) return;
    Node& piece = Panel_System->at("Panel_FlyItems").addChild(make<Node>(), depthOf(screenPoint));
    Sprite& glow = piece.add<Sprite>("goldlight.png");
    glow.setScale(1.8);
    glow.run(act::forever(act::rotateBy(4, 360)));
    Sprite& shadow = piece.add<Sprite>("battleImg/shadow.png");
    // The shadow is added before the icon and so lies beneath it. It is centred on the icon's
    // lower edge: for an icon 80 high, y is -40.
    shadow.setY(-piece.add<Sprite>(createEquipment(equipmentId)->getIcon()).height() / 2);
    piece.setScale(0.5);
    piece.setPosition(screenPoint);
    // The steps run in turn: a hop of 1 second, a rest of 0.5, then 0.8 of shrinking on the way to
    // the upper right, after which the node removes itself.
    piece.run({act::jumpTo(1, scattered(screenPoint), kHopHeight, 1), act::delay(0.5),
               act::parallel({act::scaleTo(0.8, 0.001), act::moveTo(0.8, {0.65 * DesignWidth, 0.9 * DesignHeight})}),
               act::removeSelf()});
}

// What is granted goes to the player even when the battle is over by then. `onReply` gets nothing for a refusal.
void askForDrop(int playerGateId, int type, std::function<void(const std::optional<ItemCounts>&)> onReply) {
    const auto task = User->getPlayerTaskByPlayerGateId(playerGateId);
    // Without a task nothing is sent, and onReply is not called at all, not even with nothing.
    if (!task) return;
    SendServerMsg({"Player", "getGateDrop", {{"type", type}, {"playerTaskId", task->getPlayerTaskId()}}},
                  [=, user = User](const Reply& reply) {
                      if (!reply.succeeded() || !reply.data().present()) return onReply(std::nullopt);
                      const ItemCounts granted = fromValue<Literal<ItemCounts>>(reply["dropResourceInfo"]);
                      // The resources are booked here, before onReply, so the callbacks have only
                      // the showing to do and must not add them again.
                      for (const ItemCount& item : granted) user->addResource(item.resourceId, item.num);
                      if (type == kGateDropMineral) user->setMineDropPicked(playerGateId);
                      onReply(granted);
                  });
}

}  // namespace

// --- Ground items ---

void Loot::showNormalDrop(_character& fallen) {
    const Vec2 point = fallen.getPosition();
    // The piece flies on a panel outside the map, so the map position has to be turned into a
    // screen point first.
    if (fallen.fate.dropEquipmentId > 0)
        flyEquipment(fallen.fate.dropEquipmentId, field_.Map_Characters.toWorld(point));
    for (PickItem& item : fallen.fate.pickItems) {
        // The mark is set in the same step as the test, so a second call for the same figure drops
        // nothing twice. An item whose hp is not 0 is left unmarked.
        if (item.hp == 0 && !std::exchange(item.picked, true)) dropPickItem(item.rid, point);
    }
}

int Loot::getGroundItemId() const {
    int largest = 0;
    for (const GroundItem& item : groundItems) largest = std::max(largest, item.id);
    // With ids 3 and 7 on the ground the next is 8; with none, or only negative ones, it is 1.
    // Taken items are erased, so an id may come round again.
    return largest + 1;
}

void Loot::dropPickItem(int resourceId, Vec2 point) {
    if (resourceId <= 0) return;
    PlayEffect("get_box");
    const auto node = createItemNode(resourceId, 1);
    field_.Map_Characters.addChild(node, depthOf(point)).setPosition(point + Vec2{-50, 100});
    node->run(act::jumpTo(2, scattered(point), kHopHeight, 1));
    groundItems.push_back({getGroundItemId(), resourceId, point.x, point.y, node});
}

std::optional<int> Loot::pickUpNear(Vec2 point) {
    const auto found = std::ranges::find_if(groundItems, [point](const GroundItem& item) {
        // Reach is measured to where the node is now, not to the recorded x and y, which for a
        // dropped item leave out the scatter. The first match in list order wins, even if another
        // lies closer.
        return item.itemNode && inDistance(item.itemNode->position(), point, kPickReach);
    });
    if (found == groundItems.end()) return std::nullopt;
    // A copy, since erase ends the life of the record while its node, position and rid are still
    // needed below.
    const GroundItem item = *found;
    groundItems.erase(found);
    hopAway(*item.itemNode, {item.x, item.y});
    tell({item.x, item.y}, L("Txt_pickItemTips") + createResource(item.rid)->getName());
    return item.rid;
}

void Loot::tell(Vec2 point, const std::string& news) const {
    ShowNoticeTip(&field_.Map_Characters, point, news, kUsualNotice);
}

// --- The runner's box ---

void Loot::sendServerDropSpecialBox(int playerGateId, Vec2 point, std::function<void(const std::string&)> announce) {
    askForDrop(playerGateId, kGateDropBox, guard([=, this](const std::optional<ItemCounts>& granted) {
                   // Only the first box is shown and announced. A later grant has already reached
                   // the player through askForDrop and simply ends here.
                   if (!granted || specialBox) return;
                   dropSpecialBox(point);
                   if (const std::string list = GetRewardInfoStr(*granted); !list.empty())
                       announce(L("Txt_GetGoblinBox") + list);
               }));
}

void Loot::dropSpecialBox(Vec2 point) {
    PlayEffect("diggold");
    specialBox = createAnimation(kBoxAnimation);
    specialBox->setScale(kBoxScale);
    field_.Map_Characters.addChild(specialBox, depthOf(point)).setPosition(point);
}

// --- The mineral ---

bool Loot::hasMineralNear(Vec2 point) const {
    // Coordinates still at 0 mean that placeMineral never laid a deposit.
    return mineDropX > 0 && mineDropY > 0 && !mineDropPicked && !mineDrop.empty() &&
           inDistance(point, {mineDropX, mineDropY}, kDigReach);
}

void Loot::sendServerPickMineral(int playerGateId, Vec2 point) {
    // Set before the request goes out, so that hasMineralNear turns false at once and the deposit
    // is not offered again while the reply is pending.
    mineDropPicked = true;
    // In the order of depth, as the deposit lies, so that the notice of what was dug floats over the dust.
    field_.Map_Characters.addChild(createPassingAnimation(kDigAnimation), depthOf(point)).setPosition(point);
    askForDrop(playerGateId, kGateDropMineral, guard([this, point](const std::optional<ItemCounts>& granted) {
                   // A refusal becomes an empty grant: the lumps still hop away, but there is
                   // neither sound nor notice.
                   showGetMineral(granted.value_or(ItemCounts()), point);
               }));
}

void Loot::showGetMineral(const ItemCounts& granted, Vec2 point) {
    for (MineralLump& lump : mineDrop) {
        // The lumps stay in mineDrop, and the picked mark keeps each from hopping twice. All leave
        // from the middle of the deposit, wherever they were scattered.
        if (!std::exchange(lump.picked, true) && lump.mineNode) hopAway(*lump.mineNode, {mineDropX, mineDropY});
    }
    if (granted.empty()) return;
    PlayEffect("diggold");
    if (const std::string list = GetRewardInfoStr(granted); !list.empty()) tell(point, L("Txt_Get_Mineral", list));
}

}  // namespace tess
