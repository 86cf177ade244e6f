/*
 * Shows a hero's affection and raises it, either by a gift from the player's goods or by an answer
 * to the hero's question. Both send a giveGift request, and on success the reply goes through
 * addAffection(), which changes the hero and returns the standing before. showGain() compares that
 * with the hero as it is now to draw the bar, the level-up and the title. The model is updated
 * even if the layer has closed by then, and only the drawing is skipped. The chosen gift and the
 * seconds until the next one are kept in the layer, and a timer counts the seconds down.
 */
#include "screens/buildings/feeling_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/clock.h"
#include "core/events.h"
#include "core/node_tree.h"
#include "core/timers.h"
#include "data/constants/layouts.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/hero_sheet.h"
#include "panels/item_cells.h"
#include "panels/new_hero_popup.h"
#include "rules/flavour_texts.h"
#include "rules/rows/free_gift_row.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr Colour kTitleNotEarned{153, 153, 153};
constexpr double kBarSeconds = 0.5, kSpeechSeconds = 3, kNoticeSeconds = 2, kGiftSide = 140;
// Pairs each name used in labels and text keys with its member, so that one loop can read the same
// primary from several Primaries.
constexpr std::pair<const char*, double Primaries::*> kPrimaries[] = {
    {"str", &Primaries::str}, {"agi", &Primaries::agi}, {"int", &Primaries::int_}};

// Where a hero's affection stands.
struct Standing {
    int level;
    double percent;
    bool hasTitle;
};

Standing standingOf(const _character& hero) {
    // The percentage is of the current level alone: 30 points out of the 120 that the level takes
    // make 25.
    return {hero.getLoyalvaluesLv(), 100 * hero.getLeftLoyalvaluesExp() / hero.getLoyalvaluesLvExp(),
            hero.isTitleEnabled()};
}

// Returns where it stood before.
Standing addAffection(_character& hero, double points) {
    // Taken before the points are added, as the bar, the level-up panel and the title notice all
    // need the old values.
    const Standing before = standingOf(hero);
    hero.addLoyalvaluesExp(points);
    // The affection level gives a bonus to the primaries, so the attributes are rebuilt when it
    // changes. The event follows, so that its listeners find the new values.
    if (hero.getLoyalvaluesLv() != before.level) hero.buildAttributes();
    SendEventDispatcher(EVENT_REFRESH_HEROS);
    return before;
}

Ref<Node> createLevelUpPanel(const _character& hero, int before, int after) {
    const Ref<Node> panel = GetNodeTree(RES.FeelingLevelUpLayer);
    ShowHerobigImage(hero.getHeroId(), panel->at<Image>("Image_nv"));
    onClickClose(*panel, "Panel_node");
    // The old level and the levels gained: going from 3 to 5 shows 3+2.
    panel->at<Text>("Text_love_lv").setText(fmt::format("{}+{}", before, after - before));
    const Primaries was = hero.getLoyalvaluesAddProp(before), is = hero.getLoyalvaluesAddProp(after);
    for (const auto& [key, value] : kPrimaries) {
        const std::string label = fmt::format("Panel_2/Text_{}", key);
        panel->at<Text>(label).setText(L(fmt::format("Text_Attr_{}", key)) + " " + attributeText(was.*value));
        // Only the difference between the two levels' bonuses: 12 before and 15 after show 12 and
        // +3.
        panel->at<Text>(label + "_add").setText("+" + attributeText(is.*value - was.*value));
    }
    return panel;
}

