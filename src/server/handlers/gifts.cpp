// Winning a hero's affection.
#include <algorithm>

#include "data/tables.h"
#include "rules/levels.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/free_gift_row.h"
#include "rules/rows/item_rows.h"
#include "server/handlers.h"
#include "server/player/heroes.h"
#include "server/player/player.h"

namespace tess::server {
namespace {

// These two give the points that the gift is worth.
double giveItem(Call& call, const HeroRow& hero) {
    Player& player = call.player();
    const auto gift = findRow<ResourceRow>(call.integer("rid"));
    require(gift && gift->feelingValue > 0, "Err_CannotUseItem");
    // Despite its name giveGiftCD holds the time of the last gift, not the end of the wait. The
    // wait is added here each time.
    require(call.now() >= player.profile.giveGiftCD + systemPar("giveGiftTime"), "Err_GiftTooSoon");
    player.pay(gift->id, call.integer("num", 1, 1));
    player.profile.giveGiftCD = call.now();
    const bool isLiked = gift->feelingType == hero.likes.feelingType;
    // With a feelingValue of 15 and a GracesByLikePar of 0.5, a liked gift gives 15 * 1.5 = 22.5,
    // rounded to 23, and another gives 15.
    return std::round(gift->feelingValue * (isLiked ? 1 + systemPar("GracesByLikePar") : 1));
}

double giveKindWord(Call& call, const HeroRow& hero) {
    // Sets the flag and tests its old value in one step, so a second kind word is refused while
    // the flag stands at 1.
    require(std::exchange(call.player().profile.freeGift, 1) == 0, "Err_FreeGiftGiven");
    const auto row = findFreeGift(hero.heroId);
    // Looks for the answer that the client named among the row's numbered ones. One whose
    // freeChoose is 0 can't be picked.
    for (int n = 1; row && n <= FreeGiftRow::kAnswers; ++n) {
        if (call.text("freeReward") == FreeGiftRow::rewardName(n) && row->answer(n).freeChoose != 0)
            return row->answer(n).freeReward;
    }
    refuse(kBadRequest);
}

Value giveGift(Call& call) {
    HeroRecord& hero = call.player().hero(call.integer("playerHeroId"));
    const auto row = findRow<HeroRow>(hero.heroId);
    require(row != nullptr, kBadRequest);
    const double room = roomForAffection(hero);
    // Asked before either kind of gift is taken, so that a hero with full affection costs the
    // player nothing.
    require(room > 0, "Err_AffectionAtMost");

    // Only the chosen branch runs, so a request with freeReward pays no item. With room for 10 and
    // a gift worth 23, the hero gains 10 and the client is told 10, though the item is spent
    // whole.
    const double gained =
        std::min(room, call["freeReward"].present() ? giveKindWord(call, *row) : giveItem(call, *row));
    hero.loyalvalues += gained;
    return Value::record({{"giveGiftCD", call.player().profile.giveGiftCD},
                          {"loyalvaluesLv", GetExpLevel(LEVELTYPE_LOYALALUES, hero.loyalvalues)},
                          {"addLoyalvalues", gained}});
}

const Handlers kHandlers("Heros", {{"giveGift", giveGift}});

}  // namespace
}  // namespace tess::server
