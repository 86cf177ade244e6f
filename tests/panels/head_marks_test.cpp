/*
 * Gives a hero each of five busy states, in two languages and three head sizes, and checks that
 * the state's text stays inside the head's icon.
 */
#include "panels/head_marks.h"

#include "data/texts.h"
#include "model/figure/character.h"
#include "panels/hero_heads.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

using HeadMarks = UserTest;

// Two opposite corners are enough, since neither rectangle is turned.
bool holds(Rect outer, Rect inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

// Within the frame of a head as large as the team chooser's, the nest popup's or a card's.
TEST_F(HeadMarks, WhatAHeroIsBusyWithStaysWithinTheFrame) {
    const HeroTaskState states[] = {_HERO_TASK_EXPLORING, _HERO_TASK_BACKING_HOME, _HERO_TASK_WATCHING_TASK,
                                    _HERO_TASK_GOING_BATTLE, _HERO_TASK_PLAYING};
    int id = 0;
    for (const char* language : {"en", "cn"}) {
        setGameLanguage(language);
        for (const HeroTaskState state : states) {
            // The id goes up with each hero, so a state never meets a hero left from an earlier
            // pass.
            User->addHero({.id = ++id, .heroId = 1, .energy = 100, .taskState = state});
            for (const double size : {168.0, 144.0, 120.0}) {
                const auto head = CreateHeadByPlayerHeroId(id);
                head->setSize({size, size});
                root().addChild(head);
                // World bounds put the icon and the text, which have different parents or scales,
                // into the same units.
                const Rect inside = head->at("Panel_HeadIcon").worldBounds();
                EXPECT_TRUE(holds(inside, head->at("Text_TaskState").worldBounds()))
                    << language << " " << state << " " << size;
                head->removeFromParent();
            }
        }
    }
}

}  // namespace
}  // namespace tess
