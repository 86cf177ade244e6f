// The task of donating items one by one until a bar reaches its mark.
#include "core/run_state.h"
#include "data/constants/layouts.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/item_cells.h"
#include "rules/lookups/story_book.h"
#include "screens/storybook/task_panel.h"
#include "widgets/buttons.h"
#include "widgets/floating_label.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kPartingWordsSeconds = 3.5;

// The bar starts where it stood when this node began, and each accepted donation moves it by the
// item's worth. Stock and bar are changed here from the reply, without asking the server for them
// again.
class _storyCollectionLayer : public TaskPanel {
public:
    explicit _storyCollectionLayer(const HeroStoryRow& node)
        : TaskPanel(RES.LayerStoryCollection, "Panel_Mask", node),
          info_(root.at("Panel_info")),
          lastNodePercent_(GetLastNodePercent(node.heroId, node.nodeId)) {
        onClick(root, "Panel_into", [this] {
            root.at("Panel_into").setVisible(false);
            info_.setVisible(true);
        });
        // Kept unavailable until show() has the server's progress, since donate() compares
        // percent_ with the goal and percent_ is still 0.
        onClick(info_, "Button", [this] { donate(); }).setAvailable(false);
        show();
    }

private:
    void show() {
        SendServerMsg(request("getDdvancedStoryItemProgress"), guard([this](const Reply& reply) {
                          if (!bringsData(reply)) return;
                          // The server counts progress from the start of this node: 30 from before
                          // and 12.5 now put the bar at 42.5.
                          setPercent(lastNodePercent_ + reply.data()["progress"].number());
                          info_.at<Widget>("Button").setAvailable(true);
                      }));
        root.at<Text>("Panel_into/Text_Title").setText(config.nodeNeedResTitle);
        info_.at<Text>("Text_Title").setText(config.nodeNeedResTitle);
        info_.at<Text>("Text_Description").setText(config.nodeNeedResText);
        info_.at("LoadingBar/Image_Goal").setNormalisedPosition({config.progressPercent, 1});
        // Drops a choice made elsewhere, which donate() would otherwise take as the item to give.
        User->clearSelectItem();
        refreshList();
    }

    void refreshList() {
        ListView& list = info_.at<ListView>("ListView");
        list.removeAllItems();
        for (const int rid : config.itemsToDonate()) {
            // The tap itself does nothing, as the cell is there to be chosen; donate() reads the
            // choice from User.
            setUI(createResource(rid), list.pushItem(createItemCell()), {.onTap = [] {}, .selectable = true});
            showStock(rid);
        }
        centreItems(list);
    }

    void showStock(int rid) {
        if (Node* cell = info_.at<ListView>("ListView").childByTag(rid)) {
            showCellBadge(*cell, std::to_string(User->getResourceNum(rid)));
        }
    }

    void setPercent(double percent) {
        percent_ = decimal(percent);
        info_.at<LoadingBar>("LoadingBar").setPercent(percent_);
        info_.at<Text>("Text_Progress_Num").setText(numberText(percent_) + "%");
    }

    void donate() {
        // One donation at a time: the bar and the stock must be settled before the next is judged.
        if (!isServerBack_) return;
        if (!User->getSelectItem()) return ShowSystemInfo(L("Txt_choice_goods"));
        if (percent_ >= config.donationGoal()) return ShowSystemInfo(L("Txt_commit_success"));

        isServerBack_ = false;
        // Taken now, because the choice may change before the reply comes.
        const int rid = User->getSelectItem()->getId();
        // The panel is held weakly and everything else by copy, so the stock and the finished node
        // are dealt with even if the panel has closed.
        const auto onReply = [rid, node = config, user = User, sender = weak(this)](const Reply& reply) {
            const auto panel = sender && sender->onStage() ? sender.lock() : nullptr;
            // Set before the success test, so a failed donation can be tried again.
            if (panel) panel->isServerBack_ = true;
            if (!reply.succeeded() || user != User) return;
            // Stock goes down before showDonation, whose badge reads the new number.
            User->decreaseResource(rid, 1);
            // Data in the reply is the sign that this donation completed the node.
            const bool finished = reply.data().present();
            // Comes before finish, as leaveBehind has to take the words out of a panel that is
            // still there.
            if (panel) panel->showDonation(rid, finished);
            if (finished) finish(node, reply.data());
        };
        SendServerMsg(request("commitDdvancedStoryItem").set("rid", rid), onReply);
    }

    void showDonation(int rid, bool finished) {
        const double worth = createResource(rid)->getNeedResValue();
        setPercent(percent_ + worth);
        showGain(worth);
        showStock(rid);
        Node& words = showWords(finished ? config.nodeNeedResTalk2 : config.nodeNeedResTalk1);
        if (finished) leaveBehind(words);
    }

    void showGain(double worth) {
        Node& percentage = info_.at("Text_Progress_Num");
        floatLabel(percentage, {percentage.width() / 2, percentage.height() / 2}, "+" + numberText(worth), kGainColour,
                   150, 0.5);
    }

    Node& showWords(const std::string& text) {
        Node& words = info_.at("Panel_Words");
        words.setVisible(true);
        words.at<Text>("Text_Words").setText(text);
        return words;
    }

    // The last words stay a while after the panel has gone.
    static void leaveBehind(Node& words) {
        // Measured before the move, since a position counts from its parent and the parent is
        // about to change.
        const Vec2 place = words.parent()->toWorld(words.position());
        Panel_System->at("Panel_Pop").addChild(pin(words)).setPosition(place);
        // The words are gone after 3.5 + 0.4 = 3.9 seconds.
        words.run({act::delay(kPartingWordsSeconds), act::fadeOut(0.4), act::removeSelf()});
    }

    Node& info_;
    // Where the bar stood when this node began, and where it stands.
    const double lastNodePercent_;
    double percent_ = 0;
    // False while a donation awaits its reply.
    bool isServerBack_ = true;
};

}  // namespace

void createStoryCollection(Node& parent, const HeroStoryRow& node) {
    parent.add<_storyCollectionLayer>(node);
}

}  // namespace tess
