/*
 * Checks how a figure is put together from its recipe and the hero, job and soldier rows, and how
 * its duties, energy, experience and affection change afterwards. FigureRecords writes rows with
 * gaps on purpose, so each case shows which source fills them. HeroDuties measures everything from
 * one reading of the clock, taken when the fixture is made. The Vitals cases place a hero on a
 * layer, since notices are shown there and need time to run.
 */
#include "model/combat/skill.h"
#include "model/expedition/task.h"
#include "model/figure/templates.h"
#include "rules/records/hero_record.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FigureRecords : public FigureTest {
protected:
    FigureRecords() {
        tables.put("Jobs", R"({id=3, jobName="Archer", jobType=4, moveX=30, speed=3, attackRange=500, weight=140})");
        tables.put("JobTypes",
                   R"({id=4, jobType=4, moveX=25, maleWordTypeId=7, fmaleWordTypeId=8, attackEffect={"swing"},
                                   maleInjureEffect={"hurt_male"}, femaleInjureEffect="hurt_female",
                                   exclusiveHobbies={{id=2, num=5}}})");
        // The empty speed and headImg stand for columns left blank. Drifter and Bram have no job
        // at all, and Bram has no head position either.
        tables.put("Heros", R"({heroId=14, name="Pip", sex="_Sex_Female", jobId=3, img=9, speed="", headImg="",
                                headPos={y=0.7}, skills={0, 501}, passiveSkills={601}},
                               {heroId=17, name="Drifter", headPos={y=0.7}}, {heroId=3, name="Bram"})");
        tables.put("Soldiers", R"({soldierId=5, name="Imp", jobType=4, img=6, summonPercentage={0.3}},
                                  {soldierId=6, name="Shade", useHeroId=14, isUseAvatar=true, des="A copy."})");
        tables.put("Skills", "{id=501}");
        tables.put("PassiveSkills", "{id=601}");
    }
};

TEST_F(FigureRecords, AHeroFallsBackOnItsJobForWhatItsRowLacks) {
    // The row's sex wins over the one in the recipe, and the hurt sound follows it. That sound is
    // written as plain text rather than a list and still arrives as a list of one.
    const auto pip = createCharacter({.heroId = 14, .sex = _Sex_Male});
    EXPECT_EQ(pip->getSex(), _Sex_Female);
    EXPECT_EQ(pip->getImg(), "HeroImg/9.png");
    // A blank headImg falls back on the hero's own id.
    EXPECT_EQ(pip->look.headImg, 14);
    EXPECT_THAT(pip->sounds.attackEffect, ElementsAre("swing"));
    EXPECT_THAT(pip->sounds.injureEffect, ElementsAre("hurt_female"));
    EXPECT_EQ(pip->getExclusiveHobbies().size(), 1u);
    EXPECT_EQ(pip->identity.hero->getSpeed(), 3);
    // A hero with a row takes the 30 of its job, where a random hero of the same job takes the 25
    // of the job type and gets 480.
    EXPECT_EQ(pip->getJobMoveX(), 576);

    const auto jobless = createCharacter({.heroId = 17});
    EXPECT_EQ(jobless->identity.hero->getSpeed(), 2);
    EXPECT_EQ(jobless->getJobMoveX(), 960);
    EXPECT_EQ(jobless->getJobTypeId(), _JOBTYPE_WARRIOR);
    EXPECT_THAT(jobless->getHitSound(), IsEmpty());
    // An id without a row still makes a figure, with quality N.
    EXPECT_EQ(createCharacter({.heroId = 999})->getQuality(), "N");
}

TEST_F(FigureRecords, OnlyHeroesThatAreNoPlayersLearnTheirTemplatesSkills) {
    const auto wild = createCharacter({.heroId = 14});
    // The 0 in the skill list is skipped, but it keeps its place: skill 501 has tag 2, its
    // position in the row.
    ASSERT_EQ(wild->arts.skills.size(), 1u);
    EXPECT_EQ(wild->arts.skills[0]->getTag(), 2);
    EXPECT_EQ(wild->arts.passiveSkills.size(), 1u);
    EXPECT_EQ(wild->setSkillLevel(501, 4)->getLevel(), 4);
    // Setting the level of a skill the hero does not have returns null and teaches nothing.
    EXPECT_EQ(wild->setSkillLevel(502, 4), nullptr);

    EXPECT_THAT(createCharacter({.playerHeroId = 5, .heroId = 14})->arts.skills, IsEmpty());
}

