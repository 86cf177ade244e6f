/*
 * Checks two ways of placing things on the stage: playing an effect at a point, and ordering
 * heroes by depth.
 */
#include "model/figure/animation.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/player/user.h"
#include "tests/support/game_test.h"

namespace tess {
namespace {

using Placing = GameTest;

TEST_F(Placing, AnEffectCallsBackOnceAndEndsUnlessItLoops) {
    constexpr int kLevelUp = 205;
    for (const bool loop : {false, true}) {
        int ends = 0;
        const auto effect = PlayAmi(
            kLevelUp, root(), {30, 40}, 7, [&] { ++ends; }, loop);
        run(3);
        // Three seconds outlast a single run of the effect, so a second call or a missing one
        // would show in the count.
        EXPECT_EQ(ends, loop ? 0 : 1);
        EXPECT_EQ(effect->getAnimation()->showing(), loop);
        effect->removeFromParent();
    }
}

TEST_F(Placing, OnlyIdleHeroesOfTheLayerAreSortedByDepth) {
    struct Ground : CharacterHostLayer {
        Node* getCharacterLayer() override { return &root(); }
    } here, elsewhere;
    User = createUser("me");
    // Each of the last two heroes misses one condition: the second is using a skill, the third
    // stands in another layer.
    for (const auto& [layer, state] : {std::pair{&here, STATE_WAIT}, {&here, STATE_SKILL}, {&elsewhere, STATE_WAIT}}) {
        _character& hero = *User->heros.emplace_back(createCharacter({.heroId = 1}));
        hero.root = make<FigureRig>(hero);
        hero.atLayer = layer;
        hero.action.state = state;
        hero.motion.y = 80;
        hero.root->setZOrder(1);
    }
    ResetLayerZorder(here);
    std::vector<int> orders;
    for (const auto& hero : User->heros) orders.push_back(hero->root->zOrder());
    // The idle hero at y=80 gets 1000, while the other two keep the 1 set above.
    EXPECT_THAT(orders, testing::ElementsAre(1000, 1, 1));
}

}  // namespace
}  // namespace tess
