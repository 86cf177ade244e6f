// Crafting, melting, and posting and cancelling exchange orders. help.cpp has the requests of those who answer.
#include "rules/trades.h"

#include "data/numbers.h"
#include "rules/rows/item_rows.h"
#include "server/handlers.h"
#include "server/help.h"
#include "server/player/players.h"

namespace tess::server {
namespace {

// From this quality on, goods melt into the alchemist's tokens, each worth ten of the smith's.
constexpr int kFineQuality = 3, kSmithTokensInOne = 10;
constexpr int kBestQuality = 4, kMasterpieceMessage = 23, kHearersOfNews = 10;

// --- Crafting ---

// The hotter the furnace, the further each attribute is drawn toward the best that it can be.
void temper(EquipmentRecord& piece, const Product& product, double temperature) {
    for (auto& [name, value] : piece.baseAttr.entries) {
        // At half the greatest heat, a value of 40 with a best of 60 has room for 20 and rises to
        // 50. A value already at or above its best has no room and stays. The lesser of the two is
        // added because rounding may overshoot: at full heat a room of 0.6 rounds to 1, but 0.6 is
        // added.
        const double room = std::max(product.baseAttr_max[name] - value, 0.0);
        value += std::min(std::round(room * temperature / kHottestFurnace), room);
    }
}

// A piece of the best quality is news on the boards of its maker and of some others.
void spreadFame(Player& smith, const EquipmentRecord& piece) {
    if (findRowOrBlank<EquipmentRow>(piece.equipmentId)->quality < kBestQuality) return;
    const TownMessage news{.eventMessageId = kMasterpieceMessage, .Tname = smith.profile.nickName};
    smith.addMessage(news);
    for (const std::string& uuid : smith.call().loaded<Players>().peersOf(smith, kHearersOfNews)) {
        // A peer who cannot be found is passed over, and the others still get the news.
        if (Player* peer = smith.call().findPlayer(uuid)) peer->addMessage(news);
    }
}

Value alchimie(Call& call) {
    Player& player = call.player();
    const auto kind = static_cast<RecipeKind>(call.integer("alchimieType", 1, 2));
    const Product product = productOf(kind, call.integer("id"));
    const auto recipe = findRecipe(kind, product.id);
    // A product without a cost is refused, so that nothing can be made for free.
    require(recipe && !product.cost.empty(), kBadRequest);
    require(player.profile.hasFinishedGate(recipe->unlockGatesId) && player.level() >= product.alchimieLv,
            "Err_RecipeLocked");
    for (const auto [rid, n] : product.cost) player.pay(rid, n);

    Value data = Value::record();
    // A reference into the profile, so the changes below are what the next crafting starts from.
    double& temperature = player.profile.temperature;
    if (kind == RecipeKind::Equipment) {
        EquipmentRecord& piece = player.addEquipment(product.id);
        // The piece is tempered at the heat before this forging cools the furnace, and before it
        // is written to the reply, which would otherwise show the untempered attributes.
        temper(piece, product, temperature);
        spreadFame(player, piece);
        data.set("playerEquipment", toValue(piece));
        temperature -= systemPar("ForgingHeatLoss");
    } else {
        player.give(product.id, 1);
        temperature += systemPar("BrewingHeatGain");
    }
    // Forging cools the furnace and brewing heats it, so either end may be passed: a loss of 5 at
    // a heat of 3 gives 0. Staying within these bounds also keeps the share used by `temper`
    // between 0 and 1.
    temperature = std::clamp(temperature, 0.0, kHottestFurnace);
    data.set("temperature", temperature);
    return data;
}

// --- Melting ---

struct Melted {
    double smeltingValue;
    int quality;
};

Melted meltPiece(Player& player, int playerEquipmentId) {
    // A copy, because its `equipmentId` is still needed after the piece has been removed.
    const EquipmentRecord piece = player.equipment(playerEquipmentId);
    require(!piece.isLock, "Err_GoodsLocked");
    require(piece.playerHeroId == 0, "Err_CannotMeltWorn");
    player.removeEquipment(playerEquipmentId);
    const auto row = findRowOrBlank<EquipmentRow>(piece.equipmentId);
    return {row->smeltingValue, row->quality};
}

Melted meltItem(Player& player, int resourceId) {
    require(!player.isLocked(resourceId), "Err_GoodsLocked");
    player.pay(resourceId, 1);
    const auto row = findRowOrBlank<ResourceRow>(resourceId);
    return {row->smeltingValue, row->quality};
}

Value meltingResource(Call& call) {
    Player& player = call.player();
    const auto slots = fromValue<std::vector<MeltGoods>>(call.table("resData"));
    // The list must fill the furnace exactly; fewer goods are refused as well as more.
    require(slots.size() == kMeltingSlots, kBadRequest);

    // Values are summed by quality first and rounded once per sum, so fractions of single goods
    // are not lost one by one.
    double plain = 0, fine = 0;
    for (const MeltGoods& goods : slots) {
        const Melted melted = goods.type == _RDATA_TYPE_EQUIP ? meltPiece(player, goods.playerEquipmentId.value_or(0))
                                                              : meltItem(player, goods.resourceId.value_or(0));
        require(melted.smeltingValue > 0, "Err_CannotMelt");
        (melted.quality >= kFineQuality ? fine : plain) += melted.smeltingValue;
    }
    const int fineYield = roundToInt(fine * systemPar("MeltingYield"));
    const int plainYield = roundToInt(plain * systemPar("MeltingYield"));
    // What is left of the fine yield after whole alchemist's tokens is paid in smith's tokens.
    // With a yield of 0.5, plain goods worth 30 and fine goods worth 54 give 15 and 27, which
    // become 15 + 7 = 22 smith's tokens and 2 alchemist's tokens.
    ItemCounts tokens{{kSmithTokenId, plainYield + fineYield % kSmithTokensInOne},
                      {kAlchemistTokenId, fineYield / kSmithTokensInOne}};
    std::erase_if(tokens, [](const ItemCount& token) { return !token.valid(); });
    player.give(tokens);
    return toValue(tokens);
}

// --- Exchanging ---

bool isTradeable(int resourceId) {
    // An id without a row is not tradeable, and both columns must be positive. Both sides of an
    // order have to pass this.
    const auto row = findRow<ResourceRow>(resourceId);
    return row && row->exchange > 0 && row->rarity > 0;
}

Value getMyOrdersInfo(Call& call) {
    return toValue(call.player().state<StandingOrder>().order);
}

Value chatExchangeGoods(Call& call) {
    Player& player = call.player();
    const OrderRecord order{call.integer("getGoodsId"), call.integer("getGoodsNum"), call.integer("costGoodsId"),
                            call.integer("costGoodsNum")};
    require(isTradeable(order.getId) && isTradeable(order.costId) && order.getNum > 0, kBadRequest);
    // The client names the price, but the order stands only if it equals the one worked out here,
    // so a player is not charged a sum other than the one sent. The check above comes first, so a
    // price is asked only for tradeable goods in a positive number.
    require(order.costNum == exchangePrice({order.getId, order.getNum}, order.costId), kBadRequest);
    auto& standing = player.state<StandingOrder>().order;
    // A player has one order at a time; it must be cancelled or otherwise cleared before another
    // is posted.
    require(!standing, "Err_OrderStands");
    // This tests how much gold the player holds against a parameter. The amount taken below is
    // `exchangeFee`.
    require(player.count(kGoldId) >= systemPar("exchangeGoldValue"), "Err_NotEnoughGold");
    require(!player.isLocked(order.costId), "Err_GoodsLocked");

    // The goods leave the player when the order is posted, not when it is answered, so they cannot
    // be spent meanwhile. `cancelOrder` relies on this when it gives back `costNum` of them.
    player.pay(order.costId, order.costNum);
    player.pay(kGoldId, exchangeFee(order.getId));
    standing = order;
    return toValue(order);
}

// The fee is not given back.
Value cancelOrder(Call& call) {
    // Taking the order and clearing it are one step, so cancelling again finds nothing and gives
    // no second refund.
    const auto order = std::exchange(call.player().state<StandingOrder>().order, std::nullopt);
    if (!order) return {};
    call.player().give(order->costId, order->costNum);
    return Value::record({{"rid", order->costId}, {"num", order->costNum}});
}

const Handlers kResources("Resources", {{"alchimie", alchimie}, {"meltingResource", meltingResource}});
const Handlers kPlayer("Player", {{"getMyOrdersInfo", getMyOrdersInfo},
                                  {"chatExchangeGoods", chatExchangeGoods},
                                  {"cancelOrder", cancelOrder}});

}  // namespace
}  // namespace tess::server
