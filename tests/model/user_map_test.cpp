/*
 * Tests the map side of `User`: stages, events, stories and the chapter they lead to. A record
 * names a table row by gateId or eventId, and the object built from both answers with the record's
 * value where there is one and the row's otherwise. Events in turn look up stories and stages by
 * id, so a test has to add the stage before it asks the event about it.
 */
#include "model/expedition/event.h"
#include "model/expedition/gate.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class UserMap : public UserTest {
protected:
    UserMap() {
        tables.put("Gates", R"(
            {gateid=7, gateType=0, gateName="Wood", maxHeroNumber=2, needtitles=3, startStoryId=5, x=50,
             monsters={{id=20}}, mineDrop={{resourceId=1, num=5}}, npcHeroIDs={{id=1}}, forbidHeroIDs={{id=2}}},
            {gateid=8, gateType=_GATETYPE_WORLDMONSTER, winDropDisplay={rid={1}}, memberReward=5},
            {gateid=9, gateType=_GATETYPE_ENEMYCASTLE})");
        // Only story 3 is important, and story 12 is of the area type. The tests on last stories
        // and on the event list rely on this difference.
        tables.put("Storys", R"({storyId=3, isImportant=true, title="Main", chapterId=2, autoPlay=true},
                                {storyId=5, chapterId=4}, {storyId=12, storyType=_STORY_TYPE_AREA})");
    }

    static Ref<_gate> gate(std::string_view record) { return User->addGate(literal(record)); }
    static Ref<_event> event(std::string_view record) { return User->addEvent(literal(record)); }
    static std::vector<int> eventIds() {
        std::vector<int> ids;
        for (const auto& listed : User->getEvents()) ids.push_back(listed->getPlayerEventId());
        return ids;
    }
};

