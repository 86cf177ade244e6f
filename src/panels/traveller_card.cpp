/*
 * Fills the popup of a travelling hero in two parts: what the hero's own record gives, and then
 * the ring, which is looked up in the hero's current task and may be missing.
 */
#include "panels/traveller_card.h"

#include "data/constants/screen.h"
#include "data/numbers.h"
#include "engine/ui/text.h"
#include "model/expedition/task.h"
#include "model/figure/character.h"
#include "panels/figure_heads.h"
#include "rules/travel.h"

namespace tess {
namespace {

// The popup's head cell is smaller than a head's own, so the head is drawn larger.
constexpr double kHeadShrink = 0.65;

void showHead(const _character& hero, Node& node) {
    setHeroHeadNode(hero, node);
    Node* head = node.find("Panel_HeadIcon/head");
    if (!head) return;
    // The scale the head already has is enlarged, not replaced: 0.65 becomes 1. For a hero who is
    // not a story hero the offset grows by the same factor, so that the head keeps its place
    // relative to the cell.
    head->setScale(head->scaleX() / kHeadShrink);
    if (!hero.isStoryHero()) head->setPosition(head->position() / kHeadShrink);
}

}  // namespace

void setHeroInfoTap(const _character& hero, Node& popup) {
    Text& name = popup.at<Text>("Text_name");
    name.setText(hero.getName());
    name.setTextColour(NAMECOLORS(hero.getQuality()));
    popup.at<Text>("Text_lv_v").setText(std::to_string(hero.getLevel()));
    popup.at<Text>("Text_e_v").setText(numberText(hero.getEnergy()));
    showHead(hero, popup.at("Node_HeroHead"));

    const auto& task = hero.duty.targetTask;
    const auto ring = task ? task->getCurrentDisByHero(hero.getPlayerHeroId()) : nullptr;
    // Without a task or a ring the two distance texts are left untouched.
    if (!ring) return;
    popup.at<Text>("Text_dis_v").setText(std::to_string(ring->id));
    popup.at<Text>("Text_f_v").setText(numberText(ring->start_distance) + "~" + numberText(ring->end_distance));
}

}  // namespace tess
