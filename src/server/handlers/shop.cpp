// The common shop and the black market.
#include "data/constants/items.h"
#include "rules/rows/shop_row.h"
#include "server/handlers.h"
#include "server/player/owned.h"
#include "server/player/player.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// Sells goods from two shops that work differently. The common shop stores nothing for the player:
// a purchase looks up the good, takes the price and gives the goods. The black market keeps its
// drawn offers in the player's state, where refreshShopInfo replaces them all at once,
// shopBuyBlackMarket marks one as sold, and sendOffers copies them into the player's record. The
// age of a draw is judged by its first offer.
struct BlackMarket {
    static constexpr auto kName = "blackMarket";
    // In the order of their cells.
    std::vector<ShopOfferRecord> offers;
    TESS_FIELDS(offers)

    bool isStale(int64_t now) const { return offers.empty() || now >= offers.front().startTime + systemPar("ShopCD"); }
};

// No two are alike.
std::vector<ShopOfferRecord> drawOffers(Player& player) {
    std::vector<Ref<const ShopRow>> stock;
    for (const auto& row : allRows<ShopRow>()) {
        if (row->shopType == ShopRow::kBlackMarket && row->needLevel <= player.level()) stock.push_back(row);
    }
    std::vector<ShopOfferRecord> offers;
    // Stops early when the stock runs out: three fitting rows fill cells 1 to 3 even if
    // ShopGoodsNum is larger.
    for (int position = 1; position <= ShopGoodsNum && !stock.empty(); ++position) {
        const Ref<const ShopRow> row = player.call().dice().pick(stock);
        std::erase(stock, row);
        offers.push_back({.playerShopId = player.nextId("shopOffer"),
                          .shopPosition = position,
                          .state = _SHOP_STATE_SELLING,
                          .startTime = static_cast<double>(player.call().now()),
                          .resourceId = row->goodsId,
                          .num = row->goodsNum,
                          .equipId = row->equipId,
                          .tradeForResourceId = row->tradeForId,
                          .tradeForNum = row->tradeForNum});
    }
    return offers;
}

// Asking early for the automatic renewal gives the present offers again.
Value refreshShopInfo(Call& call) {
    Player& player = call.player();
    BlackMarket& market = player.state<BlackMarket>();
    const bool isPaid = static_cast<ShopRenewal>(call.integer("refreshType", 1, 2)) == ShopRenewal::Paid;
    if (isPaid) {
        // The count goes up before it is compared, so with 3 renewals allowed the third passes and
        // the fourth is refused.
        require(++player.profile.shopRefreshLimit <= renewalsAllowed(), "Err_Refresh_Shop_Time");
        player.pay(kCoinId, renewalPrice());
    }
    // With a ShopCD of 3600, offers drawn at second 1000 are stale from 4600 on; an empty market
    // is stale at once.
    if (isPaid || market.isStale(call.now())) market.offers = drawOffers(player);
    return toValue(market.offers);
}

void shopBuyNormal(Call& call) {
    const auto good = findCommonGood(call.integer("playerShopId"));
    require(good != nullptr, "Err_OfferGone");
    // Held in 64 bits, so that both products below are too. Three units of a good that gives 10
    // for 5 cost 15 and bring 30.
    const int64_t units = call.integer("num", 1, ShopRow::kMostUnits);
    call.player().pay(good->tradeForId, units * good->tradeForNum);
    call.player().give(good->goodsId, units * good->goodsNum);
}

void shopBuyBlackMarket(Call& call) {
    Player& player = call.player();
    // A reference into the stored offers, so the sold mark stays with the player until the next
    // draw.
    ShopOfferRecord& offer = requireById(player.state<BlackMarket>().offers, &ShopOfferRecord::playerShopId,
                                         call.integer("playerShopId"), "Err_OfferGone");
    require(offer.state == _SHOP_STATE_SELLING, "Err_OfferGone");
    player.pay(offer.tradeForResourceId, offer.tradeForNum);
    offer.state = _SHOP_STATE_SOLD;
    // A positive equipId makes the offer a piece of equipment; resourceId and num are then not
    // read.
    if (offer.equipId > 0) {
        call.set("pemDB", toValue(player.addEquipment(offer.equipId)));
    } else {
        player.give(offer.resourceId, offer.num);
    }
}

void sendOffers(Player& player, Value& record) {
    record.set("shopData", toValue(player.state<BlackMarket>().offers));
}

const Handlers kHandlers("Shop", {{"refreshShopInfo", refreshShopInfo},
                                  {"shopBuyNormal", shopBuyNormal},
                                  {"shopBuyBlackMarket", shopBuyBlackMarket}});
const Topic kShopTopic({.onRecord = sendOffers});

}  // namespace
}  // namespace tess::server
