/*
 * Lets heroes in a bare street decide how to spend their time, and checks what they do and say. A
 * decision rests on the hero's position, its energy and the HeroActs rows, and becomes due only
 * after a number of AI ticks. The second test starts at the other end, with a hero inside a
 * building whose activity has just run out.
 */
#include <set>

#include "core/clock.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

// Training is what a hero fancies when it stands on a 3, playing on a 0, and each costs some energy.
class HeroDay : public FigureTest {
protected:
    HeroDay() {
        User->setGuideSetp(4);
        tables.put("HeroActs", R"({id=1, taskStateId=13, priority=3, addEnergy=-20, duration=40, cdTime=10},
                                  {id=2, taskStateId=15, priority=0, addEnergy=-10, duration=50, cdTime=10},
                                  {id=3, taskStateId=2, priority=7, addEnergy=30, duration=60, cdTime=10})");
    }

    // What a hero standing there decides, once its first decision is due.
    _character& decideAt(double x, double energy) {
        _character& hero = *figures.emplace_back(createPlayerCharacter({.heroId = 1}));
        hero.buildAttributes();
        hero.putInLayer(street, {x, 300}, true);
        hero.progress.energy = energy;
        // All three pastimes were last done 1000 seconds ago, so that no cdTime holds the hero
        // back.
        const double longAgo = GetFixedClientTime() - 1000;
        hero.duty.lastTrainTime = hero.duty.lastPlayTime = hero.duty.lastSleepTime = longAgo;
        // The last tick must be AI_WAIT_CD itself, as the decision is not due earlier.
        for (int tick = 1; tick <= AI_WAIT_CD; ++tick) hero.doAI(tick);
        return hero;
    }

    BareHost street{root(), LayerName::TownLayer};
};

const std::set<std::string> kOffToBed{"Time for a nap.", "My pillow is calling."},
    kTooTired{"I'm too tired...", "Let me rest first."};

TEST_F(HeroDay, TheLastDigitOfWhereAHeroStandsPicksItsPastime) {
    const struct {
        double x, energy;
        // The fraction is dropped before the digit is taken: 853.7 counts as 853 and gives 3,
        // where rounding would give 4 and match no row. With energy 10 the training, which costs
        // 20, is out of reach, so the hero rests instead. At 851 no row matches, but a hero
        // without energy goes to bed anyway.
        HeroTaskState heads;
        std::set<std::string> saysOneOf;
    } cases[] = {{853.7, 100, _HERO_TASK_GOTO_TRAIN, {}},     {850, 100, _HERO_TASK_GOTO_PLAY, {}},
                 {857, 100, _HERO_TASK_GOTO_REST, kOffToBed}, {853.7, 10, _HERO_TASK_GOTO_REST, kTooTired},
                 {851, 0, _HERO_TASK_GOTO_REST, kOffToBed},   {851, 100, _HERO_TASK_NONE, {}}};
    for (const auto& [x, energy, heads, saysOneOf] : cases) {
        // Destroys the hero of the previous case, to which no reference may be kept.
        figures.clear();
        const _character& hero = decideAt(x, energy);
        EXPECT_EQ(hero.getTaskState(), heads) << x << " " << energy;
        // An empty set means that the words are not checked.
        if (!saysOneOf.empty()) {
            EXPECT_TRUE(saysOneOf.contains(hero.speech.lastWord)) << x << " said " << hero.speech.lastWord;
        }
    }
}

// The hero still fades back in as it speaks, and the line is seen all the same.
TEST_F(HeroDay, AHeroComingOutOfABuildingHasItsSay) {
    const struct {
        HeroTaskState activity;
        std::set<std::string> saysOneOf;
    } cases[] = {{_HERO_TASK_RESTING, {"Good as new!", "What did I miss?"}},
                 {_HERO_TASK_PLAYING, {"That was fun!"}},
                 {_HERO_TASK_TRAINING, {"Phew! Stronger already."}}};
    for (const auto& [activity, saysOneOf] : cases) {
        _character& hero = *figures.emplace_back(createPlayerCharacter({.heroId = 1}));
        hero.putInLayer(street, {900, 300});
        hero.setTaskState(activity);
        hero.showHide(true, true);
        // A finish time in the past makes the very next doAI end the activity.
        hero.duty.taskFinishTime = GetFixedClientTime() - 1;
        hero.doAI(1);
        EXPECT_TRUE(hero.isNoneTask()) << activity;
        EXPECT_TRUE(hero.isHide()) << activity;
        // A hero that says nothing yields an empty string, which is in none of the sets and so
        // fails.
        EXPECT_TRUE(saysOneOf.contains(hero.getSayingWords().value_or(""))) << activity;
        // Just over a second is enough for the fade to end.
        run(1.1);
        EXPECT_TRUE(hero.isShowing()) << activity;
    }
}

}  // namespace
}  // namespace tess
