// The castle's draw, and the three battles that are not a stage's.
#include <gmock/gmock.h>

#include "app/in_process_network.h"
#include "data/constants/screen.h"
#include "data/literal.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/audio/audio.h"
#include "engine/io/platform.h"
#include "model/combat/brain.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/player/user.h"
#include "rules/records/rival_record.h"
#include "screens/battle/battle_layer.h"
#include "screens/battle/battle_outcome.h"
#include "screens/castle/roulette.h"
#include "screens/map/world_map_scene.h"
#include "screens/world_boss/party_views.h"
#include "server/call.h"
#include "server/player/heroes.h"
#include "server/player/player.h"

namespace tess {
namespace {

using testing::ElementsAre;

TEST(Roulette, DrawsWhomTheServerNamedAndNoMoreThanFour) {
    // drawOrder answers with places in allPcDB counted from 1, in the order the server named the
    // heroes. Id 7 stands third and id 3 first, while 99 belongs to nobody in the list and is
    // passed over, so {7, 99, 3} gives 3, 1.
    RivalRecord rival{.allPcDB = {{.id = 3}, {.id = 5}, {.id = 7}}, .selectHeros = {{7, 99, 3}}};
    EXPECT_THAT(drawOrder(rival), ElementsAre(3, 1));
    // With no named choice all three are drawn, in an order the test leaves open.
    rival.selectHeros.reset();
    EXPECT_THAT(drawOrder(rival), testing::UnorderedElementsAre(1, 2, 3));
    rival.allPcDB.resize(10);
    EXPECT_EQ(drawOrder(rival).size(), 4u);
}

TEST(Roulette, StopsWithTheDrawnHeadInTheMiddle) {
    // The last expected value is written as 6.5 parts of 52, in percent. In the same form the
    // first two are 4.5 / 12 = 37.5% and 6.5 / 12 = 54.17%, the latter rounded, which the
    // tolerance of 0.01 allows for.
    EXPECT_NEAR(rouletteTarget(4, 2, 1, 3), 37.5, 0.01);
    EXPECT_NEAR(rouletteTarget(4, 2, 2, 1), 54.17, 0.01);
    EXPECT_NEAR(rouletteTarget(10, 4, 1, 1), 6.5 * 100 / 52, 0.01);
}

struct ContestTest : testing::Test {
    drive::Playthrough play{{.frame = {960, 720}, .save = "veteran"}};

