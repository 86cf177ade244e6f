/*
 * Shows the magic well: its level and purity, the countdown to the next gift, the gifts of this
 * level and the next, and the food that can be given to it. The constructor wires up the buttons
 * and a timer that ticks each second, and show then fills everything in for a given state of the
 * well. Feeding asks the server first; its reply brings the new state, which showFed animates from
 * the old one. The food list is rebuilt after that, since its counts are read when the cells are
 * made.
 */
#include "screens/town/well_popup.h"

#include "base/random.h"
#include "core/events.h"
#include "core/node_tree.h"
#include "data/constants/screen.h"
#include "data/strings.h"
#include "data/texts.h"
#include "data/time_text.h"
#include "engine/draw/sprite.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/page_view.h"
#include "engine/ui/text.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/item_cells.h"
#include "rules/rows/town_rows.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kFoodCellSide = 96, kGiftCellSide = 80;
constexpr double kHoldForTips = 2, kRuleSeconds = 2;
// On a screen this wide the guide shows at her picture's own size.
constexpr double kPortraitAtOwnSize = 1000;

// Experience as a share of what the well's present level asks for, so the figure starts afresh
// with each level.
double purityPercent(WellState well) {
    return well.exp / findRowOrBlank<MagicWaterRow>(well.level)->waterExp * 100;
}

// The guide takes a smaller share of a wider screen, and her words stand right above her picture.
void placePortrait(Node& panel, Node& words) {
    Node& portrait = panel.at("Image_Portrait");
    portrait.setScale(kPortraitAtOwnSize / VisibleSize.width);
    // The picture must be scaled first, as its top edge depends on the scale. The words move by
    // the gap between that edge and their own lower one.
    words.setY(words.y() + portrait.worldBounds().top() - words.worldBounds().y);
}

}  // namespace

// Members are initialised in the order of their declaration, so root_ must be declared before
// purePanel_, and purePanel_ before progressTimer_, each being looked up through the one before.
WellPopup::WellPopup()
    : root_(addChild(GetNodeTree(RES.FountainInfoLayer))),
      purePanel_(root_.at("Panel_Pure")),
      progressTimer_(CreateProgressTimerForLoadingBar(purePanel_.at<LoadingBar>("LoadingBar_Pure"))) {
    placePortrait(root_.at("Panel_Image"), root_.at("Panel_Portrait_Words"));
    onClick(root_, "Panel_Image", [this] { pickWords(); });
    onClick(root_, "Panel_Mask", [this] { hide(); });
    onClick(root_, "Panel_Levelup", [this] { root_.at("Panel_Levelup").setVisible(false); });
    onClick(purePanel_, "Button_Info", [this] { showRule(); });
    onClick(purePanel_, "Button_Feed", [this] { feed(); });

    auto& pages = root_.at<PageView>("PageView_Rewards");
    onClick(root_, "Panel_Toleft", [&pages] { pages.scrollToPage(0); });
    onClick(root_, "Panel_Toright", [&pages] { pages.scrollToPage(1); });
    pages.onPageTurned([this](int page) { showArrows(page); });
    waterTimer_ = STARTTIMER(
        *this, [this] { countDown(); }, 1);
}

void WellPopup::show(WellState well, int secondsToGift) {
    well_ = well;
    root_.at<Text>("Text_Title").setText(L("Txt_Fountain_Title", well.level));
    root_.at<Text>("Panel_Rewards/Text_Time").setText(L("Txt_Fountain_Reward", systemPar("magicWaterCd")));
    // A fill left over from an earlier feeding would otherwise go on and overwrite the percentage
    // set next.
    progressTimer_.stopAllActions();
    progressTimer_.setPercent(purityPercent(well));
    pickWords();
    setRewardTime(secondsToGift);

    root_.at<PageView>("PageView_Rewards").removeAllPages();
    for (const int level : {well.level, well.level + 1}) {
        // There is no row beyond the highest level, so the top level gets a single page.
        if (const auto row = findRow<MagicWaterRow>(level)) createRewardPage(*row);
    }
    // Comes after the pages are made, because the right arrow depends on how many there are.
    showArrows(0);
    createFeedListView();
    setVisible(true);
    SendEventDispatcher(EVENT_UNSHOW_WORLD_UI);
}

