/*
 * Builds head icons from layouts, either for one of the player's heroes or for a bare figure made
 * from a hero id. The two functions for player heroes sort the id the same way: 0 gives an empty
 * frame, an unknown id gives null handles, and a known one is filled and then marked as tired or
 * with its state. Callers must therefore check the result before using it.
 */
#include "panels/hero_heads.h"

#include "core/node_tree.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "panels/head_marks.h"
#include "widgets/icons.h"
#include "widgets/layout_widget.h"

namespace tess {
namespace {

// Goes through the direct children and keeps just the background and the frame, whatever was
// visible before.
void showEmptyFrame(Node& head) {
    for (const auto& part : head.children())
        part->setVisible(part->name() == "Image_BgNormal" || part->name() == "Image_FrameNormal");
}

void fillHead(const _character& hero, Node& head, const HeadOptions& options) {
    setHeroHeadPanel(hero, head);
    // Has to follow the general filling, which would otherwise draw over it.
    if (options.pure) setPureHead(head);
}

bool isTired(const _character& hero, const HeadOptions& options) {
    // Without a limit nobody is tired. The comparison is strict: with a limit of 20, energy 20 is
    // still enough and 19 is not.
    return options.energyLimit && hero.getEnergy() < *options.energyLimit;
}

}  // namespace

Ref<Widget> CreateHeadByPlayerHeroId(int playerHeroId, HeadOptions options) {
    const auto head = loadLayoutWidget(RES.HeroHead);
    if (playerHeroId == 0) {
        showEmptyFrame(*head);
        return head;
    }
    const auto hero = User->getHeroById(playerHeroId);
    if (!hero) return nullptr;
    fillHead(*hero, *head, options);
    isTired(*hero, options) ? setPoorEnergyUI(*head) : setStateUI(*hero, *head);
    return head;
}

HeroCard CreateHeadByPlayerHeroIdNew(int playerHeroId, HeadOptions options) {
    const auto card = loadLayoutWidget(RES.WorldMonsterHeroNode);
    // The head is a part inside the card, and gets a handle of its own because both are returned.
    const auto head = pin(card->at<Widget>("HeadNode/Panel"));
    if (playerHeroId == 0) {
        for (const char* part : {"Image_etype", "Image_Level", "Text_Level"}) card->at(part).setVisible(false);
        showEmptyFrame(*head);
        return {card, head};
    }
    const auto hero = User->getHeroById(playerHeroId);
    if (!hero) return {};
    fillHead(*hero, *head, options);
    const bool tired = isTired(*hero, options);
    card->at("Image_State").setVisible(tired);
    // Being tired takes precedence: the state is left out then, even if the options ask for it.
    if (!tired && options.showState) setStateUI(*hero, card->at("Node_State"));
    card->at<Image>("Image_etype").setPicture(GetETypeIcon(hero->getEtype()));
    card->at<Text>("Text_Level").setText(fmt::format("{} {}", L("Text_lv"), hero->getLevel()));
    return {card, head};
}

Ref<Widget> CreatePureHeadByHeroId(int heroId) {
    const auto head = loadLayoutWidget(RES.HeroHead);
    // The figure is created just to be drawn, and belongs to no player; so neither tiredness nor a
    // state is marked.
    fillHead(*createCharacter({.heroId = heroId}), *head, {.pure = true});
    return head;
}

}  // namespace tess
