/*
 * Holds what the task panels have in common and applies the reply that finishes a node. A panel
 * registers itself as the standing one when built and drops that mark when closed. finish updates
 * the player first, then looks up the standing panel, which need not be the sender.
 */
#include "screens/storybook/task_panel.h"

#include "core/events.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "engine/ui/list_view.h"
#include "model/player/user.h"
#include "model/story/story_hero_node.h"
#include "net/request.h"
#include "panels/new_hero_popup.h"
#include "panels/reward_chest.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// A reply may find another panel of its node standing than the one that it was sent from.
Weak<TaskPanel> standingPanel;

}  // namespace

TaskPanel::TaskPanel(std::string_view layout, std::string_view closeArea, HeroStoryRow node)
    : BookPage(layout), config(std::move(node)) {
    standingPanel = this;
    onClick(root, closeArea, [this] { close(); });
}

Request TaskPanel::request(std::string_view act) const {
    return {"Heros", act, {{"heroId", config.heroId}, {"nodeId", config.nodeId}}};
}

// Static, so that it works without the panel that sent the request. A standing panel of another
// story is left open.
void TaskPanel::finish(const HeroStoryRow& node, const Value& data) {
    takeNodeOutcome(node.heroId, node.nodeId, node.storyId, data);
    ShowSystemInfo(L("Txt_commit_success"));
    forgetOpenTaskPanel();
    if (const auto panel = standingPanel.lock(); panel && panel->config.storyId == node.storyId) panel->close();
}

// Taking one margin extra at the start makes up for the last item having no gap after it. A list
// 500 wide with margin 10 and three items of 100 leaves 510 - 330 = 180, so 90 goes on the left.
// Items that don't fit get the least margin.
void TaskPanel::centreItems(ListView& list) {
    constexpr double kLeastMargin = 16;
    double spare = list.width() + list.itemMargin();
    for (const auto& item : list.items()) spare -= item->width() + list.itemMargin();
    list.setPadding({.left = std::max(kLeastMargin, spare / 2), .right = kLeastMargin});
}

void TaskPanel::close() {
    standingPanel.reset();
    removeFromParent();
    StoryHeroNodePanelShow = 0;
    // Its node is the panel's to finish, so the story's end must not do that too.
    NowStoryHeroNode.reset();
    // Sent last, so that listeners find the panel's state already cleared.
    SendEventDispatcher(EVENT_STORY_END);
}

// Any type but these two falls through to the condition panel.
void createTaskPanel(Node& parent, const HeroStoryRow& node) {
    if (node.nodeType == NodeType::HandIn) return createStoryNormalCollection(parent, node);
    if (node.nodeType == NodeType::Donation) return createStoryCollection(parent, node);
    createTaskHeroStoryLayer(parent, node);
}

void forgetOpenTaskPanel() {
    store().setInt(kTaskPanelLeftOpenKey, 0);
    store().flush();
}

void takeNodeOutcome(int heroId, int nodeId, int storyId, const Value& data) {
    User->removeStoryHeroEvent();
    User->addFinishedStorys(storyId);
    if (data.has("storyHerosData")) {
        User->setStoryHeroData(fromValue<std::vector<HeroStoryProgress>>(data["storyHerosData"]));
    }
    if (data.has("storyEvent")) {
        User->addEvent(data["storyEvent"]);
        SendEventDispatcher(EVENT_REFRESH_EVENTS);
    }
    // Holds its own copy of the drop, because the new hero's popup receives it as a callback.
    // Without a drop it does nothing.
    auto showReward = User->guard([drop = data["dropInfo"]] {
        if (drop.present()) ShowRewards(fromValue<Drop>(drop));
    });
    if (data.has("newHero")) {
        // This also has the town take the hero in.
        ShowNewGainHero(fromValue<HeroRecord>(data["newHero"]), showReward);
    } else {
        showReward();
    }
    // Hero 3 and node 12 are announced as "3-12".
    SendEventDispatcher(EVENT_STORY_HERO_NEW, fmt::format("{}-{}", heroId, nodeId));
}

}  // namespace tess