TEST_F(FigureRecords, ASoldierWinsOverAHeroAndMayBorrowOnesLooks) {
    const auto imp = createCharacter({.heroId = 14, .soldierId = 5});
    EXPECT_EQ(imp->identity.characterType, Character_Monster);
    EXPECT_EQ(imp->getImg(), "SoldierImg/6.png");
    // As soon as the row names any share, the missing share of life becomes 0.5. Shade has no such
    // column, and its share stays 0.
    EXPECT_EQ(imp->role.summonPercentage.at, 0.3);
    EXPECT_EQ(imp->role.summonPercentage.mhp, 0.5);
    EXPECT_THAT(imp->sounds.injureEffect, IsEmpty());

    const auto shade = createCharacter({.soldierId = 6});
    EXPECT_EQ(shade->identity.characterType, Character_Soldier);
    // The picture is that of hero 14, but the type and description remain the soldier's.
    EXPECT_EQ(shade->getImg(), "HeroImg/9.png");
    EXPECT_EQ(shade->identity.soldier->getDes(), "A copy.");
    EXPECT_EQ(shade->role.summonPercentage.mhp, 0);
}

TEST_F(FigureRecords, ARandomHeroComesFromItsJob) {
    // The picture is named after the job and the sex, 1 for a man and 2 for a woman. headImg does
    // not affect it.
    const auto man = createPlayerCharacter({.sex = _Sex_Male, .name = "Tam", .jobId = 3, .headImg = 14, .faceId = 2});
    EXPECT_EQ(man->getName(), "Tam");
    EXPECT_EQ(man->getImg(), "NormalHeroImg/3_1.png");
    EXPECT_EQ(man->getWordTypeId(), 7);
    EXPECT_EQ(man->look.faceId, 2);
    EXPECT_EQ(man->getWeight(), 140);
    EXPECT_EQ(man->getJobMoveX(), 480);

    // No sex is given, and the picture is a woman's. Her own wordTypeId wins over the 8 that the
    // job type has for women.
    const auto woman = createPlayerCharacter({.jobId = 3, .wordTypeId = 2});
    EXPECT_EQ(woman->getImg(), "NormalHeroImg/3_2.png");
    EXPECT_EQ(woman->getWordTypeId(), 2);

    // A recipe whose heroId is explicitly empty does not take up the job.
    EXPECT_EQ(createPlayerCharacter({.heroId = std::nullopt, .jobId = 3})->getJobId(), 0);
    EXPECT_EQ(createPlayerCharacter({.jobId = 99})->getWeight(), 160);
}

TEST_F(FigureRecords, HeadsAreAnchoredByHeroOrElseByRow) {
    // Hero 14 has an anchor of its own that overrides the 0.7 of its row. Without either, the
    // anchor is the middle of the picture.
    EXPECT_EQ(getHero(14)->getHeadPos(), (Vec2{0.505, 0.665}));
    EXPECT_EQ(getHero(17)->getHeadPos(), (Vec2{0.5, 0.7}));
    EXPECT_EQ(getHero(3)->getHeadPos(), (Vec2{0.5, 0.5}));
}

class HeroDuties : public FigureTest {
protected:
    HeroDuties() {
        // State 2 is resting and state 13 is training, as the durations of 100 and 120 seconds
        // below bear out.
        tables.put("HeroActs", R"({id=1, taskStateId=2, duration=100, cdTime=200},
                                  {id=2, taskStateId=13, duration=120, cdTime=300})");
    }
    const double now = GetFixedClientTime();
    const Ref<_character> hero = createCharacter({.heroId = 1});
};

TEST_F(HeroDuties, AStateLastsAsItsRowOrItsTimeOutSays) {
    // Training takes its 120 seconds from the row. Walking to rest has no row here and gets a
    // time-out of 40.
    for (const auto& [state, seconds] : {std::pair{_HERO_TASK_TRAINING, 120}, {_HERO_TASK_GOTO_REST, 40}}) {
        hero->setTaskState(state);
        EXPECT_EQ(hero->duty.taskFinishTime, now + seconds);
    }
}

