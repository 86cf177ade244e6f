/*
 * Seats heroes at a table, orders a meal for them and shows the cool-down until the next. The
 * seating lives in the stored MealSeats: every change here is saved at once, and a reply works on
 * the stored table rather than on the popup, so a meal counts even if the popup has been closed.
 * After a successful reply serve writes the gains first, and showMeal then reloads the table to
 * animate them.
 */
#include "screens/town/meal_popup.h"

#include "core/clock.h"
#include "core/node_tree.h"
#include "core/sound.h"
#include "core/timers.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/hero_choosers.h"
#include "panels/hero_heads.h"
#include "screens/town/meal_seats.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

// Seats count from 0 here, and from 1 in the layout.
class EnergyRecoverLayer : public Node {
public:
    // A reply finds the popup here, also one that was opened after the meal was ordered.
    static inline Weak<EnergyRecoverLayer> open;

    EnergyRecoverLayer() : root_(addChild(GetNodeTree(RES.EnergyRecoverLayer))) {
        open = this;
        root_.at<Widget>("Panel_Mask").onTap([this] { removeFromParent(); });
        onClick(eatButton(), [this] { eat(); });
        for (int seat = 0; seat < MealSeats::kCount; ++seat) {
            // A seat whose hero can't be found any more is emptied, and the result is saved after
            // the loop.
            if (!heroAt(seat)) table_.seats[seat] = {};
            // Comes before initHeros, because setEnereyOf looks up progressTimer in each panel.
            CreateProgressTimerForLoadingBar(panelOf(seat).at<LoadingBar>("LoadingBar"));
            onClick(panelOf(seat), "Button_Cancel", [this, seat] { assign(seat, 0); });
        }
        table_.save();
        initHeros();
        // With a cool-down of 600 seconds and 200 gone since the last meal, 400 are left. A
        // negative rest becomes 0 in setTimeLeft.
        startCountDown(systemPar("EatCD") - (GetFixedClientTime() - User->getLastEatTime()));
    }

    void showMeal(const std::vector<int>& diners) {
        // serve changed the stored table, not this popup's copy.
        table_ = MealSeats::load();
        for (int seat = 0; seat < MealSeats::kCount; ++seat) {
            // The seating may have changed since the order, so only those who are both seated and
            // among the diners are animated.
            if (!heroAt(seat) || std::ranges::count(diners, table_.seats[seat].playerHeroId) == 0) continue;
            setEnereyOf(seat, true);
            showEatAnimation(seat);
        }
        startCountDown(systemPar("EatCD"));
        // The button comes back once the bread has faded, though the cool-down may keep it grey.
        after(kBreadSeconds, [this] { allowEating(); });
    }

    void allowEating() { eatButton().setAvailable(true); }

private:
    static constexpr double kBreadSeconds = 1.8;

    Widget& eatButton() const { return root_.at<Widget>("Button_Eat"); }
    Node& panelOf(int seat) const { return root_.at("Panel_Hero" + std::to_string(seat + 1)); }
    // Null for an empty seat as well as for a hero the user no longer has.
    Ref<_character> heroAt(int seat) const {
        const int id = table_.seats[seat].playerHeroId;
        return id > 0 ? User->getHeroById(id) : nullptr;
    }

    // --- The seats ---

    void initHeros() {
        for (int seat = 0; seat < MealSeats::kCount; ++seat) {
            const bool taken = heroAt(seat) != nullptr;
            Node& holder = panelOf(seat).at("Node_Head");
            holder.removeAllChildren();
            Widget& head =
                holder.addChild(CreateHeadByPlayerHeroId(taken ? table_.seats[seat].playerHeroId : 0, {.pure = true}));
            head.setAnchor({0.5, 0.5});
            head.setPosition(0, 0);
            head.onTap([this, seat] { teamChoiceView(seat); });
            panelOf(seat).at("Button_Cancel").setVisible(taken);
            setEnereyOf(seat, false);
        }
    }

    // The text shows what the seat has gained from meals, while the bar shows the hero's own
    // energy, used directly as a percentage.
    void setEnereyOf(int seat, bool animate) {
        panelOf(seat).at<Text>("Text_Energy").setText("+" + std::to_string(toInt(table_.seats[seat].energy)));
        auto& bar = panelOf(seat).at<FillSprite>("progressTimer");
        const double energy = heroAt(seat) ? heroAt(seat)->getEnergy() : 0;
        // An older fill still running would go on changing the bar.
        bar.stopAllActions();
        animate ? bar.run(act::fillFromTo(0.5, bar.percent(), energy)) : bar.setPercent(energy);
    }