// Brings back the world's controls that show put away, so the two have to be called in pairs.
void WellPopup::hide() {
    SendEventDispatcher(EVENT_SHOW_WORLD_UI);
    setVisible(false);
}

// Each is said once before any is repeated.
void WellPopup::pickWords() {
    if (fountainWords_.empty()) fountainWords_ = {L("Text_magicWater1"), L("Text_magicWater2"), L("Text_magicWater3")};
    const std::string words = dice().pick(fountainWords_);
    root_.at<Text>("Panel_Portrait_Words/Text_Words").setText(words);
    // Removing what was said leaves the unused lines for later calls. After a refill all three are
    // open again, so the last line may come twice running.
    std::erase(fountainWords_, words);
}

void WellPopup::showRule() {
    Node& rule = root_.at("Panel_Info");
    // Further taps while the rule shows are ignored; otherwise an earlier delayed hide would cut a
    // later showing short.
    if (rule.visible()) return;
    rule.setVisible(true);
    rule.run({act::delay(kRuleSeconds), act::hide()});
}

// --- The countdown ---

void WellPopup::setRewardTime(int seconds) {
    // -1 means that no countdown runs. Given 2, the line shows 2, 1 and 0 on successive ticks and
    // is then hidden; given 0, it is hidden from the start.
    waterRewardTime_ = seconds > 0 ? seconds : -1;
    showCountdown();
}

// The last second shows as zeros, and then the line goes.
void WellPopup::countDown() {
    // Time stands still while the popup is hidden, so show has to be given the seconds left anew.
    if (!visible() || waterRewardTime_ < 0) return;
    --waterRewardTime_;
    showCountdown();
}

void WellPopup::showCountdown() {
    const bool running = waterRewardTime_ >= 0;
    // The -1 of a stopped countdown is raised to 0 before it is split into hours, minutes and
    // seconds.
    const TimeParts left = ToTimeStr(std::max(waterRewardTime_, 0));
    root_.at("Panel_Countdown/Text_Time").setVisible(running);
    root_.at<Text>("Text_Time_Num")
        .setText(running ? L("Txt_Fountain_Time", left.hours, left.minutes, left.seconds) : "");
}

// --- The gifts ---

void WellPopup::createRewardPage(const MagicWaterRow& row) {
    Node& page = root_.at<PageView>("PageView_Rewards").pushCopy(root_.at("Panel_Page"));
    page.setName("Page");
    page.at<Text>("Text_PageLevel").setText(L("Txt_Fountain_Page", row.id));
    int place = 0;
    for (const int id : row.rewardDisplay) {
        // Places count from Node_1, so the page template needs as many of these nodes as the row
        // has gifts.
        Widget& cell = page.at("Node_" + std::to_string(++place)).addChild(createPropCell(kGiftCellSide));
        cell.setAnchor({0.5, 0.5});
        cell.setPosition(0, 0);
        setUIForProp(createResource(id), cell);
    }
}

void WellPopup::showArrows(int page) {
    root_.at("Panel_Toleft").setVisible(page > 0);
    // Of two pages, the first has just the right arrow and the second just the left; a single page
    // has neither.
    root_.at("Panel_Toright").setVisible(page + 1 < root_.at<PageView>("PageView_Rewards").pageCount());
}

// --- Feeding ---