TEST_F(HeroDuties, RestoringRewindsABrokenOffActivityAndStaggersStaleOnes) {
    hero->setTaskStateCDs(
        {.lastSleepTime = 5, .lastTrainTime = now - 10, .lastTaskState = _HERO_TASK_TRAINING, .lastTaskUseTime = 60});
    // The hero had already trained for 60 seconds, so the last training is moved from 10 to 70
    // seconds ago.
    EXPECT_EQ(hero->duty.lastTrainTime, now - 70);
    // A sleep time of 5 lies far in the past and is replaced by a moment within the last 300
    // seconds. The exact moment varies, so only its range can be checked.
    EXPECT_THAT(now - hero->duty.lastSleepTime, testing::AllOf(testing::Ge(1), testing::Le(300)));
}

TEST_F(HeroDuties, AnExhaustedHeroSleepsOnlyOnceTheCoolDownIsOver) {
    // At 310 seconds since the last sleep it is still too early, and at 311 it is time. One point
    // of energy is enough to cancel the need.
    hero->duty.lastSleepTime = now - 310;
    EXPECT_FALSE(hero->mustSleep());
    hero->duty.lastSleepTime -= 1;
    EXPECT_TRUE(hero->mustSleep());
    hero->progress.energy = 1;
    EXPECT_FALSE(hero->mustSleep());
    // Eating has no row in this table, and such an activity counts as cooling down.
    EXPECT_TRUE(hero->inHeroActCD(_HERO_TASK_EATING));
}

TEST_F(HeroDuties, ASleeperIsRestoredOutOfSight) {
    _character& sleeper = place({.heroId = 1});
    sleeper.duty.taskState = _HERO_TASK_RESTING;
    sleeper.setTaskStateCDs({});
    run(1);
    EXPECT_TRUE(sleeper.isHiding());
    EXPECT_EQ(sleeper.getPosition(), (Vec2{850, 475}));
    EXPECT_EQ(sleeper.duty.taskFinishTime, now + 100);
}

TEST_F(HeroDuties, TrainingAndPlayingHeroesMayBeCalledAwayButNotThoseAlreadyOut) {
    struct Case {
        HeroTaskState state;
        bool choosable, unhired;
    };
    // Choosable holds for both battle and exploring. A hero who waits to be hired or is on the way
    // out can still be chosen, though unhired, but not once out.
    const Case cases[] = {{_HERO_TASK_NONE, true, false},
                          {_HERO_TASK_TRAINING, true, false},
                          {_HERO_TASK_GOTO_TRAIN, true, false},
                          {_HERO_TASK_PLAYING, true, false},
                          {_HERO_TASK_WAITING_TO_HIRE, true, true},
                          {_HERO_TASK_GOTO_OUT, true, true},
                          {_HERO_TASK_OUT, false, true},
                          {_HERO_TASK_EXPLORING, false, false},
                          {_HERO_TASK_BATTLE, false, false},
                          {_HERO_TASK_INJURED, false, false}};
    for (const Case& c : cases) {
        hero->duty.taskState = c.state;
        EXPECT_EQ(hero->canChooseForBattle(), c.choosable) << c.state;
        EXPECT_EQ(hero->canChooseForExplore(), c.choosable) << c.state;
        EXPECT_EQ(hero->isUnHired(), c.unhired) << c.state;
    }
}

TEST_F(HeroDuties, TheChargeSendsTheRestedToTheBoardAndLeavesSleepersAlone) {
    const auto task = createTask(_TASK_TYPE_EXPLORE, User->townPoint(), User->townPoint() + Vec2{400, 0});
    _character& tired = place({.heroId = 1});
    // For this task 5 energy is too little and 6 is enough, as the last hero shows.
    tired.progress.energy = 5;
    // The line is written for this hero's own word type, because words are looked up by code and
    // type together.
    tables.put("HeroSays",
               fmt::format(R"({{code="notEnoughEnergy", wordTypeId={}, wordids={{9001}}}})", tired.getWordTypeId()));
    tables.put("SayWords", R"({id=9001, en="Too tired to go."})");
    tired.goToHeroCharge(task.get());
    run(0.1);
    EXPECT_EQ(tired.getSayingWords(), "Too tired to go.");
    EXPECT_EQ(tired.duty.taskState, _HERO_TASK_NONE);

    _character& sleeper = place({.heroId = 1});
    // There is energy to spare, so only the sleep can keep this hero from going.
    sleeper.progress.energy = 50;
    sleeper.duty.taskState = _HERO_TASK_RESTING;
    sleeper.goToHeroCharge(task.get());
    EXPECT_EQ(sleeper.duty.taskState, _HERO_TASK_RESTING);

    _character& idle = place({.heroId = 1});
    idle.progress.energy = 6;
    idle.goToHeroCharge(task.get());
    EXPECT_EQ(idle.duty.taskState, _HERO_TASK_GOTO_WATCH_TASK);
}

