/*
 * Builds one hero with unlocked and locked skills and checks the two views of them. setSimpleSkill
 * fills five numbered slots and returns its sorted list, which serves to check the slots;
 * createHeroInfoAllLayer then builds the full list from the same hero.
 */
#include "panels/hero_skills.h"

#include "core/node_tree.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/combat/skill_base.h"
#include "panels/hero_sheet.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

using HeroSkills = FigureTest;

// Ember knows 111, 113 and 115, and the passive 112 and 114; the last digit is the star that unlocks each.
TEST_F(HeroSkills, FiveSlotsTakeTheLowestStarsAndTheListTakesAllWithTheirTrueLevels) {
    const auto ember = createCharacter({.heroId = 11});
    // Added highest first, so the order expected below can't come from the order of adding.
    ember->addSkill(103, 3);
    ember->addSkill(101, 1);
    ember->setLevelStar({}, 2);

    const Ref<Node> tab = make<Node>();
    for (int slot = 1; slot <= 5; ++slot)
        tab->addChild(GetNodeTree(RES.HeroSkillNode)).setName(fmt::format("Node_Skill{}", slot));
    const SkillList skills = setSimpleSkill(*ember, *tab);
    std::vector<int> order;
    for (const auto& shown : skills) order.push_back(shown->getId());
    // At star 2 the first three are unlocked. Skills of equal last digit keep the hero's own
    // first, as 111 before 101.
    EXPECT_THAT(order, testing::ElementsAre(111, 101, 112, 113, 103, 114, 115));

    const struct {
        int slot;
        const char* level;
        bool locked;
    } slots[] = {{1, "1", false}, {3, "1", false}, {4, "0", true}, {5, "0", true}};
    // A locked slot reads "0" whatever the skill's level is, and its level badge gives way to the
    // lock.
    for (const auto& [slot, level, locked] : slots) {
        const Node& node = tab->at(fmt::format("Node_Skill{}", slot));
        EXPECT_EQ(node.at<Text>("Image_SkillLevelBg/Text_Level").text(), level) << slot;
        EXPECT_EQ(node.at("Image_SkillLevelBg").visible(), !locked) << slot;
        EXPECT_EQ(node.at("Image_Lock").visible(), locked) << slot;
    }
    EXPECT_EQ(tab->at<Text>("Node_Skill5/Text_SkillName").text(), skills[4]->getName());

    const Ref<Node> sheet = createHeroInfoAllLayer(*ember);
    ListView& list = sheet->at<ListView>("ListView_Skills");
    ASSERT_EQ(list.itemCount(), 7);
    // Item 4 is 103, added at level 3, which slot 5 above shows as "0".
    EXPECT_EQ(list.item(4)->at<Text>("Text_SkillLevel").text(), "3") << "a locked skill keeps its level here";
    EXPECT_TRUE(list.item(4)->at("Image_Lock").visible());
    EXPECT_FALSE(list.item(1)->at("Image_Lock").visible());
}

}  // namespace
}  // namespace tess
