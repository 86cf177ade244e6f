/*
 * Checks what floats over a figure's head: numbers, pictures, spoken words, the name and the hit
 * point bar, each for its place, its time and its end. A test triggers the display, moves time
 * with run() and then looks at the figure's nodes or collects the visible texts with shownTexts.
 */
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
    hero.showDamage(8.75, false);
    // In floating point 3 * 1.1 comes to slightly more than 3.3, and the figure must show -3.3
    // without the stray digits.
    guest.showDamage(3 * 1.1, false);
    foe.showHpBar();
    other.showHealNum(56, false);
    setGameLanguage("cn");
    other.showImg("battleImg/immunity.png");
    run(0.35);
    shot("displays");
    EXPECT_THAT(shownTexts(*other.root), testing::Contains("+56"));
    EXPECT_THAT(shownTexts(*foe.root), testing::Contains("-1234.4625"));
    EXPECT_THAT(shownTexts(*hero.root), testing::Contains("-8.75"));
    EXPECT_THAT(shownTexts(*guest.root), testing::Contains("-3.3"));

    // Counted from showHpBar this is 2.85 seconds, and 3.35 after the next step, on either side of
    // the three seconds the bar stays.
    run(2.5);
    EXPECT_TRUE(foe.root->hpbarbg->visible());
    run(0.5);
    EXPECT_FALSE(foe.root->hpbarbg->visible());
    for (const _character* figure : {&hero, &foe, &other})
        EXPECT_TRUE(figure->getBattleShowLayer()->children().empty());
}

// Whether the figure shows its name or not.
TEST_F(Displays, NumbersAndTheMissRiseFromTheMiddleAndWordsFromTheHead) {
    _character &hero = join({.heroId = 1}, {400, 300}), &foe = right(29, {800, 300});
    ASSERT_TRUE(foe.root->nameLabel->showing());
    foe.showDamage(1234, false);
    foe.showHealNum(56, true);
    foe.showImg("battleImg/immunity.png");
    foe.showMiss(hero);
    const double width = foe.body.width, height = foe.body.height;
    const struct {
        Vec2 from;
        double rise;
    } wanted[] = {{{-width / 4, height / 2}, height / 2 + 50},
                  {{-width / 4, height / 2}, height / 2 + 50},
                  {{0, height}, height / 3},
                  {{0, height / 2}, height / 2 + 50}};
    const auto shown = foe.getBattleShowLayer()->children();
    // Has to hold before the loops, which pair the two lists by index.
    ASSERT_EQ(shown.size(), std::size(wanted));
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->position(), wanted[i].from) << i;
    run(0.35);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR(shown[i]->position().x, wanted[i].from.x, 1e-6) << i;
        EXPECT_NEAR(shown[i]->position().y, wanted[i].from.y + wanted[i].rise, 1e-6) << i;
    }
}

TEST_F(Displays, EachHitKeepsTheBarUpThreeSecondsMore) {
    _character &foe = right(29), &dummy = right(20, {1200, 300});
    dummy.setEndlessHP();
    // The last hit falls at 3 seconds and the bar is looked at after 4 and 6.5. It is up at 4 and
    // gone at 6.5, so the time runs from the latest hit and does not add up to 12. A figure with
    // endless hit points shows no bar.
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

// A hero's last words are all that is said, and the names come back with those who rise again.
TEST_F(Displays, TheFallenFallSilentAndLoseTheirNames) {
    _character &hero = join({.heroId = 1}, {400, 300}), &foe = right(29, {800, 300});
    for (_character* figure : {&hero, &foe}) figure->showSay("battle_start");
    const auto cheer = hero.getSayingWords();
    foe.beHurt(hero, 1e12);
    hero.beHurt(foe, 1e12);
    // Asserted first, since having no words at all would also differ from the cheer.
    ASSERT_TRUE(hero.getSayingWords());
    EXPECT_NE(hero.getSayingWords(), cheer);
    EXPECT_EQ(foe.getSayingWords(), std::nullopt);
    // A corpse does not take up new words either, until relife gives back both its voice and its
    // name.
    foe.showSay("battle_win");
    EXPECT_EQ(foe.getSayingWords(), std::nullopt);
    for (_character* figure : {&hero, &foe}) EXPECT_FALSE(figure->root->nameLabel->showing()) << figure->getName();

    foe.relife();
    EXPECT_TRUE(foe.root->nameLabel->showing());
    foe.showSay("battle_win");
    EXPECT_TRUE(foe.getSayingWords());
}

TEST_F(Displays, AFigureActingDeadKeepsTheNameItHad) {
    _character& actor = join({.heroId = 1}, {400, 300});
    const std::string name = actor.getName();
    // The figure plays the death without dying, so its name stays in view, and a new name given
    // meanwhile does not reach the label.
    actor.showAct("DEAD");
    actor.reName("Ghost");
    EXPECT_THAT(shownTexts(*actor.root), testing::Contains(name));
    EXPECT_THAT(shownTexts(*actor.root), testing::Not(testing::Contains("Ghost")));
}

}  // namespace
}  // namespace tess
