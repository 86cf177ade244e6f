/*
 * Lays out a tile for each unit of an experience item that the player holds, page by page, and
 * sends the marked ones to the server for the selected hero. showLevelUpDetail decides whether the
 * hero or the stock has changed; if so it resets the state, from which showLevelUpGoodsLoading
 * then fills the grid. Tiles go by number: choiceList_ holds the marked numbers, and upGoodsList_
 * finds a tile by its number. A tap changes the choice and the preview, while the hero's growth is
 * settled from the server's reply, in the callback handed to the house's celebration.
 */
#include "screens/buildings/hero_level_up_tab.h"

#include "core/sound.h"
#include "data/literal.h"
#include "data/numbers.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/hero_detail.h"
#include "panels/hero_sheet.h"
#include "panels/item_cells.h"
#include "rules/levels.h"
#include "rules/rows/figure_rows.h"
#include "screens/buildings/hero_growth.h"
#include "screens/buildings/hero_house_layer.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

// Tiles added per page: loadIdx_ 0 shows up to 20, loadIdx_ 1 up to 40.
constexpr int kOnceShowMax = 20;
constexpr Size kTile{103, 106}, kGap{23, 18};
constexpr auto kChosenMark = "Image_Chosen";

// The tile's own shape in black, with a tick on it.
Ref<Node> createChosenMark() {
    const auto shade = make<Image>("newRes/heroBag/image_bg_1.png");
    shade->setName(kChosenMark);
    shade->fixSize(Size{103, 98} * 0.9);
    shade->setPosition(kTile.centre());
    shade->setColour(kBlack);
    shade->setOpacity(150);
    // With cascading on, the tick, being a child, would take on the shade's black and its opacity
    // of 150.
    shade->setCascadeColour(false);
    shade->setCascadeOpacity(false);
    shade->add<Sprite>("newRes/heroHouse/icon_mark.png").setPosition(shade->size().centre());
    return shade;
}

// Items of which the player has none stay in the list with a count of 0. They draw no tile, and a
// unit gained later makes the list differ from the stored one.
ItemCounts experienceItemsHeld() {
    ItemCounts held;
    for (const auto& item : allRows<ResourceRow>()) {
        if (item->giveHeroExp > 0) held.push_back({item->id, User->getResourceNum(item->id)});
    }
    return held;
}

// The keys are item ids. Two of an item that gives 100 and one of an item that gives 500 make 700.
double experienceOf(const std::map<int, int>& counts) {
    double exp = 0;
    for (const auto& [id, count] : counts) exp += createResource(id)->getGiveHeroExp() * count;
    return exp;
}

// A hero with a hero id has growth of its own; one without shows the range that its job allows,
// such as "1~3". With neither, the panel is left as it was.
void showGrowthPerLevel(const _character& hero, Node& panel) {
    if (hero.getHeroId() > 0) {
        showIncrease(panel, "str", attributeText(hero.getStrGrow()));
        showIncrease(panel, "agi", attributeText(hero.getAgiGrow()));
        showIncrease(panel, "int", attributeText(hero.getIntGrow()));
    } else if (const auto& job = hero.getJobTypeObj()) {
        const auto range = [](double least, double most) { return attributeText(least) + "~" + attributeText(most); };
        showIncrease(panel, "str", range(job->minStrGrow, job->maxStrGrow));
        showIncrease(panel, "agi", range(job->minAgiGrow, job->maxAgiGrow));
        showIncrease(panel, "int", range(job->minIntGrow, job->maxIntGrow));
    }
}

}  // namespace

HeroLevelUpTab::HeroLevelUpTab(HeroHouseLayer& house, Node& panel)
    : house_(house), panel_(panel), grid_(panel.at<ScrollView>("ScrollView_item")) {
    onClick(panel, "Button_up", guard([this] { sendLevelIpMsg(); }));
    panel.at<Widget>("Button_load").onTap(guard([this] {
        ++loadIdx_;
        showLevelUpGoodsLoading(true);
    }));
}

