/*
 * Lists the expressions hero by hero and lets the player take those whose condition is met. Rows
 * are walked in order of id, each is matched with the player's record, and the pair decides the
 * look of its panel and what a tap opens. Taking one goes through the server, and its reply
 * repaints both the popup and the panel in the list. User must hold the records before the screen
 * opens, because they are only read here.
 */
#include "screens/storybook/expressions.h"

#include "core/node_tree.h"
#include "data/constants/layouts.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/new_hero_popup.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/story_book_rows.h"
#include "widgets/buttons.h"
#include "widgets/layout_widget.h"

namespace tess {
namespace {

constexpr Colour kRosy{255, 192, 203}, kDull{100, 100, 100};

std::string nameOf(const BrowRow& brow) {
    return L("Txt_Brow") + std::to_string(brow.slot());
}

// Without a state it is plain, as when it has just been obtained.
void setPanelState(Panel& panel, std::optional<int> state = {}) {
    // An empty optional equals no state, so without one the ground is rosy, both labels are hidden
    // and the face keeps its full colour.
    panel.setGroundColour(!state || state == kBrowReady ? kRosy : kDull);
    panel.at("Text_Get").setVisible(state == kBrowReady);
    panel.at("Text_Have").setVisible(state == kBrowTaken);
    panel.at("Image_Face").setColour(state == kBrowLocked ? kDull : kWhite);
}

Panel& showExpression(Node& holder, const BrowRow& brow, std::optional<int> state = {}) {
    Panel& panel = holder.at<Panel>("Panel");
    panel.at<Text>("Text_Name").setText(nameOf(brow));
    panel.at<Image>("Image_Face").setPicture(fmt::format("expression/{}_{}.png", brow.heroId, brow.slot()));
    setPanelState(panel, state);
    return panel;
}

Node& openPopup(Node& parent, std::string_view layout, const BrowRow& brow) {
    Node& popup = parent.addChild(GetNodeTree(layout));
    onClickClose(popup, "Panel_Mask");
    popup.at<Text>("Panel/Text_name").setText(nameOf(brow));
    return popup;
}

void showExpressionCondition(Node& screen, const BrowRow& brow, bool canTake, double progress, Panel& listPanel) {
    Node& popup = openPopup(screen, RES.ExpressionConditionLayer, brow);
    Panel& panel = showExpression(popup.at("Node_expression"), brow, canTake ? kBrowReady : kBrowLocked);
    popup.at<Text>("Text_condition").setText(brow.conditionText());
    popup.at<LoadingBar>("LoadingBar").setPercent(percentOf(progress, brow.target()));

    Widget& take = popup.at<Widget>("Panel/Button");
    // Guarded by the popup and called from a reply guarded by the list's panel: if only the popup
    // has closed, the list is still brought up to date.
    const auto showTaken = popup.guard([&popup, &panel, &take, brow] {
        setPanelState(panel, kBrowTaken);
        take.setVisible(false);
        showExpression(openPopup(popup, RES.ExpressionGetLayer, brow).at("Node_expression"), brow);
    });
    const auto onReply = listPanel.guard([&listPanel, showTaken = showTaken](const Reply& reply) mutable {
        if (!reply.succeeded()) return;
        setPanelState(listPanel, kBrowTaken);
        listPanel.setTouchEnabled(false);
        showTaken();
    });
    take.setVisible(canTake);
    onClick(take, [id = brow.id, onReply] {
        SendServerMsg({"Heros", "takeHeroBrow", {{"browId", id}}}, onReply, Blocking());
    });
}

Node& cellOfHero(ListView& list, int heroId) {
    // Rows of one hero share a cell: for hero 4, slot 1 makes it with tag 4, and slot 2 finds it
    // by that tag.
    if (Node* known = list.childByTag(heroId)) return *known;
    const auto hero = findRowOrBlank<HeroRow>(heroId);
    Widget& cell = list.pushItem(loadLayoutWidget(RES.ExpressionHeroNode));
    cell.setTag(heroId);
    ShowHerobigImage(heroId, cell.at<Image>("Panel_Hero/Image_Hero"));
    Text& name = cell.at<Text>("Text_Name");
    name.setText(hero->name);
    name.setTextColour(NAMECOLORS(hero->quality));
    return cell;
}

BrowProgress recordOf(const BrowRow& brow) {
    const auto& records = User->getBrowData();
    const auto record = std::ranges::find(records, brow.id, &BrowProgress::browId);
    return record == records.end() ? BrowProgress() : *record;
}

void listExpression(Node& screen, ListView& list, const BrowRow& brow) {
    const BrowProgress record = recordOf(brow);
    // Values of `open` other than ready and taken count as locked.
    const int state = record.open == kBrowReady || record.open == kBrowTaken ? record.open : kBrowLocked;
    Node& holder = cellOfHero(list, brow.heroId).at(fmt::format("expressionNode{}", brow.slot()));
    Panel& panel = showExpression(holder, brow, state);
    // Lets the list beneath feel the drag, which is why a tap has to check that it is not
    // scrolling.
    panel.setSwallowsTouches(false);
    // The record is a copy from when the list was built; it is not shown again after a take,
    // because the panel's touch is switched off then.
    onClick(panel, [&screen, &list, &panel, brow, record] {
        if (!list.scrolling()) showExpressionCondition(screen, brow, record.open == kBrowReady, record.progress, panel);
    });
    panel.setTouchEnabled(state != kBrowTaken);
}

}  // namespace

void showExpressionSystem(Node& page, std::function<void()> closeBook) {
    Node& screen = page.addChild(GetNodeTree(RES.ExpressionLayer));
    onClickClose(screen, "Button_close", std::move(closeBook));
    onClickClose(screen, "Button_back");
    ListView& list = screen.at<ListView>("ListView");
    // Ids must run from 1 without a gap: with 1, 2 and 4, the loop ends at 3 and 4 is not listed.
    for (int id = 1; const auto brow = findRow<BrowRow>(id); ++id) listExpression(screen, list, *brow);
}

}  // namespace tess