    void steps(const std::string& lines) { drive::runSteps(play, lines); }
    // Looked up through the current map on each call, so a battle step must have opened the layer
    // first.
    BattleLayer& battle() { return *worldMap()->battleLayer; }
    // Waits up to 10 seconds for the map and the heroes, because tests call this before their
    // first step. The gate has to be among the player's, as the result of the search is
    // dereferenced directly.
    _gate& stageOf(int gateId) {
        play.waitFor(10, [] { return worldMap() && !User->heros.empty(); });
        return **std::ranges::find(User->getGates(), gateId, &_gate::getGateId);
    }
    Figures heroes() {
        // Works on a copy, so that dropping the figures that are not the player's heroes leaves
        // the battle's own team whole.
        Figures found = battle().team1;
        std::erase_if(found, [](const auto& figure) { return !figure->isPlayerHero(); });
        return found;
    }
};

TEST_F(ContestTest, TheCastlesDrawFillsTheRivalsPanelsWithoutASoundOfItsOwn) {
    steps("tap Button_Map\ngate 201\ntap Button_start");
    const auto opening = [](const Audio::Voice& voice) { return voice.file == "sound/openui.mp3"; };
    // Voices of the opening sound that play already count as known, so a sound started by the taps
    // above is not blamed on the draw.
    std::vector<AudioId> heard;
    for (const auto& voice : audio().voices())
        if (opening(voice)) heard.push_back(voice.id);
    const size_t before = heard.size();
    // Polled by waitFor while the draw runs, since a short sound could start and end before a
    // single look at the end. Voices are told apart by id, so one that plays on is entered once.
    const auto drawn = [&] {
        for (const auto& voice : audio().voices())
            if (opening(voice) && std::ranges::find(heard, voice.id) == heard.end()) heard.push_back(voice.id);
        return !drive::select("Button_selectteam").empty();
    };
    ASSERT_TRUE(play.waitFor(30, drawn));
    EXPECT_EQ(heard.size(), before);
}

TEST_F(ContestTest, DefendersKeepTheirPostsAndWavesComeByTheClock) {
    // The wave has to be in the stage before the battle step opens it.
    stageOf(401).monsters = fromValue<std::vector<StageUnit>>(StrToTable("{{t=50, mid=1, id=25}}"));
    steps("battle 401\nwait 8");
    EXPECT_EQ(heroes().front()->getStartPosition(), (Vec2{1900, 300}));
    // Pulls one defender off his post. Eight seconds later he must be back, and all must look
    // left, the side the monster enters from at a negative x.
    heroes().front()->setPosition({1500, 100});
    play.wait(8);
    for (const auto& hero : heroes())
        EXPECT_TRUE(hero->isNearStartPosition() && !hero->isFaceToRight()) << hero->getName();
    EXPECT_GE(BULLET_REMOVE_MAXX, 2600) << "shots at the posts must not vanish on a narrow screen";
    EXPECT_EQ(battle().getBloodLevel() + battle().getBlastLevel(), 0);
    EXPECT_EQ(battle().getMiddlePosition(), (Vec2{2600 - VisibleSize.width / 2, VisibleSize.height / 2}))
        << "full-screen skills start at the middle of the fixed field's visible end";

    // The field is empty until half of BATTLE_TIME is set by hand, which saves playing up to the
    // wave; the monster must then be there within 0.3 seconds.
    EXPECT_FALSE(battle().getLiveMonster());
    battle().time.dt = BATTLE_TIME / 2.0;
    ASSERT_TRUE(play.waitFor(0.3, [&] { return battle().getLiveMonster() != nullptr; }));
    EXPECT_LT(battle().getLiveMonster()->getPositionX(), 0);
    EXPECT_TRUE(play.waitFor(60, [&] { return battle().isWin; }));
}

TEST_F(ContestTest, ACastlesCountdownHoldsInAPauseAndEndsWithTheBattle) {
    stageOf(201).setMonsterBy({{.heroId = 5, .star = 2, .skills = {{0}}, .level = 7}});
    // Of the 28 seconds waited here 20 pass inside the pause, so only about 8 may count towards
    // the countdown and the state must still be BATTLE_PREPARE.
    steps("battle 201\nwait 5\ntap Button_Pause\nwait 20\ntap Button_return\nwait 3");
    EXPECT_EQ(battle().battle_state, BATTLE_PREPARE);
    EXPECT_EQ(battle().getLiveMonster()->getLevel(), 7);
    // With a view 1440 wide this would be 2600 - 201.6 - 150 = 2248.4, give or take 40.
    EXPECT_NEAR(battle().getLiveMonster()->getPositionX(), 2600 - 0.14 * VisibleSize.width - 150, 40);
    const auto defender = battle().getLiveMonster();
    const Vec2 stand = defender->getPosition();
    defender->movePosition(0, DesignHeight);
    EXPECT_TRUE(defender->isInBattleAttackArea()) << "one knocked to the back of the road is still within reach";
    defender->setPosition(stand);

    // Replies are held back for 5 seconds, so 3 seconds after leaving the answer is still out. The
    // countdown must not run on into the fight meanwhile.
    steps("delay 5\ntap Button_Pause\ntap Button_leave\nwait 3");
    EXPECT_EQ(battle().battle_state, BATTLE_PREPARE);
}

TEST_F(ContestTest, TheNamesAndCriesOfThoseWalkingOnShowWholeOrNotAtAll) {
    stageOf(201).setMonsterBy({{.heroId = 5, .star = 2, .level = 7}});
    steps("battle 201");
    int cut = 0, whole = 0;
    // Runs for 900 ticks at most. Labels are checked after each tick because one may be cut for
    // just a few frames, while its figure crosses the edge.
    for (int frame = 0; frame < 60 * 15 && battle().battle_state == BATTLE_PREPARE; ++frame) {
        play.tick();
        for (const Figures* side : {&battle().team1, &battle().team2}) {
            for (const auto& figure : *side) {
                if (!figure->root || !figure->root->showing()) continue;
                for (const auto& label : figure->root->labels->children()) {
                    const Rect shown = label->worldBounds();
                    if (!label->showing() || label->opacity() == 0 || shown.empty()) continue;
                    // A label wholly outside is not a cut one. With a view 1440 wide, one from -80
                    // to 0 is skipped, one from -20 to 60 is cut and one from 0 to 80 is whole.
                    if (shown.right() <= 0 || shown.x >= VisibleSize.width) continue;
                    (shown.x >= 0 && shown.right() <= VisibleSize.width ? whole : cut) += 1;
                }
            }
        }
    }
    EXPECT_EQ(cut, 0);
    // Without this the test would also pass if no label had ever shown.
    EXPECT_GT(whole, 0);
}

TEST_F(ContestTest, TheAttackersChargeAtTheEndOfTheCountdownAlsoThoseStillWalkingToTheirPlaces) {
    stageOf(201).setMonsterBy({{.heroId = 5, .star = 2, .level = 7}});
    steps("battle 201");
    ASSERT_TRUE(play.waitFor(30, [&] { return battle().battle_state == BATTLE_DOING; }));
    for (const auto& hero : heroes()) {
        const Ref<Act> charge = hero->brain->cur_act;
        ASSERT_TRUE(charge && charge->isRunAct()) << hero->getName();
        // The goal is measured from where the hero stands now: from x = 300 it must lie at 800,
        // within 10. A hero still heading for his place would have another distance to go.
        EXPECT_NEAR(charge->toPoint->x - hero->getPositionX(), 500, 10) << hero->getName() << " went on to its place";
    }
}

// The two sides line up further apart on a wider screen, and the attackers are still walking in when the countdown
// ends on a narrower one. Wherever they stand then, both must close and fight it out well before the time is up.
struct CastleAtWidth : testing::TestWithParam<int> {
    // Null between two gates: the test drops the finished game and start() makes the next, so each
    // castle is fought in a game of its own.
    std::unique_ptr<drive::Playthrough> play;