TEST_F(UserMap, ARecordIsLaidOverItsRow) {
    const auto plain = gate("{playerGateId=1, gateId=7}");
    EXPECT_TRUE(plain->canBeAttacked());
    EXPECT_FALSE(plain->isStoryGate());
    EXPECT_EQ(plain->getMonsters().at(0).id, 20);
    // The row's maxHeroNumber=2 gives the team its two slots, with 0 for an empty one.
    EXPECT_THAT(plain->team, ElementsAre(0, 0));

    // Lists in a record arrive as text, those in a row as tables. The broken mineDrop gives an
    // empty list and does not fall back to the row's. The position mixes both sources: x=50 from
    // the row, y=60 from the record.
    const auto own = gate(R"({playerGateId=2, gateId=7, state=3, y=60, monsters="{{id=21}}", mineDrop="{{oops"})");
    EXPECT_FALSE(own->canBeAttacked());
    EXPECT_TRUE(own->isStoryGate());
    EXPECT_EQ(own->getMonsters().at(0).id, 21);
    EXPECT_THAT(own->getMineDrop(), IsEmpty());
    EXPECT_EQ(User->getGateByPoint({50, 60}), own);
}

TEST_F(UserMap, AStageWithoutARowIsLoggedAndSkipped) {
    logIn(R"({pgDB={{playerGateId=1, gateId=404}, {playerGateId=2, gateId=7}}, playerDB={finishedGates="|404*1*1"}})");
    EXPECT_EQ(User->getGates().size(), 1u);
    // The same unknown stage is named in the list of stages and among the finished ones, and
    // neither may keep it.
    EXPECT_THAT(User->getFinishGates(), IsEmpty());
    expectFault("no stage 404");
}

TEST_F(UserMap, PreviewsComeInEitherFormAndMembersSeeTheirOwn) {
    using enum RewardPreview::Kind;
    using Entry = RewardPreview::Entry;
    // Lists under keys come out with resources before equipment, however they were written. The
    // list of pairs below keeps its own order, and a bare number such as 3 means a resource.
    EXPECT_THAT(gate("{gateId=7, winDropDisplay={eid={9}, rid={3}}}")->getWinDropDisplay().entries,
                ElementsAre(Entry{Resource, 3}, Entry{Equipment, 9}));
    EXPECT_THAT(gate(R"({gateId=7, winDropDisplay={{"hid", 12}, 3, {"eid", 9}, rid={}}})")->getWinDropDisplay().entries,
                ElementsAre(Entry{Hero, 12}, Entry{Resource, 3}, Entry{Equipment, 9}));
    // Stage 8 shows the row's resource 1 to the user "me", who owns it, and the memberReward 5 to
    // someone seeing another player's stage.
    EXPECT_THAT(gate(R"({gateId=8, tpUUID="me"})")->getWinDropDisplay().entries, ElementsAre(Entry{Resource, 1}));
    EXPECT_THAT(gate(R"({gateId=8, tpUUID="you"})")->getWinDropDisplay().entries, ElementsAre(Entry{Resource, 5}));
}

TEST_F(UserMap, AStageKnowsItsPriceAndWhoMayGo) {
    tables.put("SystemPar", R"({id="battleCost1", par=2.5}, {id="battleCost2", par=0.7},
                               {id="DepleteEnergy_MonsterNest", par=6}, {id="DepleteEnergy_PVP", par=9})");
    const auto wood = gate("{gateId=7}");
    EXPECT_EQ(wood->getRechargeGold(), 8);
    EXPECT_EQ(wood->needEnergy(), 6);
    EXPECT_EQ(gate("{gateId=9}")->needEnergy(), 9);

    wood->tiredHeros = {30};
    EXPECT_TRUE(wood->availableHero(3, 31));
    // Each pair fails for a different reason: hero 1 is in npcHeroIDs, hero 2 is in forbidHeroIDs,
    // and 30 is tired. The first two are matched by heroId, tiredness by playerHeroId.
    for (const auto& [heroId, playerHeroId] : {std::pair{1, 31}, {2, 31}, {3, 30}}) {
        EXPECT_FALSE(wood->availableHero(heroId, playerHeroId));
    }
    wood->team[0] = 31;
    // With 31 in the first slot, the 0 is found in the second. Positions count from one, hence 2.
    EXPECT_EQ(wood->_getHeroPos(0), 2);
    EXPECT_THAT(wood->getStoryGateTeam(), ElementsAre(31));
}

TEST_F(UserMap, ACastleIsHeldByItsOwnersHeroes) {
    const auto castle = gate(R"({gateId=9, tpName="Quill"})");
    castle->setMonsterBy({{.heroId = 4, .level = 9}, {.heroId = 0, .jobId = 3}});
    EXPECT_EQ(castle->getGateName(), "Quill's Castle");
    EXPECT_EQ(castle->getMonsters().at(0).lv, 9);
    EXPECT_EQ(castle->getMonsters().at(1).teamIndex, 2);
    EXPECT_EQ(castle->getMonsters().at(1).opponent->jobId, 3);
}

TEST_F(UserMap, FinishedStoriesAndStagesAreRemembered) {
    logIn(R"({playerDB={finishedStorys="3|12", finishedGates="|9*1"}})");
    User->addFinishedStorys(5);
    for (const int id : {3, 12, 5}) EXPECT_TRUE(User->hasFinishedThisStory(id));
    // 1 and 2 are digits of the finished 12, so ids must be compared whole and not searched for as
    // text.
    for (const int id : {1, 2}) EXPECT_FALSE(User->hasFinishedThisStory(id));
    EXPECT_EQ(User->getLastMainStory()->storyId, 3);
    EXPECT_EQ(User->getLastBranchStory()->storyId, 5);

    User->addFinishGate(7, 300, 420);
    EXPECT_THAT(posted, Contains(Posted{EVENT_REFRESH_FINISHED_GATES, {}}));
    // Stage 0 counts as finished, so a requirement of 0 is met. 300 is a coordinate of the entry
    // just added and must not be taken for a stage id.
    for (const int id : {0, 7, 9}) EXPECT_TRUE(User->checkFinishGates(id));
    EXPECT_FALSE(User->checkFinishGates(300));
    // Stage 9 is known as finished, but its entry "9*1" lacks a full position, so only stage 7 is
    // listed.
    ASSERT_EQ(User->getFinishGates().size(), 1u);
    EXPECT_EQ(User->getFinishGates()[0]->position(), (Vec2{300, 420}));
}

TEST_F(UserMap, TheChapterIsTheHighestOfEventsAndStoryStages) {
    gate("{gateId=7}");
    // Without a y the stage is no story stage, and its startStoryId is ignored. The event then
    // brings chapter 2 through story 3, and the same stage with y=5 brings chapter 4 through story
    // 5.
    EXPECT_EQ(User->getLastChapterId(), 1);
    event("{id=1, eventId=1, storyId=3}");
    EXPECT_EQ(User->getLastChapterId(), 2);
    gate("{gateId=7, y=5}");
    EXPECT_EQ(User->getLastChapterId(), 4);
}

TEST_F(UserMap, EventsAreKeptInOrderButForThePassingKinds) {
    logIn(R"({peDB={{id=1, eventId=1}, {id=5, eventId=2, happenTime="20"}, {id=4, eventId=2, happenTime=20},
                    {id=6, eventId=1, happenTime=10, playerGateId=-1}, {id="0", eventId=1}, {id=7}, 8}})");
    EXPECT_THAT(event(R"({id=8, eventId=4, dropResources="{{resourceId=1,num=2}}"})")->getEventGetResources(),
                ElementsAre(ItemCount{1, 2}));
    EXPECT_THAT(event("{id=9, eventId=9, dropReward={dropResources={{resourceId=3, num=4}}}}")->getEventGetResources(),
                ElementsAre(ItemCount{3, 4}));
    // Earlier happenTime comes first, equal times go by id, and event 1 without a time goes last.
    // The entries with id 0, without an eventId or that are no record are dropped. Events 8 and 9
    // give their resources to the caller but are not kept.
    EXPECT_THAT(eventIds(), ElementsAre(6, 4, 5, 1));

    User->removeStoryHeroEvent();
    // Event 6, with playerGateId=-1, is gone after the first call. The second finds nothing and
    // must not post again.
    User->removeStoryHeroEvent();
    EXPECT_THAT(eventIds(), ElementsAre(4, 5, 1));
    EXPECT_THAT(posted, ElementsAre(Posted{REMOVE_EVENT_NODE, 6}));
}

