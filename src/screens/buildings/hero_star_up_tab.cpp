/*
 * Shows the selected hero's stars, the price of the next one and the growth it brings, and asks
 * the server for that star. showLevelStarDetail draws the tab and, through showCost, leaves in
 * notToUpsatr_ the reason why the star can't be bought, if there is one. sendUpStarMsg relies on
 * that stored answer instead of checking the items again, so the tab must be redrawn when the hero
 * or the stock changes.
 */
#include "screens/buildings/hero_star_up_tab.h"

#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/hero_detail.h"
#include "panels/hero_sheet.h"
#include "panels/item_cells.h"
#include "rules/hero_stars.h"
#include "rules/rows/figure_rows.h"
#include "screens/buildings/hero_growth.h"
#include "screens/buildings/hero_house_layer.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// The panel's slots count from 1. A cost may have at most this many entries, since showCost looks
// at no more.
constexpr int kCostSlots = 5;
constexpr Colour kEnough{164, 255, 0}, kShort{255, 0, 14};
constexpr double kCountMargins = 28;

// A hero without a hero id is shown the greatest growth of its job, where the level-up tab shows a
// range. Either way the three values are multiplied by the rate for the hero's quality.
void showGrowthOfOneStar(const _character& hero, Node& panel) {
    Primaries growth{hero.getStrGrow(), hero.getAgiGrow(), hero.getIntGrow()};
    if (const auto& job = hero.getJobTypeObj(); job && hero.getHeroId() <= 0) {
        growth = {job->maxStrGrow, job->maxAgiGrow, job->maxIntGrow};
    }
    growth = growth * getQualityUpRate(hero.getQuality());
    showIncrease(panel, "str", attributeText(growth.str));
    showIncrease(panel, "agi", attributeText(growth.agi));
    showIncrease(panel, "int", attributeText(growth.int_));
}

}  // namespace

HeroStarUpTab::HeroStarUpTab(HeroHouseLayer& house, Node& panel) : house_(house), panel_(panel) {
    onClick(panel, "Button_star", guard([this] { sendUpStarMsg(); }));
}

void HeroStarUpTab::showLevelStarDetail(const _character& hero) {
    setHeroHouseLevelUpDetail(hero, panel_);
    for (int star = 1; star <= kMostStars; ++star) {
        // Both pictures of a star are set, so exactly one of them shows: with 3 stars, 1 to 3 are
        // lit and the rest are grey.
        panel_.at(fmt::format("star_light_{}", star)).setVisible(star <= hero.getStar());
        panel_.at(fmt::format("star_grey_{}", star)).setVisible(star > hero.getStar());
    }
    const bool hasThemAll = hero.getStar() >= kMostStars;
    panel_.at("Text_starmax").setVisible(hasThemAll);
    for (const char* name : {"Panel_1", "Button_star"}) panel_.at(name).setVisible(!hasThemAll);

    const ItemCounts cost = nextStarCost(hero.getCType(), hero.getStar());
    // Must come before showCost, which may change it to ItemsShort; set afterwards, it would wipe
    // out that finding.
    notToUpsatr_ = cost.empty() ? Obstacle::NoNextStar : Obstacle::None;
    showCost(cost);
    if (!cost.empty()) showGrowthOfOneStar(hero, panel_);
}

void HeroStarUpTab::showCost(const ItemCounts& cost) {
    for (int slot = 1; slot <= kCostSlots; ++slot) {
        Node& holder = panel_.at(fmt::format("cost_goods_{}", slot));
        Node& ground = panel_.at(fmt::format("cost_goods_bg_{}", slot));
        Text& count = panel_.at<Text>(fmt::format("cost_goods_num_{}", slot));
        const bool used = slot <= std::ssize(cost);
        // Emptied even when the slot is unused, or the item drawn for the last hero would remain.
        holder.removeAllChildren();
        ground.setVisible(used);
        count.setVisible(used);
        if (!used) continue;

        const auto [id, needed] = cost[slot - 1];
        const bool enough = User->isEnough(id, needed);
        // One short item is enough to block the star, and a later slot with enough of its item
        // does not undo this.
        if (!enough) notToUpsatr_ = Obstacle::ItemsShort;
        setUI(createResource(id, 1), holder.addChild(createItemCell(holder.width())));
        count.setText(fmt::format("{}/{}", User->getResourceNum(id), needed));
        count.setTextColour(enough ? kEnough : kShort);
        // The ground is fitted after the text is set, as it follows the text's width: 60 wide
        // gives 88.
        ground.setSize({count.width() + kCountMargins, ground.height()});
    }
}

void HeroStarUpTab::sendUpStarMsg() {
    const auto hero = house_.getHeroInfo();
    if (!hero) return;
    if (notToUpsatr_ == Obstacle::ItemsShort) return ShowSystemInfo(L("Txt_goos_enough"));
    if (notToUpsatr_ == Obstacle::NoNextStar) return ShowSystemInfo(L("Txt_star_max"));

    // The new star is counted from the hero as it was at sending. It is set in the callback given
    // to celebrate, so a failed reply changes nothing.
    const auto onReply = [this, hero, star = hero->getStar() + 1](const Reply& reply) {
        if (!reply.succeeded()) return;
        const auto serverUpStarRecieve = [hero, star, data = reply.data()] {
            hero->setLevelStar({}, star);
            settleGrowth(*hero, data);
        };
        house_.celebrate(*hero, serverUpStarRecieve).showSatrAction();
    };
    SendServerMsg({"Heros", "heroLevelStar", {{"playerHeroId", hero->getPlayerHeroId()}}}, guard(onReply), Blocking());
}

}  // namespace tess
