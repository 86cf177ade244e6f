/*
 * Drives figures on a real stage and checks what is seen and heard: skeleton, animation, sounds,
 * fades, speech bubbles, faces and weapons. A figure is placed, told to do something, and then run
 * lets time pass, because fades, pop-ups and animation ends come about over several ticks. The
 * game state matters too, as a story changes how figures speak and die. The last case puts the
 * whole cast through its actions.
 */
#include "data/constants/screen.h"
#include "engine/ui/text.h"
#include "model/combat/brain.h"
#include "model/figure/avatar_manager.h"
#include "model/figure/speech_bubble.h"
#include "model/figure/templates.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

using testing::StartsWith;

const FigureRecipe kRowan{.heroId = 1};
const FigureRecipe kGoblin{.teamType = _TEAM_RIGHT, .soldierId = 29};

using Rig = FigureTest;

TEST_F(Rig, SidesFaceEachOtherAndShareLoadedSkeletons) {
    _character &hero = place(kRowan), &goblin = place(kGoblin), &twin = place(kGoblin);
    EXPECT_EQ(hero.getArmature()->scaleX(), 1);
    EXPECT_EQ(goblin.getArmature()->scaleX(), -1);
    EXPECT_EQ(goblin.motion.directAngle, 180);
    EXPECT_EQ(goblin.getShootPosition(), (Vec2{850, 300}));
    // Two figures of the same kind share one loaded skeleton, so a change made to that data would
    // reach both.
    EXPECT_EQ(twin.getArmature()->data(), goblin.getArmature()->data());

    // The direction the art faces must be set before the resize, which applies it. Art drawn
    // facing left needs no mirroring for a figure that looks left, so the scale turns positive.
    goblin.look.faceTo = _FACETO_LEFT;
    goblin.setSizeScaleRage(2);
    EXPECT_EQ(goblin.getArmature()->scaleX(), 2);
    // The figure's height of 145 is scaled, but the gap of 20 above it is not.
    EXPECT_EQ(goblin.root->nameLabel->y(), 2 * 145 + 20);
}

TEST_F(Rig, AFigureWithoutASkeletonTakesEveryCall) {
    // The row names no picture, so there is nothing to animate. Each call below must cope with
    // that, and the death must still end with the figure hidden.
    tables.put("Soldiers", R"({soldierId=2, name="Voice"})");
    _character& voice = place({.soldierId = 2});
    voice.showRun();
    voice.showHurtRed();
    voice.showHide();
    voice.unShowHide();
    voice.setSlot("hat", "cap");
    voice.showDeath();
    run(2);
    EXPECT_FALSE(voice.isFaceToRight());
    EXPECT_TRUE(voice.isHide());
}

TEST_F(Rig, EachActionPlaysAtItsOwnSpeed) {
    _character& hero = place(kRowan);
    // The three speed settings are all changed from here on, so the table shows which actions heed
    // them. Idle and victory run at the time scale of 5, while moving, attacking and a skill each
    // get a speed of their own.
    hero.setTimeScale(5);
    hero.stats.current.attackSpeedScaleRate = 2;
    hero.stats.current.sp = 2;
    struct Case {
        const char *action, *animation;
        double speed;
    };
    for (const Case& c : {Case{"idle", "IDLE", 5},
                          {"move", "RUN", 0.5},
                          {"attack", "ATTACK", 2.5},
                          {"Skill_1", "Skill_1", 2},
                          {"VICTORY", "WIN", 5}}) {
        hero.playAnimation(c.action);
        EXPECT_EQ(animationOf(hero), c.animation);
        EXPECT_EQ(hero.getArmature()->timeScale(), c.speed) << c.action;
    }
    // Without skill animations the same word plays one whose name goes on after ATTACK_, at speed
    // 2 instead of 2.5.
    hero.look.isUseSkillAct = false;
    hero.playAnimation("attack", 2);
    EXPECT_THAT(animationOf(hero), StartsWith("ATTACK_"));
    EXPECT_EQ(hero.getArmature()->timeScale(), 2);
}

