/*
 * Sorts a hero's skills by star and draws them into up to five numbered slots or into the rows of
 * a list. setHeroSkillNodeDetail builds on setSimpleSkill, then swaps the level display and adds a
 * selection. Slots and rows share the tap that opens the tips. Tips that are already open for a
 * skill, as recorded in the shared skillTipsSubject, are refreshed when its slot is redrawn.
 */
#include "panels/hero_skills.h"

#include <algorithm>

#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/combat/passive_skill.h"
#include "model/combat/skill.h"
#include "model/figure/character.h"
#include "panels/skill_tips.h"
#include "panels/skill_tips_subject.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

// Skills beyond the fifth are still in the returned lists, but get no slot.
constexpr int kSlots = 5;
constexpr Colour kLockedTint{100, 100, 100};

bool isLocked(const skillBase& shown, const _character& hero) {
    // Reaching the star is enough: a skill of star 3 is locked at 2 and open at 3.
    return hero.getStar() < shown.getStar();
}

// Null when the panel lacks that slot, which callers skip.
Node* slotOf(Node& panel, int slot) {
    return panel.find(fmt::format("Node_Skill{}", slot));
}

// Those of the panel's slots that have a skill to show.
void forEachSlot(Node& panel, const SkillList& skills,
                 const std::function<void(int slot, Node&, const Ref<skillBase>&)>& visit) {
    // Slot n shows skills[n - 1]; with three skills the visit ends at slot 3. The explicit int is
    // needed because the two arguments differ in type.
    for (int slot = 1; slot <= std::min<int>(kSlots, std::ssize(skills)); ++slot) {
        if (Node* node = slotOf(panel, slot)) visit(slot, *node, skills[slot - 1]);
    }
}

void showIcon(Image& icon, const skillBase& shown, bool locked) {
    icon.setPicture(shown.getIcon());
    // The normal colour is written too, since a reused icon may still carry the locked tint.
    icon.setColour(locked ? kLockedTint : kWhite);
}

// The widget keeps the hero alive, which may have been made only to be looked at.
void openTipsOnTap(Widget& widget, const _character& hero, const Ref<skillBase>& shown, bool unhired) {
    // The skill is held as well as the hero. The lock is worked out at the moment of the tap, so a
    // star gained since the drawing counts, and Panel_System is checked then too because it may
    // not exist.
    onClick(widget, [hero = pin(hero), shown, unhired] {
        if (!Panel_System) return;
        setTipsUI(*shown, *hero, isLocked(*shown, *hero), unhired);
        Panel_System->at("Panel_Tips/Panel_Mask").setVisible(true);
        Panel_System->at("Panel_Tips/Node_SkillTips").setVisible(true);
    });
}

bool tipsAreOpenFor(const skillBase& shown, const _character& hero) {
    const SkillTipsSubject& open = skillTipsSubject;
    // Comparing just the id of the matching kind keeps an active and a passive skill with the same
    // number apart: if passive 7 is open, skillId is 0 and active 7 does not match.
    return open.playerHeroId == hero.getPlayerHeroId() &&
           (shown.isPassive() ? open.passiveSkillId : open.skillId) == shown.getId();
}

// Redraws the unselected slots too, which is what takes the marking off the slot chosen before.
void drawSelection(Node& panel, const SkillList& skills, int selectedSlot) {
    forEachSlot(panel, skills, [=](int slot, Node& node, const Ref<skillBase>& shown) {
        const bool selected = slot == selectedSlot;
        node.at<Image>("Image_SkillType").setPicture(shown->getSkillTypeImage(selected));
        node.at("Image_Frame_C").setVisible(selected);
        node.at("bg2_C").setVisible(selected);
    });
}

}  // namespace

SkillList skillsByStar(const _character& hero) {
    SkillList skills(hero.arts.skills.begin(), hero.arts.skills.end());
    skills.insert(skills.end(), hero.arts.passiveSkills.begin(), hero.arts.passiveSkills.end());
    // The sort must be stable: among equal stars, active skills stay ahead of passive ones.
    // Actives of star 1 and 3 with passives of star 1 and 2 give active 1, passive 1, passive 2,
    // active 3.
    std::ranges::stable_sort(skills, {}, &skillBase::getStar);
    return skills;
}

