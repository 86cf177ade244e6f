/*
 * Builds the popups for choosing a hero or a team. Heroes become cards in rows of four, each row a
 * list inside the main list, with the selectable ones first. Teams become one row each. A tap
 * calls onPick and then closes the popup, unless a team is refused. Both link their slider once
 * the list is filled.
 */
#include "panels/hero_choosers.h"

#include "core/node_tree.h"
#include "data/constants/screen.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/head_marks.h"
#include "panels/hero_heads.h"
#include "widgets/buttons.h"
#include "widgets/layout_widget.h"
#include "widgets/list_slider.h"

namespace tess {
namespace {

constexpr int kHeroesInRow = 4;
constexpr double kTeamRowHeight = 240;

void addJobName(Node& card, const _character& hero) {
    auto& label = card.add<Text>(hero.getJobName(), TextStyle{.size = 24,
                                                              .colour = LabelDefaultColor,
                                                              .outline = 2,
                                                              .outlineColour = {27, 34, 40},
                                                              .font = LABEL_TTFCONFIG.file});
    label.setAnchor({0, 1});
    label.setPosition(0, card.height());
}

// Null for a hero who has left meanwhile.
HeroCard addCard(Node& chooser, const _character& hero, const HeroChoice& choice) {
    const HeroCard made = CreateHeadByPlayerHeroIdNew(
        hero.getPlayerHeroId(), {.pure = true, .energyLimit = choice.energyLimit, .showState = choice.showState});
    // An empty result, which callers recognise by its null card or head.
    if (!made.card) return {};
    made.card->setTag(hero.getPlayerHeroId());
    addJobName(*made.card, hero);

    auto& rows = chooser.at<ListView>("ListView_Main");
    // Carries on with the last row, whichever call began it, so grey heroes fill up the row that
    // the selectable ones left open: 6 and 3 of them make rows of 4, 4 and 1. The cast relies on
    // the main list holding nothing but such rows.
    auto* row = rows.itemCount() > 0 ? static_cast<ListView*>(rows.item(rows.itemCount() - 1)) : nullptr;
    if (!row || row->itemCount() == kHeroesInRow) row = &rows.pushCopy(chooser.at<ListView>("ListView_Item"));
    row->pushItem(made.card);
    row->layOutItems();
    return made;
}

Widget& addTeamRow(ListView& list, int number, const std::vector<int>& members) {
    auto& row = list.pushItem(loadLayoutWidget(RES.Node_Team));
    row.fixSize({list.width(), kTeamRowHeight});
    row.at<Text>("Text_Title_Num").setText(std::to_string(number));
    auto& heads = row.at<ListView>("ListView_Team");
    for (const int playerHeroId : members) {
        const auto head = CreateHeadByPlayerHeroId(playerHeroId, {.pure = true});
        // A member for whom no head can be made still takes a place, with the head for id 0, so
        // the others do not move up.
        heads.pushItem(head ? head : CreateHeadByPlayerHeroId(0));
    }
    heads.layOutItems();
    return row;
}

}  // namespace

Node& CreateHeroChooseLayer(Node& parent, HeroChoice choice) {
    Node& chooser = parent.addChild(GetNodeTree(choice.layout));
    for (const auto& hero : choice.selectable) {
        const auto [card, head] = addCard(chooser, *hero, choice);
        if (!card) continue;
        // The handler outlives `choice`, so it keeps its own copies of the hero and of onPick. The
        // chooser is held weakly, because onPick may already have removed it.
        onClick(*head, [chooser = weak(&chooser), hero, onPick = choice.onPick] {
            if (onPick) onPick(hero);
            if (chooser) chooser->removeFromParent();
        });
    }
    for (const auto& hero : choice.unselectable) {
        // These cards get their grey look but no tap handler, so a tap here picks nothing and
        // leaves the chooser open.
        if (const auto head = addCard(chooser, *hero, choice).head) setGrayForHead(*head);
    }
    linkSlider(chooser.at<Slider>("Slider"), chooser.at<ListView>("ListView_Main"));
    onClickClose(chooser, "Panel_Mask");
    return chooser;
}

Node& CreateTeamChooseLayer(Node& parent, std::function<bool(int team)> onPick) {
    Node& chooser = parent.addChild(GetNodeTree(RES.TeamChooseLayer));
    auto& list = chooser.at<ListView>("ListView_Main");
    for (const auto& [number, members] : User->getTeams()) {
        onClick(addTeamRow(list, number, members), [chooser = weak(&chooser), team = number, onPick] {
            // Without an onPick nothing can refuse, and the tap just closes the chooser.
            const bool refused = onPick && onPick(team);
            if (!refused && chooser) chooser->removeFromParent();
        });
    }
    linkSlider(chooser.at<Slider>("Slider"), list);
    onClickClose(chooser, "Panel_Second");
    return chooser;
}

void markTeamInUse(Node& chooser, int team) {
    // Finds the row by its place, so team 3 is item 2. This holds only while the user's teams are
    // listed from 1 upwards without a gap. Where there is no such row, nothing is marked.
    const Node* row = chooser.at<ListView>("ListView_Main").item(team - 1);
    if (!row) return;
    for (const char* mark : {"Image_Choose", "Image_Choose_2"}) row->at(mark).setVisible(true);
}

}  // namespace tess