TEST_F(Rig, ABlowAtSomebodyAlreadyDeadWhiffsButStillStartsTheCoolDown) {
    _character &hero = place(kRowan), &goblin = place(kGoblin);
    // The target dies before the blow begins, so the blow has nobody to hit when it lands.
    goblin.action.state = STATE_DEATH;
    hero.brain->cur_act = make<Act>();
    hero.brain->cur_act->target = &goblin;
    hero.playAnimation("attack");
    // Stops on the very tick the cool-down starts, while it still has its full value. The limit of
    // 120 ticks ends the loop if it never starts.
    for (int tick = 0; tick < 120 && hero.strike.cur_attackCD == 0; ++tick) stage().tick();
    EXPECT_EQ(hero.strike.cur_attackCD, hero.strike.attackCDTime);
    EXPECT_EQ(hero.getLastActName(), "");
    EXPECT_THAT(playing(), testing::Contains("sound/miss.mp3"));
}

TEST_F(Rig, InAStoryThePlayersFallenStayWhileEnemiesFinishDying) {
    GameState = GAME_STATE_STORY;
    _character &hero = place(kRowan), &goblin = place(kGoblin);
    const Ref<Node> heroBar = hero.root->hpbarbg, goblinBar = goblin.root->hpbarbg;
    // Both bars are switched on first, or the goblin's could be found hidden without its death
    // having done it. The references keep them at hand until then.
    for (const auto& bar : {heroBar, goblinBar}) bar->setVisible(true);
    // A hero who dies in the air has to come down: the height of 50 is gone at the end.
    hero.motion.flyHeight = 50;
    hero.showDeath();
    goblin.showDeath();
    run(2.5);
    EXPECT_EQ(hero.getLastActName(), "DEAD");
    EXPECT_EQ(hero.root->y(), 300);
    EXPECT_TRUE(heroBar->visible());
    EXPECT_FALSE(goblinBar->visible());
}

TEST_F(Rig, APausedFigureHoldsItsAnimation) {
    _character& hero = place(kRowan);
    hero.playAnimation("VICTORY");
    hero.pause();
    run(5);
    // A name appears here only when an animation has finished, so an empty one shows that the
    // pause held it for five seconds.
    EXPECT_EQ(hero.getLastActName(), "");
    hero.resume();
    run(5);
    EXPECT_EQ(hero.getLastActName(), "WIN");
}

TEST_F(Rig, SoundsComeAtMostEveryHalfSecondOfBattle) {
    _character& hero = place(kRowan);
    // The sound at 1.3 comes 0.3 after the first and is dropped. The one at 1.6 plays because the
    // gap is counted from the last sound played, not the last one asked for.
    for (const double time : {1.0, 1.3, 1.6}) {
        hero.action.dt = time;
        hero.playSound("miss");
    }
    EXPECT_EQ(playing().size(), 2u);
}

TEST_F(Rig, AFigureTakesItsTimerAndNodesWithItAndOutlivesItsHost) {
    const size_t timers = stage().scheduler().count();
    _character& hero = place(kRowan);
    {
        BareHost town(root(), LayerName::TownLayer);
        hero.putInLayer(town, {900, 300});
        EXPECT_TRUE(hero.isInTownArea());
        EXPECT_EQ(stage().scheduler().count(), timers + 1);
    }
    EXPECT_FALSE(hero.atLayer);
    EXPECT_FALSE(hero.isInTown());

    // Clearing the list lets go of the figure, and with it must go its timer and its nodes. The
    // weak reference shows whether anything still holds them.
    const Weak<Node> nodes = hero.getRootNode();
    figures.clear();
    run(0.1);
    EXPECT_EQ(stage().scheduler().count(), timers);
    EXPECT_FALSE(nodes);
}

using Fades = FigureTest;

TEST_F(Fades, AGhostStaysUnlessItHidesInFull) {
    _character &hero = place(kRowan), &goblin = place(kGoblin);
    // A plain hide leaves a ghost, at opacity 150 halfway and 80 at the end, with its name still
    // shown. Hiding in full takes the name away as well.
    hero.showHide();
    goblin.showHide(true);
    run(0.5);
    EXPECT_EQ(hero.getArmature()->opacity(), 150);
    run(0.4);
    EXPECT_EQ(hero.getArmature()->opacity(), 80);
    EXPECT_TRUE(hero.root->nameLabel->visible());
    EXPECT_TRUE(goblin.isHiding());
    EXPECT_FALSE(goblin.root->nameLabel->visible());

    // The third argument keeps a hidden figure hidden through the move. Without it, entering a
    // layer makes the figure appear again.
    goblin.putInLayer(host, {}, true);
    hero.putInLayer(host, {});
    run(1.1);
    EXPECT_TRUE(goblin.isHiding());
    EXPECT_TRUE(hero.isShowing());
}