    void teamChoiceView(int seat) {
        HeroChoice choice;
        // Heroes already seated are handed over as unselectable, which keeps anyone from taking
        // two seats.
        for (const auto& hero : User->getHiredHeros())
            (table_.seatOf(hero->getPlayerHeroId()) ? choice.unselectable : choice.selectable).push_back(hero);
        choice.onPick = [this, seat](const Ref<_character>& hero) {
            PlayEffect("button");
            assign(seat, hero->getPlayerHeroId());
        };
        CreateHeroChooseLayer(root_, std::move(choice));
    }

    void assign(int seat, int playerHeroId) {
        // Replaces the whole seat, so the previous hero's gain isn't carried over. An id of 0
        // clears the seat.
        table_.seats[seat] = {playerHeroId};
        table_.save();
        initHeros();
    }

    // --- The meal ---

    static void serve(_user& user, const std::vector<int>& diners) {
        const double energy = systemPar("EatingAddEnergy");
        MealSeats table = MealSeats::load();
        for (const int id : diners) {
            if (const auto hero = id > 0 ? user.getHeroById(id) : nullptr) hero->addEnergy(energy);
            if (auto* seat = table.seatOf(id)) seat->energy += energy;
        }
        table.save();
        user.setEat();
    }

    void eat() {
        std::vector<int> diners;
        // Empty seats are included as 0, so the list has one entry per seat, and a table full of
        // zeros means that nobody is there.
        for (const auto& seat : table_.seats) diners.push_back(seat.playerHeroId);
        if (std::ranges::count(diners, 0) == MealSeats::kCount) return ShowSystemInfo(L("Txt_AddAHero"));
        if (dt_ > 0) return ShowSystemInfo(L("Err_Hero_Eat_CD"));
        // Prevents a second order while this one is pending; a failure enables the button at once,
        // a success after the animation.
        eatButton().setAvailable(false);
        SendServerMsg({"Heros", "heroEat", {{"playerHeroIdList", toValue(diners)}}},
                      [diners, user = User](const Reply& reply) {
                          if (reply.succeeded()) serve(*user, diners);
                          if (open && user == User) reply.succeeded() ? open->showMeal(diners) : open->allowEating();
                      });
    }

    void showEatAnimation(int seat) {
        auto& bread = root_.add<Sprite>("newRes/energyRecover/icon_bread.png");
        bread.setPosition(root_.toLocal(root_.at("icon_bread").worldBounds().centre()));
        // The bread is a child of the root, so the head's position is converted to the root's
        // coordinates.
        const Vec2 mouth = root_.toLocal(panelOf(seat).at("Node_Head").toWorld({}));
        // The parallel steps take 1, 1.8 and 1.5 seconds; the bread is removed after the longest,
        // the fade.
        bread.run({act::parallel({act::moveTo(1, mouth).eased(ease::out(1.5)), act::fadeOut(kBreadSeconds),
                                  act::scaleTo(1.5, 0.1)}),
                   act::removeSelf()});
    }

    // --- The cool-down ---

    void startCountDown(double seconds) {
        // A timer left from before would make the time drop twice a second.
        STOPTIMER(timer_);
        timer_ = STARTTIMER(
            *this, [this] { setTimeLeft(dt_ - 1); }, 1);
        // Runs after the timer has started, so that a time of 0 can stop it straight away.
        setTimeLeft(seconds);
    }

    // The grey button still takes taps, to say why it is grey.
    void setTimeLeft(double seconds) {
        // The clamp makes the comparison with 0 exact: 1.5 goes to 0.5 and then to 0, not to -0.5.
        dt_ = std::max(seconds, 0.0);
        root_.at<Text>("Text_Time").setText(ToTimeString(dt_));
        SetButtonShader(eatButton(), dt_ > 0 ? "Gray" : "Normal");
        if (dt_ == 0) STOPTIMER(timer_);
    }

    Node& root_;
    MealSeats table_ = MealSeats::load();
    double dt_ = 0;
    TimerId timer_{};
};

}  // namespace

void createEnergyRecoverLayer(Node& parent) {
    parent.add<EnergyRecoverLayer>();
}

}  // namespace tess
