/*
 * Plays the hero house from the outside: levelling, stars, gear, skills, food and affection are
 * worked by taps, and the results are read from the hero's model, the labels and the requests
 * sent. The fixture opens the house with known stocks, so later counts such as 45 tiles or 2/3
 * follow from it. Changes made behind the screen's back, by setitem for instance, are followed by
 * refreshHeroDetail where the test needs the buttons and prices to be worked out again. Refused
 * and late replies check that nothing is lost or credited twice. The tests at the end go through
 * all heroes and soldiers in the tables.
 */
#include <gmock/gmock.h>

#include "app/in_process_network.h"
#include "core/events.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/tables.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/io/platform.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/user.h"
#include "panels/hero_sheet.h"
#include "panels/monster_panels.h"
#include "panels/skill_tips_subject.h"
#include "rules/levels.h"
#include "rules/lookups/figures.h"
#include "rules/rows/figure_rows.h"
#include "screens/buildings/hero_house_layer.h"
#include "screens/map/world_map_scene.h"
#include "screens/town/town_layer.h"
#include "server/player/player.h"

namespace tess {
namespace {

struct HeroHouse : testing::Test {
    drive::Playthrough play{{.save = "newcomer"}};

    // The strip chooses the first hero on its first round, within a second of the first opening.
    HeroHouse() { steps("wait 1.2\nsetitem 1004 45\nsetitem 1002 3\nbuilding herohouse\nwait 1"); }
    void steps(const std::string& lines) { drive::runSteps(play, lines); }
    // Both lookups go through the live map and User on each call, so they also hold after a
    // restart, when kept references would not.
    HeroHouseLayer& house() { return *worldMap()->town->heroHouseLayer; }
    _character& rowan() { return *User->getHeroByHeroId(1); }
};

TEST_F(HeroHouse, EachGainShowsAtOnceInBattleAndAfterARestart) {
    ASSERT_EQ(house().getHeroInfo().get(), &rowan());
    // The server makes the piece and User receives that record, so the later request to wear it
    // names something the server knows.
    play.onServer([](server::Call& call) { User->addEquipment(call.player().addEquipment(201)); });
    const char* gains[] = {
        "tap Image_Upgrade\ntap Panel_Tile[1]\ntap Panel_Tile[2]\ntap Button_up\nwait 1\ntap 50% 50%",
        "tap Image_Upstar\ntap Button_star\nwait 0.3\ntap 50% 50%",
        "tap Image_Equip\ntap ScrollView_Equipments/Panel\ntap Button_Equip\nwait 0.3"};
    for (const char* gain : gains) {
        const AttributeSet before = rowan().stats.base;
        steps(gain);
        // The two values are added up because a gain may raise just one of them.
        EXPECT_GT(rowan().stats.base.mhp + rowan().stats.base.df, before.mhp + before.df) << gain;
    }
    steps("wait 3\ntap Image_Skill\ntap Panel_skill/Node_Skill2/Panel_Mask");
    const double healthUntaught = rowan().getMaxHp();
    steps("setitem 1 9000\ntap Button_Upgrade\nwait 0.3\nholdings");
    EXPECT_GT(rowan().getMaxHp(), healthUntaught) << "his second skill adds hit points";
    // A copy, since the restart below builds the hero anew from what the server has kept.
    const AttributeSet grown = rowan().stats.base;
    play.restart();
    steps("wait 1.2\nbattle 1 1\nwait 0.5");
    EXPECT_EQ(rowan().stats.base, grown);
    EXPECT_EQ(rowan().stats.current.df, grown.df);
}

TEST_F(HeroHouse, UpgradeRaisesTheSelectedSkillEvenAfterATipHasClosed) {
    // A tip for the second skill is opened and closed before the upgrade. It must not change the
    // selection: the first skill goes to level 2.
    steps("tap Panel_data/Node_Skill2/bg1\ntap 5% 50%\ntap Image_Skill\ntap Button_Upgrade\nwait 0.3\nholdings");
    EXPECT_EQ(rowan().arts.skills.front()->getLevel(), 2);

    const auto canUpgrade = [&] { return house().root.at<Widget>("Button_Upgrade").enabled(); };
    steps("tap Panel_skill/Node_Skill2/Panel_Mask");
    EXPECT_FALSE(canUpgrade()) << "its star is not reached";
    steps("tap Panel_skill/Node_Skill1/Panel_Mask");
    EXPECT_TRUE(canUpgrade());
    steps("setitem 1 0");
    // Setting the gold does not by itself redraw the detail here, so the button's state is worked
    // out again by hand.
    house().refreshHeroDetail();
    EXPECT_FALSE(canUpgrade());
}

TEST_F(HeroHouse, APieceTakesItsSlotFromTheOneWornThereAndComesOffAgain) {
    std::vector<Ref<_equipment>> swords;
    play.onServer([&](server::Call& call) {
        // Two pieces of the same kind, so that both claim the same slot.
        for (int i = 0; i < 2; ++i) swords.push_back(User->addEquipment(call.player().addEquipment(201)));
    });
    const int rowanId = rowan().getPlayerHeroId();
    // The second round puts its sword where the first one is worn, without taking that off
    // beforehand.
    for (const auto& sword : swords) {
        SendEventDispatcher(EVENT_SHOW_OP_EQUIP_TIPS, sword->getId(), rowanId);
        steps("tap Node_ItemTips/Button_Equip\ngone Node_ItemTips");
        EXPECT_EQ(sword->getPlayerHeroId(), rowanId);
    }
    EXPECT_EQ(swords.front()->getPlayerHeroId(), 0) << "the server took it off to make room";

    // Without a hero to wear it, a piece lying in the bag cannot be put on.
    SendEventDispatcher(EVENT_SHOW_EQUIP_TIPS, swords.front()->getId());
    EXPECT_FALSE(Panel_System->at<Widget>("Node_ItemTips/Button_Equip").enabled());
    SendEventDispatcher(EVENT_SHOW_EQUIP_TIPS, swords.back()->getId());
    steps("tap Node_ItemTips/Button_UnEquip\ngone Node_ItemTips\nholdings");
    EXPECT_EQ(swords.back()->getPlayerHeroId(), 0);
}

TEST_F(HeroHouse, AMarkInTheGearGridLastsUntilTheNextDrawEvenOneWithNothingToChange) {
    play.onServer([](server::Call& call) { User->addEquipment(call.player().addEquipment(201)); });
    steps("tap Image_Equip\ntap ScrollView_Equipments/Panel\nuntil Node_ItemTips");
    auto& grid = house().root.at<ScrollView>("ScrollView_Equipments");
    // Counts the cells whose mark is visible, since unmarked cells have the node as well.
    const auto marked = [&] {
        return std::ranges::count_if(grid.content().children(),
                                     [](const auto& cell) { return cell->at("Image_Select").visible(); });
    };
    EXPECT_EQ(marked(), 1);
    // Nothing about the hero has changed, yet the redraw must still clear the mark.
    house().refreshHeroDetail();
    EXPECT_EQ(marked(), 0);
}

// The gear grid cuts off nothing of the mark, not even on the cell in its top left corner.
TEST(HeroHouseGear, TheMarkShowsWholeAtEveryWidth) {
    for (const double wide : {1440.0, 1920.0, 2500.0}) {
        drive::Playthrough play{{.frame = {wide, 1080}, .save = "veteran"}};
        drive::runSteps(play,
                        "wait 1.2\nbuilding herohouse\nwait 1.2\ntap Image_Equip\ntap ScrollView_Equipments/Panel");
        const Node& grid = *drive::select("ScrollView_Equipments").at(0);
        const auto marks = drive::select("ScrollView_Equipments/Image_Select");
        ASSERT_EQ(marks.size(), 1u) << wide;
        const Rect mark = marks.front()->worldBounds(), view = grid.worldBounds();
        // The first cell lies in the top left corner, so the left and top edges are the ones that
        // could cut its mark. The 1e-6 absorbs rounding in the world positions.
        EXPECT_GE(mark.x, view.x - 1e-6) << wide;
        EXPECT_LE(mark.top(), view.top() + 1e-6) << wide;
    }
}

TEST_F(HeroHouse, ASkillAtTheTopLevelIsRefusedBeforeAnyRequest) {
    // The event carries no arguments and works on this shared subject, so it has to be filled in
    // first. Level 5 is the top, and the refusal must come without a request.
    skillTipsSubject = {.playerHeroId = rowan().getPlayerHeroId(), .skillId = 1, .skillLv = 5};
    SendEventDispatcher(EVENT_UP_SKILL);
    steps("until {That is the highest level.}");
    EXPECT_EQ(play.http().timesSent("Heros/updateSkillLevel"), 0);
}

TEST_F(HeroHouse, TheExactPriceIsEnoughAndAGoldShortIsPaintedRed) {
    steps("tap Image_Skill");
    const int price = GetUpCostGold(rowan().getQuality(), rowan().arts.skills.front()->getLevel());
    ASSERT_GT(price, 0);
    // Tries both sides of the limit: at a price of 100, 100 gold would enable the button and 99
    // would disable it and turn the price red.
    for (const auto& [gold, enough] : {std::pair{price, true}, {price - 1, false}}) {
        steps(fmt::format("setitem 1 {}", gold));
        house().refreshHeroDetail();
        EXPECT_EQ(house().root.at<Widget>("Button_Upgrade").enabled(), enough) << gold;
        const Colour painted = enough ? Colour{27, 39, 40} : Colour{255, 0, 0};
        EXPECT_EQ(house().root.at<Text>("Text_Cost_0").textColour(), painted);
    }
}

TEST_F(HeroHouse, TilesComeInPagesAndStayChosen) {
    // One tile is worth 100 experience, and the preview shows the level the hero would then have.
    steps("tap Image_Upgrade\ntap Panel_Tile[3]");
    EXPECT_EQ(house().root.at<Text>("Text_add_lv_v").shownText(),
              std::to_string(GetExpLevel(LEVELTYPE_HERO, rowan().progress.exp + 100)));
    auto& grid = house().root.at<ScrollView>("ScrollView_item");
    // 45 tiles come in pages of 20, so two loads show them all: 20, 40, 45.
    for (int load = 0; load < 2; ++load) {
        const double oldEnd = grid.innerSize().height;
        steps("tap Button_load\nwait 0.5");
        // With old content 1000 high and a view of 400 the offset would be 600, so the new tiles
        // begin just below what was last seen.
        EXPECT_EQ(grid.offset(), oldEnd - grid.height()) << "the view's foot stays where the old tiles ended";
    }
    steps("gone Button_load 0");
    // A change to the hero must not refill the grid and lose the loaded pages.
    rowan().addEnergy(-3);
    EXPECT_EQ(grid.content().children().size(), 45u);
    // After a refused request the chosen tile still counts, no item is spent and the hero stays at
    // level 1.
    steps("refuse Heros/heroLevelUp Err_Sys\ntap Button_up\nwait 1\nexpect Text_add_exp_v +100\nholds 1004 45");
    EXPECT_EQ(rowan().getLevel(), 1);
}

// On each opening the grid is filled again, its view's foot where the last fill ended. Closed by its button, the house
// forgets the tiles chosen and the pages shown, so that it opens on the first page with nothing chosen.
TEST_F(HeroHouse, ReopeningFillsTheGridAgainDownToWhereItEnded) {
    steps("tap Image_Upgrade\ntap Panel_Tile[3]\ntap Button_load\nwait 0.5\ntap Button_load\nwait 0.5");
    auto& grid = house().root.at<ScrollView>("ScrollView_item");
    const auto firstTile = [&grid] { return grid.content().children().front().get(); };
    const Node* before = firstTile();
    // If everything fitted into the view, the offsets compared below would say nothing.
    ASSERT_GT(grid.maxOffset(), 0);
    // Moves away from the foot first, so that finding the view there again is the work of show().
    grid.jumpToStart();
    house().show();
    EXPECT_NE(firstTile(), before) << "the tiles are made anew";
    EXPECT_EQ(grid.offset(), grid.innerSize().height - grid.height());

    steps("tap btn_close\nbuilding herohouse\nwait 1.2");
    EXPECT_EQ(grid.content().children().size(), 20u);
    EXPECT_EQ(drive::select("ScrollView_item/Image_Chosen").size(), 0u);
    EXPECT_TRUE(house().root.at("Button_load").visible());
    EXPECT_EQ(grid.offset(), grid.innerSize().height - grid.height());
}

TEST_F(HeroHouse, TheCelebrationCountsUpEachLevelGainedAndTheExperienceDown) {
    steps("tap Image_Upgrade");
    const int level = rowan().getLevel();
    int tiles = 0;
    // Taps one more tile until the chosen ones are worth two levels. The counter is raised inside
    // the step, so it is both the number chosen and the index, from 1, of the tile tapped.
    while (GetExpLevel(LEVELTYPE_HERO, rowan().progress.exp + 100 * tiles) < level + 2) {
        steps(fmt::format("tap Panel_Tile[{}]", ++tiles));
    }
    // The last tile could carry the hero past two levels, which would spoil the three numbers
    // expected below.
    ASSERT_EQ(GetExpLevel(LEVELTYPE_HERO, rowan().progress.exp + 100 * tiles), level + 2) << "one tile too many";
    steps("tap Button_up\nuntil Text_level_v\ntap 50% 50%\nwait 0.4");
    ASSERT_TRUE(house().root.find("Text_level_v")) << "no tap closes it while it fades in";
    play.wait(0.2);
    for (const auto& voice : audio().voices()) EXPECT_THAT(voice.file, testing::Not(testing::HasSubstr("lv_up")));

    const auto shown = [&](const char* name) { return house().root.at<Text>(name).shownText(); };
    // A set, because the same number is read on many frames. It sorts as text, which suits the
    // single digits of a new hero: "1", "2", "3".
    std::set<std::string> levelsShown;
    play.waitFor(8, [&] {
        levelsShown.insert(shown("Text_level_v"));
        return shown("Text_exp") == "0" && levelsShown.size() == 3;
    });
    // One second more, so that a count running past its end would still show.
    play.wait(1);
    EXPECT_THAT(levelsShown,
                testing::ElementsAre(std::to_string(level), std::to_string(level + 1), std::to_string(level + 2)));
    EXPECT_EQ(shown("Text_exp"), "0");
    EXPECT_NEAR(house().root.at<LoadingBar>("exp_bar").percent(), experiencePercent(rowan()), 1);
    steps("tap 50% 50%\nholds 1004 " + std::to_string(45 - tiles) + "\nholdings");
}

TEST_F(HeroHouse, TheDetailBehindTheFoodPopupFollowsTheHerosEnergy) {
    steps("setenergy 1 60\nsetitem 721 3\nwait 0.5\ntap Panel_data/Button_Add\nuntil UseItemLayer");
    // A town activity answers with the hero's new energy while the popup is open.
    rowan().resetEnergy(57, 0);
    steps("wait 0.2\nexpect Panel_data/Text_Energy 57");
    steps("tap ListView_1/Panel[1]\ntap Button_use\nsent Heros/useItemByType 1\nwait 0.5");
    const std::string energy = fmt::format("{}", rowan().getEnergy());
    EXPECT_GT(rowan().getEnergy(), 57);
    steps("expect Panel_data/Text_Energy " + energy);
}

TEST_F(HeroHouse, AReplyToAClosedHouseIsCreditedOnce) {
    const double exp = rowan().progress.exp;
    steps("tap Image_Upgrade\ntap Panel_Tile[1]\ndelay 1\ntap Button_up");
    // The place is taken while the house is open. The second tap falls there while the first
    // request is still waiting, and must not send another.
    const Vec2 button = house().root.at("Button_up").worldBounds().centre();
    play.tap(button);
    house().unShow();
    // The reply comes after the house has closed. One item is gone, 45 - 1 = 44, and the
    // experience rises by 100 once.
    steps("wait 2\ndelay 0\nsent Heros/heroLevelUp 1\nholds 1004 44\nholdings");
    EXPECT_EQ(rowan().progress.exp, exp + 100);
}

TEST_F(HeroHouse, ARandomHeroGrowsAsTheServerSays) {
    HeroRecord record{
        .sex = _Sex_Male, .jobId = 1, .headImg = 2, .faceId = 1, .strProp = 9, .agiProp = 7, .intProp = 5};
    // The record is replaced by the server's answer, which brings the id needed to ask for this
    // hero again below.
    play.onServer([&](server::Call& call) { record = call.player().addHero(record); });
    const auto tam = User->addHero(record);
    steps("wait 1.1\ntap ListView_Heros/Node_HeroHead[4]\ntap Btn_GiveGift\ntap Image_Upgrade\ntap Panel_Tile[1]");
    ASSERT_EQ(house().getHeroInfo(), tam);
    // His growth is not known in advance, so the preview shows "~" in place of a number.
    steps("expect Panel_levelup/Text_str_add ~\ntap Button_up\nwait 1\ntap 50% 50%");
    // Reads the hero afresh from the server, because the local copy still holds the values from
    // before the level.
    play.onServer([&](server::Call& call) { record = call.player().hero(record.id); });
    EXPECT_GT(*record.strProp, 9);
    EXPECT_NEAR(tam->stats.initData->str, *record.strProp, 1e-6);
}

TEST_F(HeroHouse, AShortStarIsNotAskedForAndAnEmptyFilterKeepsTheSelection) {
    // One short of the 3 that a star costs: the tap must end without a request.
    steps("setitem 1002 2");
    house().refreshHeroDetail();
    steps("tap Image_Upstar\nexpect cost_goods_num_1 2/3\ntap Button_star\nsent Heros/heroLevelStar 0");
    // Button_8 filters out all heroes, while Button_6 leaves one; he must still be the selected
    // one after the empty list.
    steps("tap Panel_bom/bg\ntap Layer_heroChoose/Button_8\nuntil Text_Empty 0\nwait 1.1\ngone Panel_player 0");
    steps("tap Panel_bom/bg\ntap Layer_heroChoose/Button_6\nuntil Button_star 0\ncount ListView_Heros/Node_HeroHead 1");
    EXPECT_EQ(house().getHeroInfo().get(), &rowan());
}

TEST_F(HeroHouse, TheAffectionLevelStandsInALabelOfItsOwn) {
    Node& panel = house().root.at("Panel_player");
    const auto& field = panel.at<Text>("Btn_GiveGift/Text_Loyalvalues");
    const int before = rowan().getLoyalvaluesLv();
    // Exactly the experience this level asks for, so the hero rises by one level and no more.
    rowan().addLoyalvaluesExp(rowan().getLoyalvaluesLvExp());
    setHeroHouseTitleInfo(rowan(), panel);
    ASSERT_EQ(rowan().getLoyalvaluesLv(), before + 1);

    // The field itself is left blank and serves as a frame: the number stands in its only child,
    // centred on it within 1 in both directions.
    EXPECT_EQ(field.text(), "");
    ASSERT_EQ(field.children().size(), 1u);
    const auto& label = dynamic_cast<const Text&>(*field.children().front());
    EXPECT_EQ(label.name(), "loyalLabel");
    EXPECT_EQ(label.text(), std::to_string(before + 1));
    EXPECT_EQ(label.style(),
              (TextStyle{.size = field.fontSize(), .outline = 2, .italic = true, .font = LABEL_TTFCONFIG.file}));
    EXPECT_NEAR(label.worldBounds().centre().x, field.worldBounds().centre().x, 1);
    EXPECT_NEAR(label.worldBounds().centre().y, field.worldBounds().centre().y, 1);
}

TEST_F(HeroHouse, DamageReductionFollowsDefence) {
    // For 50 the result agrees with 50 / (50 + 100) = 33.3%. The negative ones agree with 2 -
    // 0.94^n: 2 - 0.94 = 1.06 for -1, and 2 - 0.5386 = 1.461 for -10. So a defence below zero
    // gives more than 100%.
    for (const auto& [defence, text] : {std::pair{0, "0.0%"}, {50, "33.3%"}, {-1, "106.0%"}, {-10, "146.1%"}}) {
        rowan().setDef(defence);
        EXPECT_EQ(damageReductionText(rowan()), text);
    }
}

TEST_F(HeroHouse, EveryHeroHasASheetAndEveryMonsterTipsThatStayOnScreen) {
    for (const auto& row : allRows<HeroRow>()) {
        const auto hero = createCharacter({.heroId = row->heroId});
        // The list has one entry per skill, active and passive together.
        EXPECT_EQ(createHeroInfoAllLayer(*hero)->at<ListView>("ListView_Skills").itemCount(),
                  std::ssize(hero->arts.skills) + std::ssize(hero->arts.passiveSkills));
    }
    Node& tips = Panel_System->at("Node_MonsterTips");
    for (const auto& row : allRows<SoldierRow>()) {
        setMonsterTips(*createCharacter({.soldierId = row->soldierId}), Vec2{1900, 1000});
        EXPECT_EQ(tips.at("Text_Name").shownText(), row->name);
        // The figure stands at the middle of its frame, a tenth of the way up, seen through the frame's window.
        const Node& frame = tips.at("Image_ItemFrame");
        // One tips node serves all soldiers in turn, so the previous figure must have been removed
        // before the new one was put in.
        ASSERT_EQ(frame.children().size(), 1u);
        EXPECT_EQ(frame.children().front()->position(), (Vec2{0.5 * frame.width(), 0.1 * frame.height()}));
    }
    // The tips were asked for at {1900, 1000}, too near the corner to fit, and are moved in until
    // they touch the right and top edges: 400 wide, they would stand at x = 1520.
    EXPECT_EQ(tips.position(), (Vec2{1920 - tips.width(), 1080 - tips.height()}));
}

}  // namespace
}  // namespace tess
