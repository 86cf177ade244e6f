/*
 * Shows the nodes of a hero's story and starts, resumes or gives up that story. A hero with no
 * records gets a start button; otherwise the records fill the bar, unlock the cells and set the
 * one button that either gives up or goes on. Both requests hand the reply's records to User and
 * forget the open task panel before they send out events. Starting closes the whole book, while
 * giving up leaves this page standing.
 */
#include "screens/storybook/node_list.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "data/constants/layouts.h"
#include "data/texts.h"
#include "data/time_text.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/player/user.h"
#include "net/request.h"
#include "rules/rows/figure_rows.h"
#include "screens/storybook/task_panel.h"
#include "widgets/buttons.h"
#include "widgets/dialogs.h"
#include "widgets/layout_widget.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kTextWidth = 712, kUsualTextHeight = 100, kCellWidth = 722, kHeadingHeight = 65, kCellGap = 10;
// How much higher a long text stands than the growth of its cell would put it.
constexpr double kLongTextRise = 10;
constexpr auto kReminderName = "warning";

}  // namespace

void showNodeText(Node& cell, const std::string& words) {
    Text& text = cell.at<Text>("Text_content");
    // The width comes first, because the height read below depends on where the lines break.
    text.setWrapWidth(kTextWidth);
    text.setText("\t\t" + words);
    if (text.height() <= kUsualTextHeight) return;
    // A text 160 high makes the cell 65 + 160 = 225 high and rises by 160 - 100 + 10 = 70.
    cell.setSize({kCellWidth, kHeadingHeight + text.height()});
    // The cell grows at its top, and the words go up with it.
    text.setY(text.y() + text.height() - kUsualTextHeight + kLongTextRise);
}

_storyHeroInfo::_storyHeroInfo(const HeroRow& hero, std::function<void()> onBack)
    : BookPage(RES.LayerHeroStoryDo), heroId_(hero.heroId), heroStoryList_(storyNodesOf(hero.heroId)) {
    // front() needs at least one node.
    if (!heroStoryList_.empty()) root.at<Text>("Image_Title/Text_Title").setText(heroStoryList_.front().storyName);
    onClickClose(*this, "Button_close", std::move(onBack));
    showTitledName(root.at<Text>("Text_1"), hero);

    const Records records = User->getStoryHeroDataByheroID(heroId_);
    root.at("Panel_ready").setVisible(records.empty());
    for (const char* part : {"Panel_info", "Image_loadingbar", "LoadingBar"})
        root.at(part).setVisible(!records.empty());
    if (records.empty()) {
        showTitledName(root.at<Text>("Panel_ready/Text_name"), hero);
        onClick(root, "Button_start", [this] {
            if (!isHeldUp()) sendStart();
        });
    } else {
        setProgress(records);
        storyListLayout(records);
    }
}

void _storyHeroInfo::setProgress(const Records& records) {
    root.at<LoadingBar>("LoadingBar").setPercent(percentOf(records.size(), heroStoryList_.size()));
}

void _storyHeroInfo::storyListLayout(const Records& records) {
    for (const HeroStoryRow& node : heroStoryList_) {
        const auto record = std::ranges::find(records, node.nodeId, &HeroStoryProgress::nodeId);
        const bool reached = record != records.end();
        addCell(node, reached ? &*record : nullptr);
        if (node.needResDrop != 0) addRewardMark(node, reached);
    }

    const auto runs = [](const HeroStoryProgress& record) { return record.storying > 0; };
    Widget& button = onClick(root, "Button_onoff", [this] { running_ ? askToGiveUp() : goOn(); });
    // Must come before the finished text, since both write the label of the same button. back() is
    // allowed here because the constructor calls this only with records.
    setRunning(runs(records.back()));
    // Having reached the last node is not enough: with 6 records for 6 nodes the story goes on
    // while one of them still runs.
    if (records.size() >= heroStoryList_.size() && std::ranges::none_of(records, runs)) {
        button.at<Text>("Text").setText(L("Txt_finish_story"));
        button.setAvailable(false);
    }
}