void WellPopup::createFeedListView() {
    auto& list = purePanel_.at<ListView>("ListView_Rewards");
    list.removeAllItems();
    for (const int id : kWellFoodIds) {
        Widget& cell = list.pushItem(createPropCell(kFoodCellSide));
        setUIForProp(createResource(id), cell, {.count = User->getResourceNum(id), .onTap = [] {}});
        cell.setTag(id);
        cell.onTouch([this, id](TouchPhase phase, const Touch&) { touchFood(id, phase); });
    }
    // The earlier choice survives a rebuild, so the same food can be given again and again. The
    // first time, the first food is chosen, which needs kWellFoodIds not to be empty.
    selectFood(selectPure_.value_or(kWellFoodIds[0]));
}

// A tap selects it, and a long press shows its tips.
void WellPopup::touchFood(int foodId, TouchPhase phase) {
    if (phase == TouchPhase::Moved) return;
    // The timer must be tested before it is stopped below. Lifting the finger after one second
    // finds it running and selects; after three seconds the tips have come up and nothing is
    // selected. A cancelled touch stops the timer without selecting.
    if (phase == TouchPhase::Ended && timerRunning(holdTimer_)) selectFood(foodId);
    STOPTIMER(holdTimer_);
    if (phase == TouchPhase::Began)
        holdTimer_ = startDelay(
            *this, [foodId] { SendEventDispatcher(EVENT_SHOW_ITEM_TIPS, foodId); }, kHoldForTips);
}

void WellPopup::selectFood(int foodId) {
    selectPure_ = foodId;
    // Cells are matched by the food id that createFeedListView put in their tags.
    for (const auto& cell : purePanel_.at<ListView>("ListView_Rewards").items())
        cell->at("Image_Select").setVisible(cell->tag() == foodId);
    const auto food = createResource(foodId);
    purePanel_.at<Text>("Text_ItemName").setText(food->getName());
    purePanel_.at<Text>("Text_ItemDescription").setText(Split(food->getDes(), "\n").front());
}

void WellPopup::feed() {
    if (!selectPure_) return ShowSystemInfo(L("Txt_Nothing_Selected"));
    const int foodId = *selectPure_;
    // Refused here when the player has none, without asking the server.
    if (!User->hasResource(foodId)) return ShowSystemInfo(L("Txt_Not_Enough_Of", createResource(foodId)->getName()));
    // The popup may be gone when the reply comes, so it is held weakly, while the user who sent
    // the request is kept. The food is taken from that user even if another has come in since, but
    // the popup is updated only for the present one.
    SendServerMsg({"MagicWater", "magicWaterLevelUp", {{"resourceId", foodId}}},
                  [foodId, user = User, popup = weak(this)](const Reply& reply) {
                      if (!reply.succeeded()) return;
                      // Must come before showFed, which rebuilds the list from these counts.
                      user->decreaseResource(foodId, 1);
                      if (popup && user == User) popup->showFed(fromValue<WellState>(reply.data()));
                  });
}

void WellPopup::showFed(WellState well) {
    const WellState before = std::exchange(well_, well);
    // The old percentage is read off the bar itself, so a second feeding during a fill goes on
    // from where the bar stands.
    const double from = progressTimer_.percent(), to = purityPercent(well);
    progressTimer_.stopAllActions();
    if (well.level > before.level) {
        Node& levelUp = root_.at("Panel_Levelup");
        levelUp.at<Text>("Text_Low").setText(std::to_string(before.level));
        levelUp.at<Text>("Text_High").setText(std::to_string(well.level));
        levelUp.setVisible(true);
        root_.at<Text>("Text_Title").setText(L("Txt_Fountain_Title", well.level));
        // On a new level the bar fills up, empties and fills again: from 80 to a new 20 it goes 80
        // to 100, 100 to 0, 0 to 20. A direct move would seem to lose purity. A gain of several
        // levels still runs round once.
        progressTimer_.run(
            {act::fillFromTo(0.5, from, 100), act::fillFromTo(0.1, 100, 0), act::fillFromTo(0.5, 0, to)});
    } else {
        progressTimer_.run(act::fillFromTo(0.5, from, to));
    }
    createFeedListView();
}

}  // namespace tess
