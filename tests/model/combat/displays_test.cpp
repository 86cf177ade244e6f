#include "tests/support/fight_test.h"

namespace tess {
namespace {

using Displays = FightTest;

TEST_F(Displays, WordsNumbersAndBarsComeAndGo) {
    _character &hero = join({.heroId = 1}, {400, 300}), &foe = right(29, {800, 300}), &other = right(20, {1200, 300});
    _character& guest = join({.heroId = 7}, {1600, 300});
    guest.showHireTimeBar("00:10:00");
    guest.showHireTimeBar("00:09:59");
    EXPECT_THAT(shownTexts(*guest.root), testing::Contains("00:09:59"));
    run(1.2);
    hero.showMiss(foe);
    foe.showDamage(1234.4625, true);
    foe.showHpBar();
    other.showHealNum(56.0000001, false);
    setGameLanguage("cn");
    other.showImg("battleImg/immunity.png");
    run(0.35);
    shot("displays");
    EXPECT_THAT(shownTexts(*other.root), testing::Contains("+56"));
    EXPECT_THAT(shownTexts(*foe.root), testing::Contains("-1234.5"));

    run(2.5);
    EXPECT_TRUE(foe.root->hpbarbg->visible());
    run(0.5);
    EXPECT_FALSE(foe.root->hpbarbg->visible());
    for (const _character* figure : {&hero, &foe, &other})
        EXPECT_TRUE(figure->getBattleShowLayer()->children().empty());
}

TEST_F(Displays, EachHitKeepsTheBarUpThreeSecondsMore) {
    _character &foe = right(29), &dummy = right(20, {1200, 300});
    dummy.setEndlessHP();
    for (int hit = 0; hit < 4; ++hit) {
        foe.showHpBar();
        dummy.showHpBar();
        run(1);
    }
    EXPECT_TRUE(foe.root->hpbarbg->visible());
    EXPECT_FALSE(dummy.root->hpbarbg->visible());
    run(2.5);
    EXPECT_FALSE(foe.root->hpbarbg->visible());
}

TEST_F(Displays, AFigureActingDeadKeepsTheNameItHad) {
    _character& actor = join({.heroId = 1}, {400, 300});
    const std::string name = actor.getName();
    actor.showAct("DEAD");
    actor.reName("Ghost");
    EXPECT_THAT(shownTexts(*actor.root), testing::Contains(name));
    EXPECT_THAT(shownTexts(*actor.root), testing::Not(testing::Contains("Ghost")));
}

}  // namespace
}  // namespace tess
