/*
 * Opens the hero, team, item and equipment choosers under root(), taps them and checks what they
 * list and what they report. Heroes come from hire() or from a table given to logIn(), and cells
 * are recognised by their tags, which hold ids. Picks come back through callbacks, which the item
 * tests gather in chosen, while events are looked up in posted.
 */
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "model/figure/character.h"
#include "model/player/item.h"
#include "panels/equipment_grid.h"
#include "panels/hero_choosers.h"
#include "panels/hero_heads.h"
#include "panels/item_choosers.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The tags of the cells, row by row.
std::vector<std::vector<int>> tagsByRow(ListView& rows) {
    std::vector<std::vector<int>> tags;
    for (const auto& row : rows.items()) {
        // Some lists have rows that are lists themselves and others have plain nodes, whose
        // children are then the cells.
        auto* list = dynamic_cast<ListView*>(row.get());
        // Added before the cells are read, so a row without cells still counts as an empty one.
        tags.emplace_back();
        for (const auto& cell : list ? list->items() : row->children()) tags.back().push_back(cell->tag());
    }
    return tags;
}

struct Choosers : UserTest {
    static _user::Heroes hire(int first, int last) {
        _user::Heroes hired;
        for (int id = first; id <= last; ++id) {
            // Energy is ten times the id, which puts hero 1 below a limit of 20 and hero 2 exactly
            // on it; hero 3 is busy training.
            hired.push_back(User->addHero({.id = id,
                                           .heroId = id,
                                           .energy = id * 10.0,
                                           .taskState = id == 3 ? _HERO_TASK_TRAINING : _HERO_TASK_NONE}));
        }
        return hired;
    }
    static Node& card(int playerHeroId) {
        // Works when the ids were listed in order from 1, four to a row: hero 5 is in row (5 - 1)
        // / 4 = 1.
        auto* row = static_cast<ListView*>(node<ListView>("ListView_Main").item((playerHeroId - 1) / 4));
        return *row->childByTag(playerHeroId);
    }
    static auto itemRows() { return tagsByRow(node<ListView>("Image_frame/ListView")); }

    std::vector<std::pair<int, int>> chosen;
    const std::function<void(const Ref<Item>&, int)> note = [this](const Ref<Item>& item, int count) {
        chosen.emplace_back(item->getId(), count);
    };
};

TEST_F(Choosers, GreyHeroesComeLastAndCannotBePickedButTiredOnesCan) {
    int picked = 0;
    CreateHeroChooseLayer(root(), {.selectable = hire(1, 5),
                                   .unselectable = hire(6, 7),
                                   .onPick = [&](const Ref<_character>& hero) { picked = hero->getPlayerHeroId(); },
                                   .energyLimit = 20,
                                   .showState = true});
    shot("hero_chooser");
    EXPECT_THAT(tagsByRow(node<ListView>("ListView_Main")), ElementsAre(ElementsAre(1, 2, 3, 4), ElementsAre(5, 6, 7)));
    EXPECT_FALSE(node<Slider>("Slider").touchEnabled());
    // Energy 10 is under the limit and gets the mark; energy 20 equals the limit and does not.
    EXPECT_TRUE(card(1).at("Image_State").visible());
    EXPECT_FALSE(card(2).at("Image_State").visible());
    // The tap is ignored and the chooser stays open, or the next tap would find no card.
    tap(card(6));
    EXPECT_EQ(picked, 0);
    tap(card(1));
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(showing("ListView_Main"));
    // No hero has id 99, and both makers answer with an empty result.
    EXPECT_FALSE(CreateHeadByPlayerHeroId(99));
    EXPECT_FALSE(CreateHeadByPlayerHeroIdNew(99).card);
}