    // A failed ASSERT_TRUE in here returns from this function only; the calling test goes on.
    void start() {
        play = std::make_unique<drive::Playthrough>(
            drive::Options{.frame = {static_cast<double>(GetParam()), 1080}, .save = "veteran"});
        ASSERT_TRUE(play->waitFor(10, [] { return worldMap() && !User->heros.empty(); }));
    }
    // The tables come with the game.
    static std::vector<int> castleGates() {
        std::vector<int> gates;
        for (const auto& row : allRows<GateRow>()) {
            if (row->gateType == _GATETYPE_ENEMYCASTLE) gates.push_back(row->gateid);
        }
        return gates;
    }
    // Up to four heroes of whoever holds one of the player's castles, as the server hands them out.
    std::vector<HeroRecord> rivals() {
        std::vector<HeroRecord> heroes;
        play->onServer([&](server::Call& call) {
            for (const GateRecord& held : call.player().gates) {
                server::Player* owner = held.tpUUID ? call.findPlayer(*held.tpUUID) : nullptr;
                // Once one owner has put heroes in the list the other gates are skipped, so the
                // heroes all come from one player. An owner without hired heroes leaves it empty
                // and the search continues.
                if (!owner || !heroes.empty()) continue;
                for (const HeroRecord* hero : owner->hiredHeroes()) {
                    if (std::ssize(heroes) < kTeamSlots) heroes.emplace_back(*hero).level = server::levelOf(*hero);
                }
            }
        });
        return heroes;
    }
    _gate& castleOf(int gateId) {
        for (const auto& held : User->getGates()) {
            if (held->getGateId() == gateId) return *held;
        }
        // A castle not yet held is added on the server first, and the record made there goes to
        // User, so both sides know the same gate.
        Value record;
        play->onServer([&](server::Call& call) { record = toValue(call.player().addGate(gateId)); });
        return *User->addGate(record);
    }
};

TEST_P(CastleAtWidth, IsFoughtToTheEnd) {
    start();
    const std::vector<int> gates = castleGates();
    ASSERT_FALSE(gates.empty());
    for (const int gateId : gates) {
        SCOPED_TRACE(gateId);
        if (!play) start();
        const std::vector<HeroRecord> defenders = rivals();
        ASSERT_FALSE(defenders.empty()) << "the prepared player holds a rival's castle";
        castleOf(gateId).setMonsterBy(defenders);
        drive::runSteps(*play, fmt::format("battle {}", gateId));
        const BattleLayer& castle = *worldMap()->battleLayer;
        // The 20 seconds on top of BATTLE_TIME leave room for the countdown, so a fight that runs
        // out of time is caught by the check on curLeftTime below.
        ASSERT_TRUE(play->waitFor(BATTLE_TIME + 20, [&] { return castle.battle_state >= BATTLE_END_DEAL; }));
        EXPECT_GT(castle.time.curLeftTime, 0) << "the battle ran out of time";
        EXPECT_TRUE(castle.isWin || castle.getLiveCharacterNumber() == 0);
        // Ends this game before start() builds another; assigning over it would construct the new
        // one while the old still lives.
        play.reset();
    }
}

// The end of the range is exclusive, so 2501 lets 2500 in: 1440, 1460 and so on up to 2500 are 54
// widths.
INSTANTIATE_TEST_SUITE_P(Widths, CastleAtWidth, testing::Range(1440, 2501, 20));

TEST_F(ContestTest, AWorldBossStartsWoundedAndALentHeroIsNobodysDouble) {
    _gate& stage = stageOf(301);
    const auto own = User->getHeroByHeroId(1);
    // The lent hero carries the same player hero id as the player's own, so a lookup by that id
    // alone would confuse the two.
    const auto lent = User->createHero({.id = own->getPlayerHeroId(), .jobId = 1, .headImg = 1, .faceId = 1});
    stage.setHelpHero(lent);
    stage.setBossHp(5000);
    steps("battle 301 1\nwait 0.5");
    EXPECT_EQ(battle().getBossHp(), 5000);
    // The wound touches the current hit points only; the maximum equals that of a figure newly
    // made from the stage.
    EXPECT_EQ(battle().boss->getMaxHp(), createBossFigure(stage)->getMaxHp());
    EXPECT_THAT(heroes(), testing::UnorderedElementsAre(own, lent));
    EXPECT_LT(lent->getEquipments().size(), own->getEquipments().size());

    learnLevelGains(lent, 1, [](Primaries) {});
    // Damage is counted from the hit points the boss had when this battle began, not from its
    // maximum: 5000 - 4200 = 800.
    battle().boss->setCurHp(4200);
    steps("tap Button_Pause\ntap Button_leave\ngone BattleLayer\nsent Heros/getHerosProp 0");
    const auto& sent = play.http().sent();
    const auto report = std::ranges::find_if(sent, [](const auto& one) { return one.route == "Player/BossEndBattle"; });
    EXPECT_EQ(report->params["hurt"], 800);
}

}  // namespace
}  // namespace tess
