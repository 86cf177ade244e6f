#include "engine/ui/text.h"
#include "model/figure/rig.h"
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

// So that the name can be read all through a fight; a figure without one has them start at its middle.
TEST_F(Displays, NumbersAndWordsRiseFromAboveTheName) {
    _character &hero = join({.heroId = 1}, {400, 300}), &foe = right(29, {800, 300}),
               &nameless = right(20, {1200, 300});
    nameless.root->nameLabel->setText("");
    for (_character* figure : {&foe, &nameless}) {
        figure->showDamage(1234, false);
        figure->showDamage(5678, true);
        figure->showHealNum(56, false);
        figure->showMiss(hero);
        figure->showImg("battleImg/immunity.png");
    }
    const double nameTop = foe.root->nameLabel->worldBounds().top();
    const double middle = nameless.root->worldTransform()(Vec2{0, nameless.body.height / 2}).y;
    for (const double seconds : {0.0, 0.05, 0.2, 0.5}) {
        run(seconds);
        for (const auto& shown : foe.getBattleShowLayer()->children())
            EXPECT_GE(shown->worldBounds().y, nameTop) << seconds;
        if (seconds > 0) continue;
        const auto& low = nameless.getBattleShowLayer()->children();
        EXPECT_TRUE(std::ranges::any_of(low, [&](const auto& shown) { return shown->worldBounds().y <= middle + 1; }));
    }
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