TEST_F(Choosers, ARefusedTeamKeepsTheChooserOpenAndTheSliderFollowsTheList) {
    hire(1, 5);
    // Hero 99 in team 1 does not exist, so the team has to be drawn with a gap in its data.
    User->setTeams({{1, {1, 2, 99, 3}}, {2, {4, 5}}});
    markTeamInUse(CreateTeamChooseLayer(root(), [](int team) { return team == 1; }), 2);
    shot("team_chooser");
    auto& list = node<ListView>("ListView_Main");
    auto& slider = node<Slider>("Slider");
    tap(slider);
    EXPECT_NEAR(list.percent(), 50, 0.01);
    list.jumpToPercent(25);
    // The two scales agree in the middle but not elsewhere: 25 on the list is 30 on the slider.
    EXPECT_NEAR(slider.percent(), 30, 0.01);

    // Back to the start, so that the first row is in view for the tap.
    list.jumpToStart();
    tap(*list.item(0));
    EXPECT_TRUE(showing("Panel_Second"));
    tap(*list.item(1));
    EXPECT_FALSE(showing("Panel_Second"));
}

TEST_F(Choosers, OnlySpareUnlockedThingsCanBeMelted) {
    logIn(R"({prDB={{resourceId=1, num=9}, {resourceId=301, num=120}, {resourceId=302, num=3, isLock=1}},
              pemDB={{playerEquipmentId=1, equipmentId=102, playerHeroId=7}, {playerEquipmentId=2, equipmentId=103},
                     {playerEquipmentId=3, equipmentId=104, isLock=1}}})");
    root().addChild(createChoiceGoods(User, [this](const Ref<Item>& item) { note(item, 1); }));
    // The 120 pieces of 301 take two cells of the same tag, while the locked 302 is left out.
    EXPECT_THAT(itemRows(), ElementsAre(ElementsAre(301, 301)));
    tap("Button_e");
    // Piece 1 is worn by hero 7 and piece 3 is locked, which leaves piece 2.
    EXPECT_THAT(itemRows(), ElementsAre(ElementsAre(2)));
    // The chosen item's own picture takes the mark and shows its tips.
    Node& picture = *node("Image_icon").children().front();
    tap(picture);
    EXPECT_THAT(posted, Contains(Posted{EVENT_SHOW_EQUIP_TIPS, 2}));
    EXPECT_EQ(User->getSelectItemNode(), &picture);
    EXPECT_EQ(User->getSelectItem()->getId(), 2);
    tap("Button_choice");
    EXPECT_THAT(chosen, ElementsAre(std::pair(2, 1)));
    EXPECT_FALSE(showing("ItemChooser"));
}

TEST_F(Choosers, APaymentIsCountedByRarityOverAllStacks) {
    // A payment of 10 takes 10 / 3 rounded up, or 4, of 301 and 10 / 5 = 2 of 303. Rarity 0 can
    // never add up to the sum, so 302 is not offered.
    tables.put("Resources",
               R"({id=301, icon="301", exchange=1, rarity=3, maxNumber=3, quality=2, resourceName="Draught"},
                               {id=302, icon="302", exchange=1, rarity=0}, {id=303, icon="303", exchange=1, rarity=5})");
    logIn("{prDB={{resourceId=301, num=5}, {resourceId=302, num=1}, {resourceId=303, num=1}}}");
    root().addChild(createChoiceGoods(User, note, 10));
    shot("payment_chooser");
    tap("Button_e");
    // The button for equipment does not switch the list here. The 5 pieces of 301 exceed a stack
    // of 3 but share one cell.
    EXPECT_THAT(itemRows(), ElementsAre(ElementsAre(301, 303)));
    // Owned over needed: 303 is listed even though 1 of 2 is too few.
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"5/4", "1/2", "That is not available."}));
    tap("Button_choice");
    EXPECT_THAT(chosen, ElementsAre(std::pair(301, 4)));
}

