/*
 * Plays the profile screens of a running game on the "veteran" save: the level-up notice, the
 * player's panel and its settings, other players' cards, the equipment notice and the list of
 * titles. Each test moves the game with step scripts or direct calls on User, then reads the
 * widgets back through Panel_System or drive::select. Steps in a script depend on the screen that
 * the step before left open, so their order matters. Literal figures such as level 25 or the
 * guild's name rest on the save and must change with it.
 */
#include <gmock/gmock.h>

#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/battle.h"
#include "data/constants/screen.h"
#include "data/constants/town.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/io/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/user.h"
#include "panels/equipment_change_popup.h"
#include "panels/figure_heads.h"
#include "panels/player_card.h"
#include "rules/levels.h"
#include "screens/map/world_map_scene.h"
#include "server/guilds.h"
#include "server/player/player.h"
#include "tests/support/faults.h"
#include "tests/support/town_play_test.h"

namespace tess {
namespace {

struct Profile : TownPlayTest {
    Profile() : TownPlayTest({.save = "veteran"}) {}
    // Takes a picture only when the environment variable TESSARIL_SHOTS is set, since getenv gives
    // null otherwise. The checks themselves do not depend on it.
    void shot(const std::string& name) {
        if (const char* folder = std::getenv("TESSARIL_SHOTS")) steps(fmt::format("shot {}/{}.png", folder, name));
    }
};

TEST_F(Profile, ANewLevelIsAnnouncedAndRetitlesTheTopBar) {
    shot("top_bar");
    const std::string oldTitle = User->getTitle();
    // The whole cost of the present level is added, so the level rises however much of it had been
    // earned before. The old title is copied first because getTitle answers for the level of the
    // moment.
    User->addExp(GetLevelExp(LEVELTYPE_TEAM, User->getLevel()));
    EXPECT_EQ(Panel_System->at<Text>("Text_LvLast").text(), oldTitle);
    EXPECT_EQ(worldMap()->Node_User.at<Text>("Text_title").text(), User->getTitle());
    EXPECT_NE(User->getTitle(), oldTitle);
    shot("level_up");
    steps("fits\ncount Panel_LevelUp 1\ntap 50% 50%\ncount Panel_LevelUp 0");
}

TEST_F(Profile, ALevelUpComparesTheLevelBelowWithTheNewOne) {
    ASSERT_EQ(User->getLevel(), 25);
    // Three levels at once, into the next grade of metallurgy.
    User->addExp(GetAllLevelExp(LEVELTYPE_TEAM, 27) + 1 - User->getExp());
    // GetAllLevelExp of 27 is what finishing levels 1 to 27 takes, so a total one point above it
    // stands just inside level 28. Subtracting the experience already held makes this true
    // wherever in level 25 the save begins.
    ASSERT_EQ(User->getLevel(), 28);
    const auto text = [](std::string_view name) { return Panel_System->at<Text>(name).text(); };
    EXPECT_EQ(Panel_System->at<Image>("Image_LvLast").pictureName(), "lvImg/9.png");
    EXPECT_EQ(Panel_System->at<Image>("Image_LvNow").pictureName(), "lvImg/10.png");
    EXPECT_EQ(text("Text_LvLast"), "Copper Warden III");
    EXPECT_EQ(text("Text_LvNow"), "Silver Warden I");
    EXPECT_EQ(text("Text_MaxHeroesFrom"), "25");
    EXPECT_EQ(text("Text_MaxHeroesTo"), "26");
    // A limit that the new level does not raise is still filled in on both sides.
    EXPECT_EQ(text("Text_MaxExporeNumFrom"), "3");
    EXPECT_EQ(text("Text_MaxExporeNumTo"), "3");
}

TEST_F(Profile, TheOpenPanelShowsTheHeadJustChosen) {
    steps("tap Panel_title/Panel_Head\ntap infoLayer/Panel_Head\ntap HeadPicker/Panel_Head[3]");
    steps("tap HeadPicker/Button_Sure\ngone HeadPicker 2\nsent Player/changeHead 1");
    // The expected head is built anew from the choice User now holds, so size and anchor follow
    // the artwork and need no fixed numbers.
    const Ref<Node> chosen = getHeadPic(*createCharacter({.heroId = User->getHeadImg()}));
    const auto shown = drive::select("infoLayer/Panel_Head/head");
    // Exactly one head also means that the previous one was taken away and does not lie under the
    // new one.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->size(), chosen->size());
    EXPECT_EQ(shown[0]->anchor(), chosen->anchor());
}

TEST_F(Profile, ACardShowsWhatTheServerKnowsOrLeavesNothingBehind) {
    ShowOtherPlayerInfo("nobody");
    play.wait(0.5);
    EXPECT_FALSE(Panel_System->find("infoLayer"));

    play.wait(4);
    ShowOtherPlayerInfo(User->getUid());
    steps("until infoLayer 1\nexpect Text_name Veteran\nexpect Text_level 25\nexpect Text_Hero_Num 12");
    steps("expect Text_UnionName Lanternkeepers\nexpect Text_Union_Level 3\ncount Text_Union_Empty 0");
    steps("count TeamHead*/head 4\ncount HeroHead*/head 6\nfits");
    shot("card");
    steps("tap Btn_back\ncount infoLayer 0");

    // Only the server's record changes here, and the client's User is left alone. The second card
    // can therefore show the player without a guild only by asking the server again.
    play.onServer([](server::Call& call) { server::moveToGuild(call.player(), 0); });
    ShowOtherPlayerInfo(User->getUid());
    steps("until infoLayer 1\ncount Text_Union_Empty 1\ncount Panel_Union 0");
    shot("card_guildless");
}

TEST_F(Profile, AChangeOfEquipmentIsToldAndFadesAway) {
    const auto hero = User->getHeroByHeroId(1);
    const double attack = hero->stats.base.at;
    for (const auto& piece : User->getHeroEquipments(hero->getPlayerHeroId()))
        if (piece->isWeapon()) piece->setUnEquiped();
    ShowUpdateEquipProp(*hero);
    EXPECT_LT(hero->stats.base.at, attack);
    steps("wait 1\nexpect EquipmentChange Attack\nexpect EquipmentChange/Text_1 -");
    shot("equipment_change");
    // The notice is read after 1 second and must be gone 1.9 seconds later, without a tap.
    steps("wait 1.9\ncount EquipmentChange 0");

    // Nothing was changed since the first call, which left the hero's stats up to date, so this
    // notice has no lines of differences. It is closed by a tap before it fades.
    ShowUpdateEquipProp(*hero);
    steps("expect Text_t unchanged\ncount EquipmentChange/Text_1 0\ntap 50% 50%\ncount EquipmentChange 0");
}

TEST_F(Profile, AHeadReplyAppliesTheHeadThatWasSent) {
    const int sent = User->getHiredHeros()[2]->getHeroId();
    // Replies are held back for 2 seconds. By the time the answer to the confirmed head arrives,
    // another head has been tapped and cancelled, and the answer must still apply the one that was
    // sent.
    steps("tap Panel_title/Panel_Head\ntap infoLayer/Panel_Head\ndelay 2\ntap HeadPicker/Panel_Head[3]");
    steps("tap Button_Sure\ntap HeadPicker/Panel_Head[4]\ntap Button_Cancel\nwait 2.5");
    EXPECT_EQ(User->headImg, sent);
}

TEST_F(Profile, MutingIsStoredWithoutMusicAndAResolutionMovesTheBounds) {
    BGM = {};
    steps("tap Panel_title/Panel_Head\ntap infoLayer/Button_2\ntap Button_Music");
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(store().getInt("MusicPoint", -1), 0);
    steps("tap Button_Resolution");
    // The game runs unseen at 1920 x 1080, the size of one of the devices.
    const struct {
        const char* label;
        int row;
        // The entry that matches the running size, 1080x1920, has a colour of its own; the others
        // share one.
        Colour colour;
    } rows[] = {{"iPhone 3Gs (320x480)", 1, {255, 247, 243}},
                {"iPad (768x1024)", 6, {255, 247, 243}},
                {"Android (1080x1920)", 14, {255, 161, 84}},
                {"Android (1080x2500)", 15, {255, 247, 243}}};
    for (const auto& [label, row, colour] : rows) {
        // Doubled braces print as single ones, so the first selector reads {iPhone 3Gs (320x480)},
        // which picks a node by its shown text.
        const auto& entry = dynamic_cast<const Text&>(*drive::select(fmt::format("{{{}}}", label)).at(0));
        EXPECT_NEAR(entry.worldBounds().centre().x, VisibleSize.width / 2, 0.5) << label;
        // Rows stand 40 apart, counted from the top edge: at a height of 1080, row 1 is centred at
        // 1040 and row 14 at 520.
        EXPECT_NEAR(entry.worldBounds().centre().y, VisibleSize.height - 40 * row, 0.5) << label;
        EXPECT_EQ(entry.style().size, 24);
        EXPECT_EQ(entry.textColour(), colour) << label;
    }
    steps("tap \"{Android (1080x2500)}\"\nuntil LoginScene 2");
    EXPECT_EQ(HOUSES_MOVE_MINX, -1340);
    EXPECT_EQ(BATTLE_MOVE_MAXX, 2525);
}

TEST_F(Profile, EachTitleOwnsAShareOfTheBarAndTitlesAheadAreGrey) {
    play.onServer([](server::Call& call) {
        // Levels 1 to 3 are complete and level 4 is half done. The value is set on the server, so
        // the game has to restart to load it.
        call.player().profile.exp = GetAllLevelExp(LEVELTYPE_TEAM, 3) + GetLevelExp(LEVELTYPE_TEAM, 4) / 2;
    });
    steps("restart\nwait 1.2\ntap Panel_title/Panel_Head\ntap infoLayer/Button_3\nwait 0.2");
    ASSERT_EQ(User->getLevel(), 4);
    auto& columns = Panel_System->at<ListView>("ListView_Main");
    const auto& bar = dynamic_cast<const LoadingBar&>(*Panel_System->at<ListView>("ListView_Exp").item(1));
    // Each title owns 100 / itemCount percent of the bar, and 3.5 titles are filled. With 25
    // titles that would be 14 percent.
    EXPECT_DOUBLE_EQ(bar.percent(), 350.0 / columns.itemCount()) << "three titles and half of the fourth";

    // Levels 4 and 5 lie on either side of the border: the last title reached and the first one
    // ahead. Items count from 0, so level 4 is item 3.
    for (const int level : {4, 5}) {
        Node& column = *columns.item(level - 1);
        const bool reached = level <= User->getLevel();
        EXPECT_EQ(column.at<Image>("Image_TitleIcon").pictureName().ends_with("alc_bar_light.png"), reached) << level;
        EXPECT_EQ(column.at("bottle1").shader() == nullptr, reached) << level;
        EXPECT_EQ(column.at("LoadingBar_Bottle1").shader() == nullptr, reached) << level;
        EXPECT_FALSE(column.at("Image1").shader()) << "the emblem keeps its colours";
    }
}

TEST_F(Profile, TheTitlesAlchemistStandsAtEightTenthsAndFurtherIn) {
    steps("tap Panel_title/Panel_Head\ntap infoLayer/Button_3\nwait 0.2");
    const auto& alchemist = Panel_System->at<Image>("Image_hero");
    const auto laidOut = GetNodeTree(RES.AlchemistNode);
    EXPECT_DOUBLE_EQ(alchemist.scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(alchemist.scaleY(), 0.8);
    // The place is compared with a freshly loaded layout, so the figure can be moved there without
    // a change here; only the shift of 80 is fixed.
    EXPECT_DOUBLE_EQ(alchemist.x(), laidOut->at("Image_hero").x() + 80);
    EXPECT_EQ(alchemist.size(), alchemist.picture().size());
}

// However long its name, each title's header holds it on one line, and within the header.
TEST_F(Profile, ATitlesNameStaysOnOneLine) {
    steps("tap Panel_title/Panel_Head\ntap infoLayer/Button_3\nwait 0.2");
    auto& columns = Panel_System->at<ListView>("ListView_Main");
    // Without this the loop below would pass on an empty list.
    ASSERT_GT(columns.itemCount(), 20);
    // The row runs on to the screen's edge, where it scrolls out of sight.
    for (const char* list : {"ListView_Main", "ListView_Exp"})
        EXPECT_EQ(Panel_System->at(list).worldBounds().right(), VisibleSize.width) << list;
    for (int i = 0; i < columns.itemCount(); ++i) {
        const auto& name = columns.item(i)->at<Text>("Text_Name");
        EXPECT_EQ(name.lineCount(), 1) << name.text();
        EXPECT_FALSE(name.overflows()) << name.text();
        EXPECT_LE(name.worldBounds().width, 212) << name.text();
    }
}

}  // namespace
}  // namespace tess