void _storyHeroInfo::addCell(const HeroStoryRow& node, const HeroStoryProgress* record) {
    const Ref<Widget> cell = loadLayoutWidget(RES.NodeStoryCell, "Panel_node");
    cell->at<Text>("Text_number").setText(L("Txt_StoryNode", node.nodeId));
    cell->at<Text>("Text_time").setText(record ? localTimeText(record->createTime, "%Y-%m-%d %H:%M:%S") : "");
    cell->at("Image_lock").setVisible(!record);
    showNodeText(*cell, record ? node.nodeInfo : "?????????");

    // Measured after showNodeText, which may have made the cell taller: a cell of 225 gets a
    // container of 235.
    const auto container = make<Panel>(Size{cell->width(), cell->height() + kCellGap});
    container->addChild(cell);
    root.at<ListView>("Panel_info/ListView_1").pushItem(container);
}

void _storyHeroInfo::addRewardMark(const HeroStoryRow& node, bool reached) {
    Node& mark = root.at("Image_loadingbar").addChild(GetNodeTree(RES.ProgressRewardLayer));
    // Node 3 of 6 stands at 0.5, halfway along the bar.
    mark.setNormalisedPosition({static_cast<double>(node.nodeId) / heroStoryList_.size(), 1});
    for (const char* part : {"Panel/Button", "Panel/Image_have"}) mark.at(part).setVisible(reached);
}

void _storyHeroInfo::setRunning(bool running) {
    // The button's handler reads this at each press, so it has to change together with the label.
    running_ = running;
    root.at<Text>("Button_onoff/Text").setText(L(running ? "Txt_giveup_story" : "Txt_goon_story"));
}

bool _storyHeroInfo::isHeldUp() const {
    if (!User->checkStoryHeroStoring(heroId_)) return false;
    // The notice is given here, so callers need only turn back.
    ShowSystemInfo(L("Err_Other_Hero_storying"));
    return true;
}

void _storyHeroInfo::showReminder() {
    // Found by name, so repeated presses do not pile up reminders.
    if (root.child(kReminderName)) return;
    Node& reminder = root.addChild(GetNodeTree(RES.StoryGameRemindLayer));
    reminder.setName(kReminderName);
    reminder.after(1, [&reminder] { reminder.removeFromParent(); });
}

void _storyHeroInfo::goOn() {
    User->checkStoryHeroStoring(heroId_) ? showReminder() : sendStart(L("Txt_goon_story"));
}

void _storyHeroInfo::sendStart(std::optional<std::string> notice) {
    // Leaves the page out, since the reply closes the book and does not need it; a reply that
    // comes after the player has changed is dropped.
    const auto onReply = [notice, user = User](const Reply& reply) {
        if (!bringsData(reply) || user != User) return;
        User->setStoryHeroData(fromValue<Records>(reply.data()));
        forgetOpenTaskPanel();
        if (notice) ShowSystemInfo(*notice);
        // The event is added before listeners are told to refresh, or they would miss it.
        User->addEvent(reply["storyEvent"]);
        SendEventDispatcher(EVENT_REFRESH_EVENTS);
        bookHost().removeAllChildren();
    };
    SendServerMsg({"Heros", "startStoryHeroTask", {{"heroId", heroId_}}}, onReply, Blocking());
}

void _storyHeroInfo::askToGiveUp() {
    if (isHeldUp()) return;
    ShowDialog({.parentLayer = &root, .content = L("Txt_Story_Stop"), .okStr = L("Txt_GiveUp"), .okFunc = [this] {
                    sendStop();
                }});
}

void _storyHeroInfo::sendStop() {
    // The page is held weakly, because only its button depends on it; the records and events must
    // change even if it has closed.
    const auto onReply = [user = User, page = weak(this)](const Reply& reply) {
        if (!bringsData(reply) || user != User) return;
        User->setStoryHeroData(fromValue<Records>(reply.data()));
        forgetOpenTaskPanel();
        if (page) page->setRunning(false);
        ShowSystemInfo(L("Txt_giveup_story"));
        // Takes the mark of the running story off the gallery's cell.
        SendEventDispatcher(EVENT_STOP_STORYHERO);
        const int playerEventId = reply["playerEventId"].integer();
        // Removed first, so that listeners to REMOVE_EVENT_NODE no longer find it in User.
        User->removeEvent(playerEventId);
        SendEventDispatcher(REMOVE_EVENT_NODE, playerEventId);
    };
    SendServerMsg({"Heros", "stopStoryHeroTask", {{"heroId", heroId_}}}, onReply, Blocking());
}

Ref<Node> createStoryHeroInfo(const HeroRow& hero, std::function<void()> onBack) {
    return make<_storyHeroInfo>(hero, std::move(onBack));
}

}  // namespace tess