TEST_F(Choosers, AWishNeedsAnItemAndAWholeNumber) {
    root().addChild(createChatChoiceGoods(User, note));
    // Nothing is picked yet, so the button brings up a text instead of a choice.
    tap("Button_choice");
    EXPECT_THAT(shownTexts(), Contains(L("Txt_choice_goods")));
    const Node& cell = *node<ListView>("Image_frame/ListView").item(1)->children()[2];
    tap(cell);
    shot("wish_chooser");
    // 2147483648 is one more than an int holds. The last entry, 007, is the one accepted and reads
    // as 7.
    for (const char* typed : {"", "1.5", "-3", "12a", "1 2", "2147483648", "007"}) {
        // Checked before typing, so it covers the entries refused so far.
        EXPECT_TRUE(chosen.empty()) << "before " << typed;
        node<TextField>("TextField_2").setText(typed);
        tap("Button_choice");
    }
    EXPECT_THAT(chosen, ElementsAre(std::pair(cell.tag(), 7)));
}

TEST_F(Choosers, TheEquipmentGridListsSparePiecesAndSlotsTheHeroesOwn) {
    logIn(R"({pemDB={{playerEquipmentId=1, equipmentId=101, playerHeroId=7, location=0},
                     {playerEquipmentId=2, equipmentId=102, playerHeroId=7, location=0},
                     {playerEquipmentId=3, equipmentId=102}, {playerEquipmentId=4, equipmentId=105},
                     {playerEquipmentId=5, equipmentId=124}}})");
    auto& grid = root().add<ScrollView>(Size{240, 600});
    grid.setName("ScrollView_Equipments");
    for (const char* name : {"Image_Location_0", "Image_Location_1"}) root().add<Panel>(Size{90, 90}).setName(name);
    // Showing again must replace the cells of the call before, or the second list would hold five
    // tags.
    const auto listed = [&](std::string_view sortKey, std::optional<int> jobType) {
        showUserEquipments(*User, root(), root(), 7, sortKey, jobType);
        std::vector<int> tags;
        for (const auto& cell : grid.content().children()) tags.push_back(cell->tag());
        return tags;
    };
    // The job filter drops piece 5, which comes back below when no job is given.
    EXPECT_THAT(listed("lv", _JOBTYPE_WARRIOR), ElementsAre(4, 3));
    EXPECT_THAT(listed("xiyouProp", {}), ElementsAre(3, 4, 5));
    // Pieces 1 and 2 are both worn at location 0; the slot shows piece 1.
    EXPECT_EQ(node("Image_Location_0/Panel").tag(), 1);
    EXPECT_FALSE(showing("Image_Location_1/Panel"));
    // Cells of 110 with gaps of 10 go two to a row in 240, so the third starts a new row at 600 -
    // 120 = 480.
    EXPECT_EQ(grid.childByTag(5)->position(), Vec2(0, 480));
    tap(*grid.childByTag(5));
    EXPECT_EQ(posted.back(), Posted(EVENT_HEROHOUSE_SELECT_EQUIPMENT, 5));
}

// Its cells and their spacing grow with the screen's width, and so fewer go to a row.
TEST_F(Choosers, TheEquipmentGridsCellsScaleWithTheScreen) {
    loadScreenConstants({2500, 1406});
    std::string pieces;
    for (int id = 1; id <= 6; ++id) pieces += fmt::format("{{playerEquipmentId={}, equipmentId=102}},", id);
    // fmt prints doubled braces as single ones, giving {pemDB={...}}; the comma after the last
    // piece is allowed in the literal.
    logIn(fmt::format("{{pemDB={{{}}}}}", pieces));
    auto& grid = root().add<ScrollView>(Size{850, 600});
    grid.setName("ScrollView_Equipments");
    showUserEquipments(*User, root(), root(), 7, "lv", {});
    // At the design width the step would be 120 and seven cells would fit into 850; here the sixth
    // already wraps.
    const double side = 110 * 2500 / DesignWidth, space = 10 * 2500 / DesignWidth, step = side + space;
    EXPECT_NEAR(grid.childByTag(1)->width(), side, 1e-9);
    EXPECT_NEAR(grid.childByTag(5)->x(), 4 * step, 1e-9);
    EXPECT_EQ(grid.childByTag(6)->x(), 0);
    EXPECT_NEAR(grid.childByTag(1)->y() - grid.childByTag(6)->y(), step, 1e-9);
}

}  // namespace
}  // namespace tess