void HeroLevelUpTab::showLevelUpDetail(const _character& hero) {
    // A hero whose level equals the limit still gets tiles; one above it gets an empty list and
    // the notice instead of the grid.
    const bool beyondHighest = hero.getLevel() > hero.LevelIsMax();
    const ItemCounts held = beyondHighest ? ItemCounts{} : experienceItemsHeld();
    // Experience is part of the key, so a hero that has just been fed counts as changed and its
    // old choice is dropped.
    const std::pair pupil{hero.getPlayerHeroId(), hero.progress.exp};
    setHeroHouseLevelUpDetail(hero, panel_);
    if (pupil == pupil_ && held == upGoodsIdList_) {
        // The choice outlives this redraw, so its preview is worked out again from the hero as it
        // is now.
        if (!choiceList_.empty()) changeLevelUpDetail(hero, experienceOf(chosenCounts()));
        return;
    }

    pupil_ = pupil;
    upGoodsIdList_ = held;
    // The numbers refer to the old tiles. Kept, they would mark other items in the new grid, or
    // point past the end of upGoodsList_ in chosenCounts.
    choiceList_.clear();
    loadIdx_ = 0;
    for (const char* name : {"Panel_up_attribute", "Button_load", "Button_up"}) panel_.at(name).setVisible(false);
    panel_.at<Text>("Text_now_lv_v").setText(std::to_string(hero.getLevel()));
    panel_.at<Text>("Text_now_exp_v").setText(attributeText(hero.getLeftExp()));
    for (const char* name : {"Text_add_lv_v", "Text_add_exp_v"}) panel_.at<Text>(name).setText("");

    panel_.at("Text_lvmax").setVisible(beyondHighest);
    grid_.setVisible(!beyondHighest);
    showLevelUpGoodsLoading(false);
}

// Clearing pupil_ makes the next showLevelUpDetail see a change and begin with no choice, even for
// the same hero. everChosen_ is not cleared here, so later calls rebuild too.
void HeroLevelUpTab::resetLevelUpProp() {
    pupil_ = {};
    if (const auto hero = house_.getHeroInfo(); hero && everChosen_) hero->buildAttributes();
}

// --- The grid ---

void HeroLevelUpTab::showLevelUpGoodsLoading(bool keepScroll) {
    // With 45 units the pages show 20, 40 and then 45 tiles, and at 45 the load button goes.
    int64_t totalNum = 0;
    for (const ItemCount& kind : upGoodsIdList_) totalNum += kind.num;
    const int shown = static_cast<int>(std::min<int64_t>(totalNum, (loadIdx_ + 1) * kOnceShowMax));
    panel_.at("Button_load").setVisible(shown < totalNum);

    // A row of n tiles has n - 1 gaps, so one gap is added to the width before dividing. A width
    // of 600 gives 623 / 126, so 4 columns; five would need 607. At least one column is kept,
    // since the count is a divisor below.
    const int columns = std::max(1, floorToInt((grid_.width() + kGap.width) / (kTile.width + kGap.width)));
    // Rounds up: 21 tiles in 4 columns take 6 rows.
    const int rows = (shown + columns - 1) / columns;
    grid_.removeAllChildren();
    // This comes before the tiles, because addTile measures their height down from the inner size.
    // The last row has no gap under it: 5 rows take 5 * 124 - 18 = 602.
    grid_.setInnerSize({grid_.width(), rows * (kTile.height + kGap.height) - kGap.height});
    upGoodsList_.clear();
    int number = 0;
    // The list does not change between pages, so a tile gets the same number in each fill and the
    // choice stays valid after a load-more.
    for (const auto [resourceId, count] : upGoodsIdList_) {
        for (int item = 0; item < count && number < shown; ++item) addTile(number++, resourceId, columns);
    }
    // After a load-more the foot of the view stays where the old tiles ended, and the new ones wait below.
    grid_.jumpTo(keepScroll ? lastShowContentH_ - grid_.height() : 0);
    // Stored after the jump, which needs the height of the fill before this one.
    lastShowContentH_ = grid_.innerSize().height;
}

