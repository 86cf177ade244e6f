/*
 * Puts item cells, tips, an event notice and a shop offer on the test screen and checks what they
 * show and what a tap on them does. A tapped cell becomes the selection held by User, and either
 * posts an event asking for tips or runs the screen's own callback. Several tests fill the same
 * node repeatedly, since a fill has to replace what the last one left.
 */
#include "panels/item_cells.h"

#include "engine/ui/text.h"
#include "model/expedition/event.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/shop_item.h"
#include "panels/event_notice.h"
#include "panels/item_tips.h"
#include "panels/shop_offer_cell.h"
#include "tests/support/user_test.h"

namespace tess {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kPotion = 301, kTreasureMap = 731, kDawnblade = 104;

class ItemCells : public UserTest {
protected:
    // Each further along a row on the screen.
    Widget& place(const Ref<Widget>& cell) {
        // The counter steps on with each cell, so the first stands at x 60, the second at 250 and
        // the third at 440.
        cell->setPosition(60 + 190 * placed_++, 880);
        return root().addChild(cell);
    }
    static Node& show(std::string_view layout, Vec2 position) {
        Node& shown = root().addChild(GetNodeTree(layout));
        shown.setPosition(position);
        return shown;
    }
    // The piece has two ids: 6 is the player's own copy, which events and lock updates use, and
    // 104 is its kind. The stat lists are strings inside the record, and the tips test below looks
    // for their numbers.
    static Ref<_equipment> ownSword() {
        return User->addEquipment(fromValue<EquipmentRecord>(literal(R"({playerEquipmentId=6, equipmentId=104,
            baseAttr="{at=28,df=-2,ht=1}", extraAttr="{{ht=3},{vd=4},{jk=9}}", specialAttr="{{fr=5}}"})")));
    }

private:
    int placed_ = 0;
};

TEST_F(ItemCells, TheBadgeShowsACountWorthShowing) {
    const auto stack = createResource(kPotion, 40);
    const auto shown = [](const Node& cell) { return shownTexts(cell); };
    EXPECT_THAT(shown(setUI(stack, place(createItemCell()))), ElementsAre("40"));
    // A count of 1 leaves the badge empty, and a piece of equipment shows none even when given 5.
    // A prop cell differs: without a count it shows nothing, though the stack holds 40, but a
    // count it is given shows even at 0.
    EXPECT_THAT(shown(setUI(stack, place(createItemCell()), {.count = 1})), IsEmpty());
    EXPECT_THAT(shown(setUI(ownSword(), place(createItemCell()), {.count = 5})), IsEmpty());
    EXPECT_THAT(shown(setUIForProp(stack, place(createPropCell()))), IsEmpty());
    EXPECT_THAT(shown(setUIForProp(stack, place(createPropCell()), {.count = 0})), ElementsAre("0"));
    // The 40 is cut to the limit in the item's row, read here from the row itself so that the
    // check follows the table.
    EXPECT_THAT(shown(setUIForProp(stack, place(createPropCell()), {.count = 40, .capToBattle = true})),
                ElementsAre(std::to_string(stack->row().maxBattleNum)));

    stack->setLock(true);
    const Node& pure = setPureUI(stack, place(createItemCell()));
    EXPECT_FALSE(pure.at("frame").visible());
    EXPECT_TRUE(pure.at("Image_Lock").visible());

    // A long number in a small cell is the tight case: the left edge of the badge must not pass
    // that of the cell.
    const Node& small = setUI(stack, place(createItemCell(100)), {.count = 1234567});
    EXPECT_GE(small.at("Image_Bg_Num").worldBounds().x, small.worldBounds().x);
    User->setSelectItem(stack, &place(createResourceById(kTreasureMap, 200000)));
    shot("item_cells");
}

TEST_F(ItemCells, ATapAsksForTipsUnlessTheScreenWantsIt) {
    Widget& first = setUI(createResource(kPotion), place(createItemCell()), {.selectable = true});
    tap(first);
    EXPECT_THAT(posted, ElementsAre(Posted{EVENT_SHOW_ITEM_TIPS, kPotion}));
    EXPECT_THAT(playing(), ElementsAre("sound/button.mp3"));
    EXPECT_TRUE(first.at("Image_Select").visible());

    int selected = 0;
    // The callback reads the selection during the tap, so the cell has to be selected before onTap
    // runs. It finds 6, the id of the player's copy.
    tap(setUI(ownSword(), place(createItemCell()),
              {.onTap = [&] { selected = User->getSelectItem()->getId(); }, .selectable = true}));
    EXPECT_EQ(selected, 6);
    // Still the one event from the first tap: onTap replaces the request for tips and isn't run
    // beside it. The selection has also moved, so the first cell loses its mark.
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_FALSE(first.at("Image_Select").visible());
}

TEST_F(ItemCells, ALockShowsOnTheTappedCellIfThatIsStillThere) {
    Widget& cell = setUI(ownSword(), place(createItemCell()), {.selectable = true});
    tap(cell);
    EXPECT_THAT(posted, ElementsAre(Posted{EVENT_SHOW_EQUIP_TIPS, 6}));
    // Nothing here names the cell: the lock reaches it because the tap made it the selected one.
    User->updateEquipIsLock(6, true);
    EXPECT_TRUE(cell.at("Image_Lock").visible());

    tap(cell);
    // With the selected cell off the screen, the update must still unlock the piece, and the
    // selection must give null and not the removed cell. The reference isn't used after this line.
    cell.removeFromParent();
    run(0.1);
    User->updateEquipIsLock(6, false);
    EXPECT_FALSE(User->getEquipmentById(6)->getLock());
    EXPECT_EQ(User->getSelectItemNode(), nullptr);
}

TEST_F(ItemCells, TipsSayWhetherAHeroCanWearAPiece) {
    const auto sword = ownSword();
    Node& tips = show("Common/ItemTips.csb", {80, 60});
    const int level = sword->getUseLv();
    // In turn: no hero, a hero one level short, one of another job type, and one that fits. The
    // job line shows for each hero that has a job type, whether or not the piece suits it.
    const std::pair<TipsHero, bool> cases[] = {
        {{}, false}, {{7, level - 1, 1}, false}, {{7, level, 3}, false}, {{7, level, 1}, true}};
    for (const auto& [hero, canWear] : cases) {
        EXPECT_EQ(setTipsUI(sword, tips, hero).playerHeroId, hero.playerHeroId);
        EXPECT_EQ(tips.at<Widget>("Button_Equip").enabled(), canWear);
        EXPECT_EQ(tips.at("Text_Job_pipei").visible(), hero.jobTypeId > 0);
    }
    // The numbers come from ownSword: 28 gains a plus sign, -2 stays as it is, and 3, 4 and 5 come
    // from the extra and special lists. The last extra, 9, must not show.
    EXPECT_THAT(shownTexts(tips), IsSupersetOf({"+28", "-2", "+3", "+4", "+5", "Equip", "Lock"}));
    EXPECT_THAT(shownTexts(tips), Not(Contains("+9")));
    setTipsUI(createResource(kTreasureMap), show("Common/ItemTips.csb", {1000, 60}));
    shot("item_tips");

    sword->setEquiped(7);
    sword->setLock(true);
    // No hero is passed, so the flag and both changed captions can only come from the piece.
    EXPECT_TRUE(setTipsUI(sword, tips).isLock);
    EXPECT_THAT(shownTexts(tips), IsSupersetOf({"Take off", "Unlock"}));
}

TEST_F(ItemCells, TipsKeepNothingOfTheLastItem) {
    Node& tips = show("Common/ItemTips.csb", {});
    setTipsUI(ownSword(), tips, {7, 1, 1});
    // Counted with a piece shown and compared after the map: a fill that added nodes, or left some
    // out, would change the number.
    const size_t parts = tips.at("Image_Bg").children().size();
    const auto map = createResource(kTreasureMap, 2);
    const ItemTipsSubject subject = setTipsUI(map, tips);
    EXPECT_EQ(std::tuple(subject.resourceId, subject.num, subject.playerEquipmentId), std::tuple(kTreasureMap, 2, 0));
    // The list is exact, so a single stat left over from the sword would fail it.
    EXPECT_THAT(shownTexts(tips), ElementsAre(map->getName(), "Level", "0", map->getDes(), "Use"));
    EXPECT_EQ(tips.at("Image_Bg").children().size(), parts);
    // The background shrinks for the shorter text of an item and has to return to full height when
    // the piece is shown again.
    EXPECT_LT(tips.at("Image_Bg").height(), tips.height());
    setTipsUI(ownSword(), tips, {7, 1, 1});
    EXPECT_EQ(tips.at("Image_Bg").height(), tips.height());
    EXPECT_THAT(shownTexts(tips), Contains("Level"));
}

TEST_F(ItemCells, TheCellInAnItemsTipsOpensThemAgainAndAPiecesDoesNothing) {
    Node& tips = show("Common/ItemTips.csb", {});
    setTipsUI(createResource(kTreasureMap, 2), tips);
    tap(tips.at("icon"));
    EXPECT_THAT(posted, ElementsAre(Posted{EVENT_SHOW_ITEM_TIPS, kTreasureMap}));
    EXPECT_THAT(playing(), ElementsAre("sound/button.mp3"));
    setTipsUI(ownSword(), tips);
    tap(tips.at("icon"));
    // The second tap adds neither an event nor a sound, so the icon must have lost the handler it
    // had for the map.
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_EQ(playing().size(), 1u);
}

TEST_F(ItemCells, AnItemsTipsGiveTheSkillLevelItCastsAtZeroWithout) {
    Node& tips = show("Common/ItemTips.csb", {});
    const std::pair<int, const char*> cases[] = {{kPotion, "1"}, {kTreasureMap, "0"}};
    // Both items go through the same tips, so the potion's 1 has to be overwritten. The map casts
    // nothing, yet its line stays visible and reads 0.
    for (const auto& [id, level] : cases) {
        setTipsUI(createResource(id), tips);
        EXPECT_EQ(tips.at("Text_UseLv").visible(), true) << id;
        EXPECT_EQ(tips.at<Text>("Text_UseLv_0").shownText(), level) << id;
    }
}

TEST_F(ItemCells, ANoticeTellsOfItsEvent) {
    Node& notice = show(kEventNoticeLayout, {100, 100});
    int tapped = 0;
    setNoticeUI(*createEvent({.id = 31, .eventId = _EVENT_ID_MONSTER_COME}), notice, [&](int id) { tapped = id; });
    EXPECT_THAT(shownTexts(notice), ElementsAre("Monsters at the gate!"));
    tap("Button_Show");
    // The callback is given the id of this occurrence, 31, and not its eventId.
    EXPECT_EQ(tapped, 31);
    shot("event_notice");
}

TEST_F(ItemCells, AnOfferShowsWhatIsLackingAndWhenItIsSold) {
    Node& slot = root().add();
    // Names a node and hands it back, so that each part below is made and named in one expression.
    const auto named = [](Node& node, const char* name) -> Node& { return node.setName(name), node; };
    Node& panel = named(slot.add<Widget>(), "Panel");
    for (const char* side : {"Node_ToBuyItem", "Node_TradeForItem"})
        named(panel.addChild(GetNodeTree(RES.Node_Item)), side);
    for (const char* text : {"Text_Num", "Text_TradeForNum"}) named(panel.add<Text>(), text);
    named(panel.add(), "Image_Over");
    Node& button = named(panel.add<Widget>(), "Button_Trade");
    button.setSize({100, 100});
    button.setPosition(900, 500);
    for (const char* part : {"Image_Icon", "Text_Name", "Text_Over"}) named(button.add(), part);

    // Three potions against a price of five give "3/5" in red. The shortage doesn't block the
    // button: the first tap below still reports the offer.
    User->addResource(kPotion, 3);
    const auto offer =
        createShopItem({.playerShopId = 4, .equipId = kDawnblade, .tradeForResourceId = kPotion, .tradeForNum = 5});
    std::vector<int> trades;
    // The first round draws the offer open and its tap reports 4. The second draws it sold, and
    // its tap must report nothing, so the handler from the first round can't stay on the button.
    for (int draws = 0; draws < 2; ++draws) {
        setUI(*offer, slot, [&](int id) { trades.push_back(id); });
        tap(button);
        offer->setTradeOver();
    }
    EXPECT_THAT(trades, ElementsAre(4));
    EXPECT_THAT(shownTexts(slot), ElementsAre("1", "3/5"));
    EXPECT_EQ(slot.at<Text>("Text_TradeForNum").textColour(), (Colour{255, 0, 0}));
    EXPECT_TRUE(slot.at("Image_Over").visible());
}

}  // namespace
}  // namespace tess