TEST_F(Fades, HidingStopsAFadeInAndNothingElse) {
    _character& hero = place(kRowan);
    bool removed = false;
    // This timer has nothing to do with fading. It must still fire, so hiding may stop the running
    // fade-in but not everything on the node.
    hero.root->after(1, [&] { removed = true; });
    hero.unShowHide();
    hero.showHide(true, true);
    run(2);
    EXPECT_TRUE(hero.isHiding());
    EXPECT_TRUE(removed);
}

TEST_F(Fades, AFigureHiddenByAStoryGetsItsShadowBack) {
    _character& hero = place(kRowan);
    bool gone = false;
    hero.hideInStory(0.5, [&] { gone = true; });
    run(0.6);
    EXPECT_TRUE(gone && hero.isHiding());
    hero.unShowHide();
    // The shadow is back at once, without waiting for the fade.
    EXPECT_EQ(hero.root->shadowbg->opacity(), 255);
}

using Speech = FigureTest;

TEST_F(Speech, ALinePopsUpHoldsAndFades) {
    _character& hero = place(kRowan);
    hero.showSay("cancelTask");
    EXPECT_EQ(hero.getSayingWords(), "Called off? Oh well.");
    EXPECT_TRUE(hero.isShowingSayFrame());
    run(0.3);
    EXPECT_FALSE(hero.isShowingSayFrame());
    // 5.5 seconds after it began the line still stands, and at 5.7 it is gone. What was said
    // remains known as the last line.
    run(5.2);
    EXPECT_TRUE(hero.isSaying());
    run(0.2);
    EXPECT_FALSE(hero.isSaying());
    EXPECT_EQ(hero.getLastSay(), "Called off? Oh well.");
}

TEST_F(Speech, AStoryTypesItsLinesAndSilencesAllOthers) {
    GameState = GAME_STATE_STORY;
    _character& hero = place(kRowan);
    // An ordinary line is not spoken in a story, and nothing is queued for later.
    hero.showSay("bye");
    EXPECT_FALSE(hero.isSaying());

    // Ten letters are still being typed after 0.7 seconds. The hold time of 2 has long passed
    // after 9.7, but keep holds the line until unShowSay.
    hero.showSay("0123456789", {.literal = true, .holdTime = 2, .keep = true});
    run(0.7);
    EXPECT_TRUE(hero.isShowingSayLetters());
    run(9);
    EXPECT_FALSE(hero.isShowingSayLetters());
    EXPECT_TRUE(hero.isSaying());
    hero.unShowSay();
    EXPECT_EQ(hero.getLastSay(), "0123456789");
    EXPECT_EQ(hero.getSayingWords(), std::nullopt);
}

TEST_F(Speech, AHiddenFigureSpeaksOnlyWhenForced) {
    _character& hero = place(kRowan);
    hero.showHide(false, true);
    // No words exist for this code, so the code itself is what gets spoken.
    hero.showSay("unheard_of");
    EXPECT_FALSE(hero.isSaying());
    hero.showSay("unheard_of", {.force = true});
    EXPECT_EQ(hero.getSayingWords(), "unheard_of");
}

TEST_F(Speech, TheBubbleGoesByBytesButNeverCutsItsText) {
    _character& hero = place(kRowan);
    std::string chinese;
    for (int i = 0; i < 33; ++i) chinese += "灯";
    // These are 33 characters of three bytes each. A full line takes 46 bytes, so 99 bytes need
    // three lines, and the height is 3 x 44 + 40 = 172.
    hero.showSayContent(chinese);
    EXPECT_EQ(hero.root->sayframe->size(), (Size{600, 172}));
    // 21 bytes are seven whole characters, so the cut does not split one. A single line gets its
    // share of the full width.
    hero.showSayContent(chinese.substr(0, 21));
    EXPECT_NEAR(hero.root->sayframe->width(), 600.0 * 21 / 46, 0.01);

    for (const char* text : {"Wow!", "Where does fog keep what it takes? Nobody knows."}) {
        hero.showSayContent(text);
        // The text is the first child of the bubble and the tail is its last, and the checks rely
        // on that order.
        EXPECT_FALSE(static_cast<Text&>(*hero.root->sayframe->children().front()).overflows()) << text;
    }
    // A word longer than a line starts beside the words before it, and wraps once, where it meets the edge.
    hero.showSayContent("Hmm... Pneumonoultramicroscopicsilicovolcanoconiosis!");
    EXPECT_EQ(static_cast<Text&>(*hero.root->sayframe->children().front()).lineCount(), 2);
    EXPECT_EQ(hero.root->sayframe->height(), 44 * 2 + 40);
}

