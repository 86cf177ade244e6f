/*
 * Fills the skill tips for a locked passive and an unlocked skill, then for every skill in the
 * tables to see that the texts fit. setTipsUI draws into the node under the global Panel_System
 * and records what it shows in the global skillTipsSubject, so each test sets the first beforehand
 * and clears the second at the end.
 */
#include "panels/skill_tips.h"

#include "core/node_tree.h"
#include "data/constants/layouts.h"
#include "data/numbers.h"
#include "engine/ui/text.h"
#include "model/combat/passive_skill.h"
#include "model/combat/skill.h"
#include "panels/skill_tips_subject.h"
#include "tests/support/figure_test.h"

namespace tess {
namespace {

using SkillTips = FigureTest;

TEST_F(SkillTips, ShowASkillsNumbersAndWhatUnlocksIt) {
    Panel_System = &root().addChild(GetNodeTree(RES.SysLayer));
    Node& tips = Panel_System->at("Node_SkillTips");
    tips.setVisible(true);
    const auto hero = createPlayerCharacter({.playerHeroId = 1001, .heroId = 1});
    hero->setStr(100);

    setTipsUI(*createPassiveSkill(14), *hero, true, false);
    shot("skill_tips_locked");
    EXPECT_EQ(skillTipsSubject.passiveSkillId, 14);
    // The unlock line for passive 14 has to contain a 4.
    EXPECT_NE(tips.at("rich").shownText().find('4'), std::string::npos);
    EXPECT_TRUE(tips.at("Image_Lock").visible());

    const Ref<skill> slash = createSkill(11, 2, *hero);
    // The same node is filled again: the passive's id goes back to 0, and the unlock line and the
    // lock have to go.
    setTipsUI(*slash, *hero, false, false);
    shot("skill_tips");
    EXPECT_EQ(skillTipsSubject.playerHeroId, 1001);
    EXPECT_EQ(skillTipsSubject.skillId, 11);
    EXPECT_EQ(skillTipsSubject.passiveSkillId, 0);
    EXPECT_FALSE(tips.find("rich"));
    EXPECT_FALSE(tips.at("Image_Lock").visible());
    // Worked out from the same hero and formatted with numberText, so the check holds when the
    // tables change.
    const std::string damage = numberText(slash->getDamage(skillBase::Inputs::of(*hero)));
    EXPECT_NE(tips.at("Text_effect_0").shownText().find(damage), std::string::npos);
    skillTipsSubject = {};
}

TEST_F(SkillTips, HaveRoomForEverySkillInBothLanguages) {
    Panel_System = &root().addChild(GetNodeTree(RES.SysLayer));
    const auto hero = createPlayerCharacter({.heroId = 1});
    const auto expectRoom = [&](const skillBase& shown) {
        // Shown locked, as the passive was above.
        setTipsUI(shown, *hero, true, false);
        for (const char* name : {"Text_Name", "Text_Description", "Text_effect_0"}) {
            EXPECT_FALSE(Panel_System->at("Node_SkillTips").at<Text>(name).overflows()) << shown.getName() << name;
        }
    };
    // With "en" last, the loop leaves the game in English.
    for (const char* language : {"cn", "en"}) {
        setGameLanguage(language);
        for (const auto& row : allRows<SkillRow>()) expectRoom(*createSkill(row->id, 10, *hero));
        for (const auto& row : allRows<PassiveSkillRow>()) expectRoom(*createPassiveSkill(row->id, 10));
    }
    skillTipsSubject = {};
}

}  // namespace
}  // namespace tess
