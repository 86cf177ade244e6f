/*
 * Plays the celebration for a hero's new level or star and books the result. For a level, the
 * experience is granted after the fade, then two timers run the bar up and the number down; for a
 * star, the next one drops into place. Every close stops the timers and grants whatever experience
 * is still owed before the caller hears of it. settleGrowth stands apart and applies a server
 * reply to the hero and the player's resources.
 */
#include "screens/buildings/hero_growth.h"

#include "base/random.h"
#include "core/node_tree.h"
#include "data/numbers.h"
#include "engine/draw/sprite.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/hero_sheet.h"
#include "rules/hero_stars.h"

namespace tess {
namespace {

constexpr double kFadeTime = 0.5, kCountPeriod = 0.02;

// It flies out from the middle twice.
void throwSpark(Node& sky, Vec2 target) {
    constexpr double kLongestFlight = 0.8, kLastOpacity = 130;
    const Vec2 centre = sky.size().centre();
    const double seconds = dice().fraction() * kLongestFlight;
    const Action flight =
        act::parallel({act::fadeTo(seconds, kLastOpacity), act::moveTo(seconds, target).eased(ease::sineIn)});
    Sprite& spark = sky.add<Sprite>("Res/common/common_star_n.png");
    spark.setScale(2);
    spark.setPosition(centre);
    // The same flight runs twice. It ends at the target with opacity 130, so two instant steps in
    // between put the spark back in the middle and make it opaque again.
    spark.run({flight, act::moveTo(0, centre), act::fadeIn(0), flight, act::removeSelf()});
}

void bgStarAction(Node& sky) {
    constexpr int kSparksToAnEdge = 10;
    const double w = sky.width(), h = sky.height();
    const auto upTo = [](double length) -> double { return dice().between(1, toInt(length)); };
    for (int spark = 0; spark < kSparksToAnEdge; ++spark) {
        // One spark goes to a random point on each of the left, bottom, right and top edges, which
        // over ten rounds makes forty.
        for (const Vec2 target : {Vec2{0, upTo(h)}, {upTo(w), 0}, {w, upTo(h)}, {upTo(w), h}}) throwSpark(sky, target);
    }
}

void dropStar(Node& star) {
    constexpr double kHeight = 200, kFall = 0.3;
    star.setVisible(true);
    star.setScale(5);
    // The star is lifted by as much as it later falls, so it lands where the layout placed it.
    star.setY(star.y() + kHeight);
    star.run({act::delay(0.5),
              act::parallel({act::scaleTo(kFall, 1).eased(ease::bounceOut), act::moveBy(kFall, {0, -kHeight})}),
              act::blink(1.5, 5)});
}

}  // namespace

GrowthOverlay::GrowthOverlay(_character& hero, std::function<void()> onClose)
    : hero_(pin(hero)), onClose_(std::move(onClose)), sheet_(addChild(GetNodeTree(RES.LevelStarAction))) {
    setHeroHouseTitleInfo(hero, sheet_.at("Panel_player"));
    sheet_.at<Text>("Text_name").setText(hero.getName());
}

void GrowthOverlay::fadeIn(bool forStar, std::function<void()> then) {
    for (const char* name : {"Panel_star", "Image_UpStar"}) sheet_.at(name).setVisible(forStar);
    for (const char* name : {"Panel_exp", "Image_UpLevel"}) sheet_.at(name).setVisible(!forStar);
    sheet_.setOpacity(0);
    const auto celebrate = [this] { bgStarAction(sheet_.at("bg")); };
    sheet_.run({act::fadeIn(kFadeTime), act::call(celebrate), act::call(std::move(then))});
}

void GrowthOverlay::closeOnTap() {
    sheet_.at<Widget>("bg").onTap([this] { close(); });
}

void GrowthOverlay::close() {
    // onClose_ is emptied on the way out, so an empty one means the overlay has closed already and
    // a second call does nothing.
    if (!onClose_) return;
    STOPTIMER(timer_);
    STOPTIMER(timer2_);
    // A close during the fade comes before the grant in showlevelAndSatrAction, so it is made up
    // here. After that grant the difference is 0, and for a star owedTotal_ stays 0, so nothing is
    // added twice.
    grantExperience();
    removeFromParent();
    std::exchange(onClose_, {})();
}

// --- A level ---

void GrowthOverlay::showlevelAndSatrAction(double addExp) {
    // Level and percentage are read before the grant, because they are where the bar starts.
    const int level = hero_->getLevel();
    const double percent = experiencePercent(*hero_);
    owedTotal_ = hero_->progress.exp + addExp;
    sheet_.at<Text>("Text_level_v").setText(std::to_string(level));
    sheet_.at<LoadingBar>("exp_bar").setPercent(percent);
    sheet_.at<Text>("Text_exp").setText(numberText(addExp));
    fadeIn(false, [=, this] {
        // The grant has to come first: the bar and the countdown both read the hero's new level
        // and percentage as their goal.
        grantExperience();
        runExperienceBar(level, percent);
        countDown(addExp, hero_->getLevel() - level);
        closeOnTap();
    });
}

// Another reply may have brought the server's total meanwhile, so this tops up rather than adds.
void GrowthOverlay::grantExperience() {
    // With 300 held and 50 fed, 350 is owed. If the hero has meanwhile reached 320, 30 is added;
    // at 350 or more, nothing.
    hero_->onlyAddExp(std::max(0.0, owedTotal_ - hero_->progress.exp));
}

void GrowthOverlay::runExperienceBar(int level, double percent) {
    // The lambda carries its own level and percentage from tick to tick. From level 3 at 80 to
    // level 5 at 30, the 20th tick wraps to 0 and shows 4, the 120th shows 5, and the 151st stops
    // the timer without moving the bar past 30.
    const auto step = [=, this, lastLevel = hero_->getLevel(), lastPercent = experiencePercent(*hero_)]() mutable {
        ++percent;
        if (level < lastLevel && percent >= 100) {
            percent = 0;
            sheet_.at<Text>("Text_level_v").setText(std::to_string(++level));
        }
        if (level == lastLevel && percent > lastPercent) return STOPTIMER(timer_);
        sheet_.at<LoadingBar>("exp_bar").setPercent(percent);
    };
    timer_ = STARTTIMER(*this, std::function<void()>(step), kCountPeriod);
}

void GrowthOverlay::countDown(double addExp, int levelsGained) {
    // Two levels gained and a final 30 percent give 230 ticks; 1000 experience then drops by 5 a
    // tick, rounded up from 4.35, and is gone after 200. Without ticks the whole amount goes in
    // one step, which avoids dividing by zero.
    const double ticks = levelsGained * 100 + experiencePercent(*hero_);
    const double drop = ticks > 0 ? std::ceil(addExp / ticks) : addExp;
    const auto step = [this, drop, left = addExp]() mutable {
        // Clamping at 0 is what lets the exact comparison below succeed and stop the timer.
        left = std::max(0.0, left - drop);
        sheet_.at<Text>("Text_exp").setText(numberText(left));
        if (left == 0) STOPTIMER(timer2_);
    };
    timer2_ = STARTTIMER(*this, std::function<void()>(step), kCountPeriod);
}

// --- A star ---

void GrowthOverlay::showSatrAction() {
    const auto litStar = [this](int star) -> Node& { return sheet_.at(fmt::format("star_light_{}", star)); };
    // The hero must still have the old star count here: with 2 stars, the first two are lit and
    // the third drops. At kMostStars the last one drops again, since the layout is asked for none
    // beyond it.
    for (int star = 1; star <= kMostStars; ++star) litStar(star).setVisible(star <= hero_->getStar());
    closeOnTap();
    fadeIn(true, [&next = litStar(std::min(hero_->getStar() + 1, kMostStars))] { dropStar(next); });
}

void settleGrowth(_character& hero, const Value& data) {
    if (hero.getHeroId() <= 0) {
        // The new base values are stored before buildAttributes runs, so that the rebuild can take
        // them in.
        const Value base = data["propData"];
        hero.initAttributesData(base["strProp"].optionalNumber(), base["agiProp"].optionalNumber(),
                                base["intProp"].optionalNumber());
    }
    hero.buildAttributes();
    for (const auto& [id, count] : data["res"].entries()) User->decreaseResource(id.integer(), count.integer());
}

}  // namespace tess