class FeelingLayer : public Node {
public:
    explicit FeelingLayer(_character& hero) : hero_(pin(hero)) {
        setName("FeelingLayer");
        addChild(GetNodeTree(RES.FeelingLayer));
        wireControls();
        initView();
    }

private:
    void wireControls() {
        onClickClose(*this, "Button_close");
        // Each topic's button opens its panel, and a tap on the panel itself closes it.
        for (const std::string topic : {"prop", "love"}) {
            auto& panel = at<Widget>("Panel_" + topic);
            onClick(panel, [&panel] { panel.setVisible(false); });
            onClick(*this, "Button_" + topic, [this, &panel] {
                hideChoosePanel();
                panel.setVisible(true);
            });
        }
        onClick(*this, "Panel_item/Button_1", [this] {
            hideChoosePanel();
            // While the wait since the last gift runs, the hero answers with words and nothing is
            // sent.
            timerRunning(timer_) ? showWords(hero_->getWord("giveGiftCD1").text) : senderServerGiveGift();
        });
        for (int answer = 1; answer <= FreeGiftRow::kAnswers; ++answer)
            onClick(*this, fmt::format("Panel_Choose/Image_bg{}", answer), [this, answer] { sendFreeRequest(answer); });
        // The question is offered while the free gift is unused. sendFreeRequest() marks it as
        // used, and from then on a tap makes the hero talk.
        onClick(*this, "Image_nv", [this] { User->getFreeGift() == 0 ? setChoosePanel() : clickImgSay(); });
        onClick(*this, "Image_stop", [this] { showTitlePanel(L("Txt_GiftTooMuch")); });
    }

    // --- What it shows ---

    void initView() {
        ShowHerobigImage(hero_->getHeroId(), at<Image>("Image_nv"));
        CreateProgressTimerForLoadingBar(at<LoadingBar>("LoadingBar_1"), {0, 1}).setPercent(standingOf(*hero_).percent);
        showHobbies();
        showStanding();
        setCoolDownLabel();
        FeelItemListLayout();
    }

    void showHobbies() {
        constexpr double kLineHeight = 54;
        // Read before any line is moved, since the first line may itself be placed lower.
        double y = at("Text_love1").y();
        for (const auto& [id, num] : hero_->getExclusiveHobbies()) {
            auto& line = at<Text>(fmt::format("Text_love{}", id));
            line.setVisible(true);
            // Puts the line at `y` and moves `y` on to the next place, so the hobbies that the
            // hero has follow one another without gaps: from 300 they stand at 300, 246 and 192.
            line.setY(std::exchange(y, y - kLineHeight));
            line.setText(L(fmt::format("Txt_Feel_act_{}", id)) + " +" + numberText(num) + " " + L("Txt_Feel_v"));
        }
    }

    void showStanding() {
        auto& title = at<Text>("Text_Title");
        title.setText("[" + hero_->getTitleAndName().first + "]");
        title.setTextColour(hero_->isTitleEnabled() ? kWhite : kTitleNotEarned);
        at<Text>("Text_love_v").setText(std::to_string(hero_->getLoyalvaluesLv()));
        const Primaries bonus = hero_->getLoyalvaluesAddProp();
        for (const auto& [key, value] : kPrimaries)
            at<Text>(fmt::format("Panel_prop/Text_{}_0", key)).setText("+" + attributeText(bonus.*value));
    }

    void FeelItemListLayout() {
        auto& list = at<ListView>("ListView_1");
        // Kept across the rebuild, so that the list does not jump to its start after each gift.
        const double scrolled = list.offset();
        list.removeAllItems();
        User->clearSelectItem();
        const auto gifts = User->getResourceInFeeling();
        for (const auto& gift : gifts) {
            Widget& cell = list.pushItem(createItemCell(kGiftSide));
            cell.addChild(GetNodeTree("Hero/GiftMark.csb", cell.size()));
            // The tap holds the id alone, as select() needs no more.
            setUI(gift, cell, {.onTap = [this, id = gift->getId()] { select(id); }});
        }
        list.layOutItems();
        // The new items have to be laid out before the list can return to its old offset.
        list.jumpTo(scrolled);
        const int first = gifts.empty() ? 0 : gifts.front()->getId();
        // The chosen gift stays chosen while the player still has one. When the last is used the
        // first in the list takes its place, or 0 if there is none.
        select(User->hasResource(check_) ? check_ : first);
    }

    void select(int resourceId) {
        check_ = resourceId;
        // Relies on each cell's tag being the resource id of its gift.
        for (const auto& cell : at<ListView>("ListView_1").items())
            cell->at("Panel_Chosen").setVisible(cell->tag() == resourceId);
    }