TEST_F(UserMap, AnEventKnowsHowItShows) {
    tables.put("Events", R"({eventId=1, eventType=1, isShowInList=true, eventContent="Tale"},
                            {eventId=8, eventType=8, eventContent="Raid"}, {eventId=2, eventType=10})");
    gate("{playerGateId=4, gateId=7}");
    EXPECT_EQ(event("{id=1, eventId=1, storyId=3}")->eventContent(), "Main");
    // The stage's name wins over the story's title. Stage 5 is unknown, so the next event falls
    // back to the text in its row.
    EXPECT_EQ(event("{id=2, eventId=8, storyId=3, playerGateId=4}")->eventContent(), "Wood");
    EXPECT_EQ(event("{id=3, eventId=8, playerGateId=5}")->eventContent(), "Raid");
    EXPECT_TRUE(User->getEvent(1)->needShowInList() && User->getEvent(1)->isAutoPlay());
    // The row allows it in the list, but its area story keeps it out.
    EXPECT_FALSE(event("{id=4, eventId=1, storyId=12}")->needShowInList());
    EXPECT_EQ(User->getEvent(2)->getEventIcon(), "eventIcon/8.png");
    EXPECT_EQ(event("{id=5, eventId=2}")->getEventIcon(), "eventIcon/1.png");
    EXPECT_TRUE(event("{id=6, eventId=2, mapX=300, mapY=1000}")->isInTown());
    EXPECT_FALSE(event("{id=7, eventId=2, mapX=300, mapY=5}")->isInTown());
}

}  // namespace
}  // namespace tess