// Wherever its speaker stands on the screen, or beside it, a bubble lies wholly on it and its tail leans his way;
// a speaker far off takes his bubble with him, all of it beyond the side.
TEST_F(Speech, ABubbleKeepsOnTheScreenWithItsTailTowardTheSpeaker) {
    const double wide = VisibleSize.width;
    struct Case {
        Vec2 feet;
        bool onScreen;
    };
    // Up to 200 beyond a side the bubble is still pulled onto the screen, while at 700 it stays
    // with its speaker. The speaker at 960 tests the upper edge instead.
    const Case cases[] = {{{900, 300}, true},       {{15, 300}, true},        {{-60, 300}, true},
                          {{wide - 10, 300}, true}, {{wide + 50, 300}, true}, {{wide + 200, 300}, true},
                          {{900, 960}, true},       {{-700, 300}, false},     {{wide + 700, 300}, false}};
    for (const Case& c : cases) {
        _character& hero = place(kRowan, c.feet);
        hero.showSayContent("Where does fog keep what it takes? Nobody knows.");
        // The bubble must have finished popping up before it is measured, since its bounds are
        // taken as drawn.
        run(0.5);
        const SpeechBubble& bubble = *hero.root->sayframe;
        const Rect box = bubble.worldBounds();
        const double speaker = hero.root->toWorld({0, 0}).x;
        if (!c.onScreen) {
            EXPECT_TRUE(box.right() < 0 || box.x > wide) << c.feet.x;
            continue;
        }
        EXPECT_GE(box.x, 0) << c.feet.x;
        EXPECT_LE(box.right(), wide) << c.feet.x;
        EXPECT_LE(box.top(), VisibleSize.height) << c.feet.y;
        const double tail = bubble.children().back()->worldBounds().centre().x;
        // The tail may be no farther from the speaker than the middle of the bubble is, with one
        // unit allowed for rounding, and it must stay between the bubble's sides.
        EXPECT_LE(std::abs(tail - speaker), std::abs(box.centre().x - speaker) + 1) << c.feet.x;
        EXPECT_TRUE(box.x < tail && tail < box.right()) << c.feet.x;
        if (c.feet == Vec2{900, 300}) {
            EXPECT_NEAR(tail, speaker, 1);
        }
    }
}

// As heroes walk in from beyond the side, to a new notice: at no step is a bubble cut by it.
TEST_F(Speech, ABubbleIsNeverCutByASideOfTheScreen) {
    const double wide = VisibleSize.width;
    for (double x = -600; x <= wide + 600; x += 20) {
        _character& hero = place(kRowan, {x, 300});
        hero.showSayContent("A new notice? Coming!");
        run(0.5);
        const Rect box = hero.root->sayframe->worldBounds();
        EXPECT_TRUE((box.x >= 0 && box.right() <= wide) || box.right() <= 0 || box.x >= wide) << x;
    }
}

TEST_F(Speech, ChatAvoidsItsLastLineIfItCan) {
    _character& hero = place(kRowan);
    for (int turn = 0; turn < 30; ++turn) {
        // This has to be a copy, because chat replaces the last word.
        const std::string last = hero.speech.lastWord;
        hero.chat();
        EXPECT_NE(hero.speech.lastWord, last);
    }
    // With a single line left, repeating it is allowed, so the search for a different one must
    // give up.
    tables.put("HeroSays", R"({code="chat", wordTypeId=1, wordids={1003}})");
    hero.chat();
    hero.chat();
    EXPECT_EQ(hero.getSayingWords(), "Fine weather for lanterns.");
}

