// Calling heroes to the tavern, and the free call.
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/clock.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/figure/templates.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/endpoints.h"
#include "net/request.h"
#include "panels/new_hero_popup.h"
#include "rules/tavern.h"
#include "screens/buildings/pot_house_layer.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kPartyAnimation = 229;

// The next one that nobody has, of those that the server never gives out.
int createFakePlayerHeroId() {
    constexpr int kFirstId = 51;
    // Kept between calls, so the search goes on from the last id given and starts again at 51
    // after the highest. The first id tried is 51.
    static int last = kFirstId - 1;
    const auto isTaken = [](const Ref<_character>& hero) { return hero->getPlayerHeroId() == last; };
    do {
        last = last < kLastUnstoredHeroId ? last + 1 : kFirstId;
    } while (std::ranges::any_of(User->heros, isTaken));
    return last;
}

}  // namespace

// --- Calling ---

void PotHouseLayer::wireCalls() {
    // The prices are written once, here, and the count that a button stands for is bound to its
    // tap.
    for (const auto& [name, count] : {std::pair("Button_One", 1), std::pair("Button_Six", kBigCall)}) {
        auto& button = root.at<Widget>(name);
        button.at<Text>("Text_Number").setText(std::to_string(count * callPrice()));
        onClick(button, guard([this, &button, count = count] { call(count, button); }));
    }
}

void PotHouseLayer::call(int count, Widget& button) {
    // Only a single call can be free; the big one is paid for even while a free call waits.
    const bool isFree = count == 1 && free_;
    if (!isFree && User->getCoin() < count * callPrice())
        return CreateDiamondBuyLayer(&root, [] { device().openAddress(GameWeb); });
    // The heroes about to come are counted in: with room for 10 and 5 waiting, a call of 6 is
    // refused.
    if (User->getUnHiredHeroNum() + count > systemPar("PotHouseMaxHeroNumber"))
        return ShowSystemInfo(L("Err_PotHouseHeroFull"));
    if (User->getCallHeroLimit() + count > systemPar("getHeroNumLimit"))
        return ShowSystemInfo(L("Txt_getHeroNumLimit"));
    // Comes after the other checks, so that a refused call does not leave the flag raised with no
    // reply to lower it.
    if (std::exchange(isSendingServer_, true)) return;

    button.setAvailable(false);
    const auto onReply = [this, &button, count](const Reply& reply) {
        // The flag and the button are released whether or not the call succeeded.
        isSendingServer_ = false;
        button.setAvailable(true);
        if (reply.succeeded()) serverRecieveParty(reply, count);
    };
    SendServerMsg({"Heros", "Callhero", {{"callNum", count}}}, guard(onReply), Blocking());
}

// Takes in a successful call. The price is the one that the reply names, not the one on the
// button, and the free call's state is brought up to date before the heroes are received.
void PotHouseLayer::serverRecieveParty(const Reply& reply, int count) {
    ShowSystemInfo(L("Txt_PartyStart"));
    User->addCallHeroLimit(count);
    showCallsMade();
    User->decreaseResource(kCoinId, reply.data()["totalPartyPrice"].integer());
    PlayEffect("party");
    root.at("Panel_Effect")
        .addChild(createPassingAnimation(kPartyAnimation))
        .setPosition(VisibleSize.width / 2, VisibleSize.height / 2);
    noteFreeCallUse(reply.data());

    // Emptied first, as receive fills it again with this call's new SSR heroes.
    SSRHero_.clear();
    const Value called = reply["pcDB"];
    for (const Value& entry : called.values()) {
        // Entries without an "id" are passed over. An id of 0 is different: it marks a duplicate.
        if (entry.has("id")) receive(fromValue<HeroRecord>(entry));
    }
    // Waits until all the entries are in, because the banner adds up the refunds of all the
    // duplicates.
    setHeroConversion();
    showGetSSR();
}

// A new hero is added under the server's id. A duplicate is added under a local id, so that it can
// be welcomed like the others, and its refund is paid and noted for the banner.
void PotHouseLayer::receive(const HeroRecord& record) {
    const bool isNew = record.id != 0;
    const auto hero = isNew ? User->addHero(record) : createConvertHero(record.heroId);
    if (!hero) return;
    if (isNew) {
        if (hero->getQuality() == "SSR") SSRHero_.push_back(hero);
    } else {
        // A duplicate may come without a refund; it is still noted, but setHeroConversion leaves
        // it out of the sum.
        const ItemCounts refund = record.resAry.value_or(ItemCounts());
        alreadyHaveT_[hero->getPlayerHeroId()] = {hero->getName(), refund};
        User->addResource(refund);
    }
    welcome(*hero);
}

// Builds the record from the hero's table row, since for a duplicate the server's hero id is all
// that is used. One reading of the clock serves all the times, so they agree exactly.
Ref<_character> PotHouseLayer::createConvertHero(int heroId) {
    const auto sheet = getHero(heroId);
    const double now = GetFixedClientTime();
    return User->addHero({.id = createFakePlayerHeroId(),
                          .heroId = heroId,
                          .star = sheet->star,
                          .loyalvalues = 4,
                          .heroName = sheet->name,
                          .sex = sheet->sex,
                          .jobId = sheet->jobId,
                          .headImg = sheet->headImg.value_or(0),
                          .wordTypeId = sheet->wordTypeId,
                          .taskState = _HERO_TASK_FIRST_ENTER_TOWN,
                          .taskStartTime = now,
                          .lastSleepTime = now,
                          .lastPlayTime = now,
                          .lastTrainTime = now});
}