    void setCoolDownLabel() {
        // The time of the last gift plus the wait, less the present time: 1000 + 600 - 1200.5
        // leaves 399.5, rounded up to 400, so the wait is never cut short.
        coolDown_ = ceilToInt(User->getGiveGiftCD() + systemPar("giveGiftTime") - GetFixedClientTime());
        showCoolDown(coolDown_ > 0);
        // A running timer goes on from the count just set, and a second one would make it fall
        // twice as fast.
        if (coolDown_ <= 0 || timerRunning(timer_)) return;
        const auto tick = [this] {
            // From 2 the ticks show 1 and 0, and the third reaches -1, which hides the label and
            // stops the timer together.
            showCoolDown(--coolDown_ >= 0);
            if (coolDown_ < 0) STOPTIMER(timer_);
        };
        timer_ = STARTTIMER(*this, tick, 1);
    }

    void showCoolDown(bool running) {
        for (const auto name : {"Text_CD", "Image_stop"}) at(name).setVisible(running);
        at<Text>("Text_CD").setText(ToTimeString(coolDown_));
    }

    // --- Gifts ---

    void senderServerGiveGift() {
        if (check_ == 0) return ShowSystemInfo(L("Err_GiftEmpty"));
        // Holds the hero, the gift and the user as they were at the tap, since the choice or the
        // current user may change before the reply. The popup is held weakly, so it can close
        // meanwhile.
        const auto onReply = [hero = hero_, gift = check_, user = User, popup = weak(this)](const Reply& reply) {
            if (!reply.succeeded()) return;
            // Without a time in the reply the old one is kept.
            if (const auto time = reply.data()["giveGiftCD"].optionalNumber()) user->setGiveGiftCD(*time);
            const double gained = reply.data()["addLoyalvalues"].number();
            // Matches the `num` of 1 in the request.
            user->decreaseResource(gift, 1);
            const Standing before = addAffection(*hero, gained);
            if (!popup) return;
            // Reads the gift time that was set above, so it has to come after it.
            popup->setCoolDownLabel();
            popup->showGain(before, reply.data()["loyalvaluesLv"].integer(), gained);
            popup->talkShow(gift);
            popup->FeelItemListLayout();
        };
        SendServerMsg({"Heros", "giveGift", {{"num", 1}, {"playerHeroId", hero_->getPlayerHeroId()}, {"rid", check_}}},
                      onReply, Blocking());
    }

    void setChoosePanel() {
        at("Panel_Choose").setVisible(true);
        const auto row = findFreeGift(hero_->getHeroId());
        // Without a row for the hero the loop does not run, and the answers stay as they are.
        for (int n = 1; row && n <= FreeGiftRow::kAnswers; ++n) {
            Node& answer = at(fmt::format("Panel_Choose/Image_bg{}", n));
            const int words = row->answer(n).freeChoose;
            // An answer whose `freeChoose` is 0 is hidden.
            answer.setVisible(words != 0);
            answer.at<Text>("Text_answer").setText(GetSayWords(words).value_or(""));
        }
    }

    void hideChoosePanel() { at("Panel_Choose").setVisible(false); }

    void sendFreeRequest(int n) {
        const auto row = findFreeGift(hero_->getHeroId());
        if (!row) return;
        // The answer is fixed here, so the reply can show its words and reward without looking the
        // row up again.
        const auto onReply = [hero = hero_, answer = row->answer(n), user = User,
                              popup = weak(this)](const Reply& reply) {
            if (!reply.succeeded()) return;
            user->setFreeGift(1);
            const Standing before = addAffection(*hero, reply.data()["addLoyalvalues"].number());
            if (!popup) return;
            popup->showWords(GetSayWords(answer.freeFeedback).value_or(""));
            popup->showGain(before, hero->getLoyalvaluesLv(), answer.freeReward);
            popup->hideChoosePanel();
        };
        // The same request as for a gift, but with `freeReward` in place of `num` and `rid`.
        SendServerMsg({"Heros",
                       "giveGift",
                       {{"playerHeroId", hero_->getPlayerHeroId()}, {"freeReward", FreeGiftRow::rewardName(n)}}},
                      onReply, Blocking());
    }