SkillList setSimpleSkill(const _character& hero, Node& panel) {
    SkillList skills = skillsByStar(hero);
    // Hides the slots first, so that those filled for an earlier hero with more skills do not
    // remain.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (Node* node = slotOf(panel, slot)) node->setVisible(false);
    }
    forEachSlot(panel, skills, [&](int, Node& node, const Ref<skillBase>& shown) {
        const bool locked = isLocked(*shown, hero);
        node.setVisible(true);
        node.at("Image_level").setVisible(false);
        node.at("Image_SkillType").setVisible(false);
        node.at("Image_SkillLevelBg").setVisible(!locked);
        // A locked skill is given level 0, though the badge around the number is hidden then.
        node.at<Text>("Image_SkillLevelBg/Text_Level").setText(std::to_string(locked ? 0 : shown->getLevel()));
        showIcon(node.at<Image>("Image_Icon"), *shown, locked);
        node.at<Text>("Text_SkillType").setText(shown->getTypeStr());
        node.at<Text>("Text_SkillName").setText(shown->getName());
        node.at("Image_Lock").setVisible(locked);
        openTipsOnTap(node.at<Widget>("bg1"), hero, shown, hero.isUnHired());
        // Brings open tips up to date, for instance after the level has changed. The panel's
        // visibility is not touched here, unlike on a tap.
        if (!locked && tipsAreOpenFor(*shown, hero)) setTipsUI(*shown, hero, false, false);
    });
    return skills;
}

SkillList setHeroSkillNodeDetail(const _character& hero, Node& panel, int selectedSlot,
                                 std::function<void(int slot, const skillBase&)> onSelect) {
    // Must come first: it hides the level and type parts that are switched on below, and makes the
    // slots visible.
    SkillList skills = setSimpleSkill(hero, panel);
    forEachSlot(panel, skills, [&](int slot, Node& node, const Ref<skillBase>& shown) {
        node.at("Image_level").setVisible(true);
        node.at("Image_SkillLevelBg").setVisible(false);
        node.at("Image_SkillType").setVisible(true);
        const int level = isLocked(*shown, hero) ? 0 : shown->getLevel();
        node.at<Text>("Image_level/Text_Level")
            .setText(fmt::format("{}:{}/{}", L("Text_lv"), level, HeroSkillMaxLevel));
        // The list, the skill and the callback are copied into the handler, as the local ones are
        // gone by the time of a tap. The panel is held by reference and has to outlive its slots'
        // handlers.
        onClick(node, "Image_level/Panel_Mask", [&panel, skills, slot, shown, onSelect] {
            drawSelection(panel, skills, slot);
            onSelect(slot, *shown);
        });
    });
    // The first selection is drawn without calling onSelect, so the caller has to describe that
    // skill itself.
    drawSelection(panel, skills, selectedSlot);
    return skills;
}

void setHeroSkillNode(const _character& hero, Node& node, const Ref<skillBase>& shown) {
    Widget& row = node.at<Widget>("Panel_Skill");
    const bool locked = isLocked(*shown, hero);
    showIcon(row.at<Image>("Image_Skill_Icon"), *shown, locked);
    // Unlike in a slot, the level is shown as it is even when the skill is locked.
    row.at<Text>("Text_SkillLevel").setText(std::to_string(shown->getLevel()));
    row.at<Text>("Text_SkillName").setText(shown->getName());
    row.at("Image_Lock").setVisible(locked);
    row.at<Image>("Image_SkillType").setPicture(shown->getTypeIcon());
    openTipsOnTap(row, hero, shown, false);
}

void setHeroSkillList(const _character& hero, ListView& list) {
    // Rows are appended below, so a refill without this would repeat the old ones.
    list.removeAllItems();
    for (const auto& shown : skillsByStar(hero)) {
        const Ref<Node> node = GetNodeTree("HeroInfo/Node_Skill.csb");
        setHeroSkillNode(hero, *node, shown);
        // The row is moved out of the loaded tree, whose handle ends with this pass of the loop;
        // the pin keeps the row alive. Its tap handler was set on the row itself and goes with it.
        Node& row = list.pushItem(pin(node->at("Panel_Skill")));
        row.setSize({list.width(), row.height()});
    }
    // Once is enough, after the rows have their final width.
    list.layOutItems();
}

}  // namespace tess