void HeroLevelUpTab::addTile(int number, int resourceId, int columns) {
    Widget& tile = grid_.addChild(createItemCell());
    tile.fixSize(kTile);
    tile.setName("Panel_Tile");
    tile.setAnchor({0, 1});
    // The anchor is the top left corner and y grows upwards. Number 5 in 4 columns is in column 1
    // of row 1, so x is 126 and y is 124 below the top.
    tile.setPosition(number % columns * (kTile.width + kGap.width),
                     grid_.innerSize().height - number / columns * (kTile.height + kGap.height));
    const auto toggle = [this, number] {
        PlayEffect("button");
        choiceLevelUpgoods(number);
    };
    setUI(createResource(resourceId, 1), tile, {.onTap = guard(toggle)});
    // The tiles are built anew on a load-more, so the mark has to be restored from choiceList_.
    tile.addChild(createChosenMark()).setVisible(choiceList_.contains(number));
    upGoodsList_.emplace_back(&tile);
}

// --- Choosing and feeding ---

std::map<int, int> HeroLevelUpTab::chosenCounts() const {
    std::map<int, int> counts;
    // A tile's tag is read as its item id, so tiles of one item add up: tags 7, 7 and 9 give 2 of
    // item 7 and 1 of item 9.
    for (const int number : choiceList_) ++counts[upGoodsList_[number]->tag()];
    return counts;
}

// Toggles the tile: erase returns 0 when the number was not chosen, and then it is inserted.
void HeroLevelUpTab::choiceLevelUpgoods(int number) {
    if (!choiceList_.erase(number)) choiceList_.insert(number);
    everChosen_ = true;
    upGoodsList_[number]->at(kChosenMark).setVisible(choiceList_.contains(number));
    for (const char* name : {"Panel_up_attribute", "Button_up"}) panel_.at(name).setVisible(!choiceList_.empty());
    if (const auto hero = house_.getHeroInfo()) changeLevelUpDetail(*hero, experienceOf(chosenCounts()));
}

// Only labels change here, not the hero. The level is looked up from the whole experience, present
// plus added, so the preview can rise several levels at once.
void HeroLevelUpTab::changeLevelUpDetail(const _character& hero, double exp) {
    const auto follow = [this](const char* present, const char* preview, const std::string& words) {
        Text& label = panel_.at<Text>(preview);
        label.setText(words);
        SetWidgetsOneLine(panel_.at(present), {label});
    };
    follow("Text_now_lv_v", "Text_add_lv_v", std::to_string(GetExpLevel(LEVELTYPE_HERO, hero.progress.exp + exp)));
    follow("Text_now_exp_v", "Text_add_exp_v", "+" + numberText(exp));
    showGrowthPerLevel(hero, panel_);
}

// Does nothing without a hero or a chosen tile. A reply that fails leaves the choice as it is.
void HeroLevelUpTab::sendLevelIpMsg() {
    const auto hero = house_.getHeroInfo();
    const std::map<int, int> counts = chosenCounts();
    if (!hero || counts.empty()) return;
    Value goodsList = Value::record();
    for (const auto& [id, count] : counts) goodsList.set(id, count);

    // The hero and the added experience are fixed at sending, since the selection and the choice
    // may be different by the time the reply comes.
    const auto onReply = [this, hero, addExp = experienceOf(counts)](const Reply& reply) {
        if (!reply.succeeded()) return;
        const auto serverLevelUpRecieve = [hero, data = reply.data()] { settleGrowth(*hero, data); };
        house_.celebrate(*hero, serverLevelUpRecieve).showlevelAndSatrAction(addExp);
    };
    SendServerMsg(
        {"Heros", "heroLevelUp", {{"playerHeroId", hero->getPlayerHeroId()}, {"goodsList", serializeNew(goodsList)}}},
        guard(onReply), Blocking());
}

}  // namespace tess