    // --- What a gift sets off ---

    void showGain(const Standing& before, int after, double gained) {
        // A new level opens its own panel, which takes the place of the short notice of the
        // points.
        if (before.level < after) {
            addChild(createLevelUpPanel(*hero_, before.level, after));
        } else {
            gainExpAnimation(gained);
        }
        expBarAct(before, after);
        showStanding();
        // The hero has been changed already, so a difference here means that this gift has brought
        // the title.
        if (before.hasTitle != hero_->isTitleEnabled())
            showTitlePanel(L("Txt_GainTitleByGift", systemPar("heroTitleValue"), hero_->getTitleAndName().first));
    }

    void gainExpAnimation(double points) {
        Node& panel = at("Panel_LevelUp");
        panel.at<Text>("Text_num").setText(numberText(points));
        // An earlier notice still running would otherwise hide the panel in the middle of this
        // one.
        panel.stopAllActions();
        panel.setVisible(true);
        panel.run({act::blink(2, 2), act::hide()});
    }

    void expBarAct(const Standing& before, int after) {
        Node& bar = at("progressTimer");
        // Where the bar ends is read from the hero, to whom the points have already been added.
        const double to = standingOf(*hero_).percent;
        bar.stopAllActions();
        if (after <= before.level) return bar.run(act::fillFromTo(kBarSeconds, before.percent, to));
        // Passing a level fills the bar and starts it again from empty: from 80 to 10 it runs 80
        // to 100, then 0 to 10. Several levels still make one wrap.
        bar.run({act::fillFromTo(kBarSeconds, before.percent, 100), act::fillFromTo(kBarSeconds, 0, to)});
    }

    void showTitlePanel(const std::string& text) {
        Node& panel = at("Panel_Title");
        panel.at<Text>("Text_num").setText(text);
        // A notice already on show takes the new text but keeps its old time, so no second hiding
        // is queued.
        if (panel.visible()) return;
        panel.setVisible(true);
        panel.run({act::delay(kNoticeSeconds), act::hide()});
    }

    // --- What the hero says ---

    void talkShow(int giftId) {
        // The hero likes a gift of its own feeling type, and that picks which of its two talks is
        // shown.
        const bool isLiked = createResource(giftId)->getFeelingType() == hero_->getFeelingType();
        showWords(isLiked ? hero_->getFeelingtalk1() : hero_->getFeelingtalk2());
    }

    void clickImgSay() {
        const int level = hero_->getLoyalvaluesLv();
        for (int closeness = 1; level > 0 && closeness <= 3; ++closeness) {
            // The first bound that the level does not exceed decides, so the bounds must rise.
            // With 10, 20 and 30, level 15 gives clickTalk2, and a level of 0 or above 30 says
            // nothing.
            if (level <= systemPar(fmt::format("FeelLevel{}", closeness)))
                return showWords(hero_->getWord(fmt::format("clickTalk{}", closeness)).text);
        }
    }

    void showWords(const std::string& text) {
        Node& bubble = at("Image_talk");
        auto& words = bubble.at<Text>("Text_talk");
        // Tapping again for the same words does not restart them, so the bubble still fades on
        // time.
        if (bubble.hasActions() && words.text() == text) return;
        words.setText(text);
        bubble.stopAllActions();
        // A fade that has ended or was cut short leaves the bubble transparent, so the opacity is
        // restored before each speech.
        bubble.setOpacity(255);
        bubble.run({act::delay(kSpeechSeconds), act::fadeOut(1)});
    }

    const Ref<_character> hero_;
    // The Resources id of the chosen gift, or 0.
    int check_ = 0;
    // Whole seconds left before the next gift. It ends at -1 when the timer has run out.
    int coolDown_ = 0;
    TimerId timer_{};
};

}  // namespace

Ref<Node> createFeelingLayer(_character& hero) {
    return make<FeelingLayer>(hero);
}

}  // namespace tess