void PotHouseLayer::setHeroConversion() {
    Node& banner = root.at("Image_AutoTransBg");
    banner.setVisible(!alreadyHaveT_.empty());
    if (alreadyHaveT_.empty()) return;

    // Only the duplicates that brought something count, and each by its first refund.
    std::string names;
    ItemCount total;
    for (const auto& [id, duplicate] : alreadyHaveT_) {
        if (duplicate.res.empty()) continue;
        // The sum goes under the first refund's item: refunds of 10 and 20 show as "*30" with that
        // item's id.
        if (total.resourceId == 0) total.resourceId = duplicate.res.front().resourceId;
        total.num += duplicate.res.front().num;
        if (!names.empty()) names += ",";
        names += duplicate.name;
        // The duplicate may have no slot, and then there is nothing to mark.
        if (const auto slot = slotOf(id)) slotNode(*slot).at("Image_Info").setVisible(true);
    }

    auto& words = banner.at<Text>("Text_Has");
    auto& icon = banner.at<Image>("Image_MoneyIcon");
    auto& number = banner.at<Text>("Text_Number");
    words.setText(L("recurit_auto_conversion", names));
    // The banner keeps the coin of the first refund that it ever showed.
    if (total.resourceId != 0 && !std::exchange(moneyIconGiven_, true))
        icon.setPicture(createResource(total.resourceId)->getIcon());
    number.setText(fmt::format("*{}", total.num));
    icon.setX(0);
    number.setX(0);
    SetWidgetsOneLine(words, {icon, number});
    // The right margin repeats the left one, which is the x of the words. With the words at 20 and
    // the number at 300 and 40 wide, the banner is 360 wide.
    banner.setSize({number.x() + number.width() + words.x(), banner.height()});
}

// Shows the last hero received first. Each popup gets this method as its handler, so the next one
// follows from there; taking the hero off the list beforehand is what ends the chain.
void PotHouseLayer::showGetSSR() {
    if (SSRHero_.empty()) return;
    const Ref<_character> hero = SSRHero_.back();
    SSRHero_.pop_back();
    PlayEffect("SSRheroPush");
    ShowNewGainHero(*hero, handler(this, &PotHouseLayer::showGetSSR));
}

void PotHouseLayer::showCallsMade() {
    root.at<Text>("Text_callNum")
        .setText(fmt::format("{}/{}", User->getCallHeroLimit(), toInt(systemPar("getHeroNumLimit"))));
}

// --- The free call ---

void PotHouseLayer::takeFreeCallInfo(const Value& data) {
    noFreecount_ = data["delNum"].integer();
    // The time left is the full wait less the time gone by. This has to be set before
    // setFreeTimer, which reads it without checking that there is one.
    freeCutdown_ = kFreeCallSeconds - data["delTime"].integer();
    free_ = data["isFree"].flag();
    setButtonOneForFree();
    setFreeTimer();
}

void PotHouseLayer::noteFreeCallUse(const Value& data) {
    // A countdown at its full length means that it has not begun, which is also how
    // countDownToFreeCall leaves it when a free call falls due. Before takeFreeCallInfo has run
    // there is no countdown, and nothing is started.
    const bool wasFree = freeCutdown_ && (data["isFree"].flag() || *freeCutdown_ >= kFreeCallSeconds);
    // Looks at the count from before this call, so it must come before the new one is stored. The
    // start is forced, since a full countdown would otherwise be left standing.
    if (wasFree && noFreecount_ != 1) setFreeTimer(true);
    noFreecount_ = data["delNum"].integer();
    free_ = noFreecount_ == 0;
    setButtonOneForFree();
}

void PotHouseLayer::setButtonOneForFree() {
    root.at("Button_One/Text_Name").setVisible(free_);
    root.at("Button_One/Panel_Nofree").setVisible(!free_);
    // A count of 1 has words of its own. Otherwise one less is shown, and never below 0: 5 gives
    // 4, and 0 gives 0.
    root.at<Text>("Image_CountFree/Text_Has")
        .setText(noFreecount_ == 1 ? L("Txt_RecuritFreeTurn")
                                   : L("recurit_nofree_count", std::max(0, noFreecount_ - 1)));
}

void PotHouseLayer::setFreeTimer(bool force) {
    showFreeCutdown();
    // Unless forced, a running timer is left alone and a full countdown is not started.
    if (!force && (timerRunning(freeTimer_) || *freeCutdown_ >= kFreeCallSeconds)) return;
    // A forced start may find a timer running; two of them would count down twice as fast.
    STOPTIMER(freeTimer_);
    const auto tick = [this] { countDownToFreeCall(); };
    freeTimer_ = STARTTIMER(*this, tick, 1);
}

void PotHouseLayer::countDownToFreeCall() {
    // The tick that reaches 0 only shows it, and the call becomes free on the tick after.
    if (*freeCutdown_ > 0) {
        --*freeCutdown_;
        return showFreeCutdown();
    }
    free_ = true;
    // Put back to full, ready for the next wait and as the sign that noteFreeCallUse looks for.
    freeCutdown_ = kFreeCallSeconds;
    setButtonOneForFree();
    STOPTIMER(freeTimer_);
}

void PotHouseLayer::showFreeCutdown() {
    const auto& button = root.at<Widget>("Button_One");
    // While the button is not bright its text stays as it was, though the countdown itself goes
    // on.
    if (button.bright())
        button.at<Text>("Text_Cutdown").setText(L("recurit_one_time_free", ToTimeString(*freeCutdown_)));
}

}  // namespace tess
