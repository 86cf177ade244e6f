/*
 * Takes the payment for a hero's growth, either items fed for experience or the cost of a star,
 * and updates the hero's record. Both requests find the caller's hero, work out and check the
 * whole cost, pay it, and only then change the hero. They end in the same reply, which holds the
 * hero's attributes after the change and the items that were taken.
 */
#include "rules/hero_stars.h"
#include "rules/levels.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/item_rows.h"
#include "server/handlers.h"
#include "server/player/heroes.h"
#include "server/player/player.h"

// The hero house's two ways of making a hero stronger. The client adds the experience or the star itself.
namespace tess::server {

namespace {

// Applies to each entry of the list by itself, not to their sum.
constexpr int kMostItemsAtOnce = 100'000;

Value growthReply(const HeroRecord& hero, const ItemCounts& taken) {
    Value res = Value::record();
    for (const auto [id, count] : taken) {
        const std::string key = std::to_string(id);
        // Adds up entries with the same id, so {7, 2} and {7, 3} are reported as 5 of item 7 and
        // not as the last one alone.
        res.set(key, res[key].integer() + count);
    }
    const Value propData =
        Value::record({{"strProp", hero.strProp}, {"agiProp", hero.agiProp}, {"intProp", hero.intProp}});
    return Value::record({{"propData", propData}, {"res", res}});
}

Value heroLevelUp(Call& call) {
    HeroRecord& hero = call.player().hero(call.integer("playerHeroId"));
    require(levelOf(hero) <= GetMaxLevel(LEVELTYPE_HERO), "Err_HeroAtHighestLevel");
    ItemCounts fed;
    double exp = 0;
    for (const auto& [id, amount] : call.table("goodsList").entries()) {
        const int count = amount.integer();
        // Comparing with the plain number refuses fractions: 2.5 can't equal a whole count.
        require(count >= 1 && count <= kMostItemsAtOnce && count == amount.number(), kBadRequest);
        const auto item = findRow<ResourceRow>(id.integer());
        require(item && item->giveHeroExp > 0, "Err_CannotUseItem");
        fed.push_back({item->id, count});
        exp += item->giveHeroExp * count;
    }
    require(!fed.empty(), kBadRequest);
    // Paid in one go after each entry has passed, so a bad one late in the list is found before
    // anything is taken.
    call.player().pay(fed);
    addHeroExp(hero, exp, call.dice());
    return growthReply(hero, fed);
}

// A named hero's attributes follow from its star; a random hero's are stored, and grow as fast as its job can.
void growOneStar(HeroRecord& hero) {
    ++hero.star;
    const auto job = findJobType(jobTypeOf(hero));
    // Without a known job there are no growth figures, and the star alone goes up.
    if (!job) return;
    const auto grow = [rate = getQualityUpRate(qualityOf(hero))](std::optional<double>& attribute, double growth) {
        // An attribute that isn't stored stays that way. One that is gains its job's growth times
        // the quality's rate: 5 at a rate of 1.2 adds 6.
        if (attribute) *attribute += growth * rate;
    };
    grow(hero.strProp, job->maxStrGrow);
    grow(hero.agiProp, job->maxAgiGrow);
    grow(hero.intProp, job->maxIntGrow);
}

Value heroLevelStar(Call& call) {
    HeroRecord& hero = call.player().hero(call.integer("playerHeroId"));
    const auto row = findRow<HeroRow>(hero.heroId);
    // The cost is looked up with the star the hero has now, so this must come before growOneStar.
    // An empty cost means that there is no further star to buy.
    const ItemCounts cost = nextStarCost(row ? row->cType : "", hero.star);
    require(!cost.empty(), "Err_HeroAtMostStars");
    call.player().pay(cost);
    growOneStar(hero);
    return growthReply(hero, cost);
}

const Handlers kHeros("Heros", {{"heroLevelUp", heroLevelUp}, {"heroLevelStar", heroLevelStar}});

}  // namespace

}  // namespace tess::server