// A recruit has no heroId, so its looks come from the job, the sex and the face number.
FigureRecipe recruit(int jobId, int faceId = 1, const char* sex = _Sex_Male) {
    return {.sex = sex, .name = "Recruit", .jobId = jobId, .headImg = 1, .faceId = faceId};
}

using Avatars = FigureTest;

TEST_F(Avatars, EachKeepsItsOwnFaceUntilTheNextAction) {
    _character &first = place(recruit(1, 3)), &second = place(recruit(1, 2, _Sex_Female));
    // The face is named by the letter of the sex and the two-digit face number, and both figures
    // must keep their own.
    EXPECT_EQ(first.getArmature()->attachment("FACE01"), "emotion/m03/emotion_01_m03");
    EXPECT_EQ(second.getArmature()->attachment("FACE01"), "emotion/f02/emotion_01_f02");

    AvatarManager& dresser = *first.getAvatarManager();
    dresser.showPainOnce();
    // While the pain shows, the slot of the normal face is empty.
    EXPECT_EQ(first.getArmature()->attachment("FACE01"), "");
    run(0.6);
    EXPECT_EQ(dresser.emotion(), Emotion_Normal);
    dresser.showPainOnce();
    // Happiness comes before the pain has run out. When that moment passes, it must not put the
    // normal face back over the newer one.
    dresser.showHappy();
    run(0.6);
    EXPECT_EQ(dresser.emotion(), Emotion_Happy);
    first.showRun();
    EXPECT_EQ(dresser.emotion(), Emotion_Normal);
    first.showDeath();
    EXPECT_EQ(dresser.emotion(), Emotion_Pain);
}

TEST_F(Avatars, TheWeaponWornShowsAndPicksTheAnimations) {
    // The picture path is joined from res_path and res_filename, and avatarName becomes the first
    // part of the animation names. The row must exist before the figure is placed.
    tables.put("Equipments", R"({equipmentId=9001, slot="W_L", res_path="bow", res_filename="3", avatarName="BOW"})");
    tables.put("Avatar", "{Id=7}");
    EXPECT_THAT(animationOf(place(recruit(4))), StartsWith("DAGGER_IDLE_"));

    logIn("{pemDB={{playerEquipmentId=1, equipmentId=9001, playerHeroId=7, location=0}}}");
    FigureRecipe own = recruit(4);
    // The weapon is found only if this number matches the one in the equipment list and the hero
    // is marked as the player's own.
    own.playerHeroId = 7;
    own.ownHero = true;
    _character& archer = place(own);
    EXPECT_THAT(animationOf(archer), StartsWith("BOW_IDLE_"));
    EXPECT_EQ(archer.getArmature()->attachment("W_L"), "weapon/bow/3");

    // A weapon set by hand must survive a change of action.
    archer.setSlot("W_L", "weapon/bow/1");
    archer.showRun();
    EXPECT_EQ(archer.getArmature()->attachment("W_L"), "weapon/bow/1");
}

// Any missing skeleton, animation, attachment or sound is a fault.
TEST_F(Rig, TheWholeCastCanPlayEveryAction) {
    // Each figure placed here is also kept in figures, which the last loop goes through.
    for (const auto& row : allRows<HeroRow>()) place({.heroId = row->heroId});
    for (const auto& row : allRows<SoldierRow>()) {
        EXPECT_NE(place({.soldierId = row->soldierId}).identity.soldier->getDes(), "");
    }
    for (const auto& row : allRows<JobRow>()) {
        for (const char* sex : {_Sex_Male, _Sex_Female}) place(recruit(row->id, 1, sex));
    }
    for (const auto& figure : figures) {
        for (const char* action : {"move", "hurt", "dead", "GUARD", "DASH", "BACKSTEP", "VICTORY", "A_SKILL"}) {
            figure->playAnimation(action);
        }
        // The number of attack animations differs between figures, so each is asked for its own
        // last one.
        figure->playAnimation("attack", figure->strike.attackActNumber);
        // A code without words comes back as itself, so getting "chat" would mean that this figure
        // has nothing to say.
        EXPECT_NE(figure->getWord("chat").text, "chat") << figure->getName();
    }
}

}  // namespace
}  // namespace tess