using Vitals = FigureTest;

TEST_F(Vitals, CrossingTwoLevelsIsCelebratedOnce) {
    // The notice is shown in this state. In battle, below, the event is still posted but no text
    // appears.
    GameState = GAME_STATE_MAIN;
    _character& hero = place({.heroId = 1});
    // Gaining nothing must not post an event.
    hero.addExp(0);
    EXPECT_THAT(posted, IsEmpty());

    // The two levels use up 150 of the 160 points, so 10 are left, with one event and one notice
    // for both.
    hero.addExp(160);
    run(1.5);
    EXPECT_EQ(hero.getLevel(), 3);
    EXPECT_EQ(hero.getLeftExp(), 10);
    EXPECT_THAT(posted, ElementsAre(Posted{EVENT_REFRESH_HEROS, {}}));
    EXPECT_THAT(shownTexts(*hero.getBattleShowLayer()), ElementsAre("Rowan reached level 3!"));
    run(4);
    EXPECT_THAT(hero.getBattleShowLayer()->children(), IsEmpty());

    GameState = GAME_STATE_BATTLE;
    hero.addExp(1000);
    EXPECT_THAT(shownTexts(*hero.getBattleShowLayer()), IsEmpty());
    EXPECT_EQ(posted.size(), 2u);
}

TEST_F(Vitals, EnergyStaysInRangeButItsNoticeTellsWhatWasAsked) {
    _character& hero = place({.heroId = 1});
    hero.progress.energy = 90;
    // The notice says +30, although only 10 fit below the limit of 100. Costing more than there is
    // stops at 0.
    hero.addEnergy(30);
    run(0.5);
    EXPECT_EQ(hero.getEnergy(), 100);
    EXPECT_THAT(shownTexts(*hero.getBattleShowLayer()), ElementsAre("Rowan Energy +30"));
    hero.costEnergy(130);
    EXPECT_EQ(hero.getEnergy(), 0);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(Vitals, AReplyChangesOnlyWhatItHolds) {
    _character& hero = place({.heroId = 1});
    hero.setInfo({.exp = 10, .loyalvalues = 70, .energy = 50, .totalPlayTime = 9});
    hero.duty.lastSleepTime = 77;
    // Experience arrives as text and is read as a number. A sleep time of 0 does not replace the
    // known 77, while a play time of 88 is taken over. totalPlayTime is not in the reply, yet
    // reads 0 afterwards.
    hero.resetHeroInfo(literal(R"({exp="40", lastSleepTime=0, lastPlayTime=88})"));
    EXPECT_EQ(hero.getName(), "Rowan");
    EXPECT_EQ(hero.progress.exp, 40);
    EXPECT_EQ(hero.getEnergy(), 50);
    EXPECT_EQ(hero.progress.loyalvalues, 70);
    EXPECT_EQ(hero.duty.lastSleepTime, 77);
    EXPECT_EQ(hero.duty.lastPlayTime, 88);
    EXPECT_EQ(hero.progress.totalPlayTime, 0);
}

TEST_F(Vitals, AffectionWordsChangeJustAboveEachThreshold) {
    const auto hero = createCharacter({.heroId = 1});
    // The bounds belong to the lower word: 80 is still liking and 81 is more, 0 is still dislike
    // and 1 is coldness.
    for (const auto& [points, key] : {std::pair{81, "Txt_love_veryMuch"},
                                      {80, "Txt_love_like"},
                                      {1, "Txt_love_cold"},
                                      {0, "Txt_love_unlike"},
                                      {-10, "Txt_love_hate"}}) {
        hero->setLoyalvalues(points);
        EXPECT_EQ(hero->getLoyalvaluesStr(), L(key)) << points;
    }
}

}  // namespace
}  // namespace tess
