// The task of handing in a list of items at once.
#include "data/constants/layouts.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/item_cells.h"
#include "screens/storybook/task_panel.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// The list is checked when the panel opens, and that result decides whether the button sends the
// request or says that something is short. The items leave the player's stock only once the server
// has agreed.
class _storyNormalCollectionLayer : public TaskPanel {
public:
    explicit _storyNormalCollectionLayer(const HeroStoryRow& node)
        : TaskPanel(RES.LayerStoryNormalCollection, "Panel_Mask", node) {
        root.at<Text>("Image_1/Text_Title").setText(config.nodeNeedResTitle);
        root.at<Text>("Text_Description").setText(config.nodeNeedResText);
        refreshList();
        onClick(root, "Button", [this] { commitState_ ? handIn() : ShowSystemInfo(L("Txt_Not_Enough")); });
    }

private:
    void refreshList() {
        ListView& list = root.at<ListView>("ListView");
        list.removeAllItems();
        // Starts true and can only fall: one item short settles it, and an empty list counts as
        // enough.
        commitState_ = true;
        for (const auto [rid, num] : config.itemsToHandIn()) {
            const int owned = User->getResourceNum(rid);
            Widget& cell = setUI(createResource(rid), list.pushItem(createItemCell()), {.count = owned});
            // Holding 3 where 5 are asked reads 3/5 in red and clears commitState_.
            showCellBadge(cell, fmt::format("{}/{}", owned, num));
            cell.at<Text>("Text_Num").setTextColour(conditionColour(num <= owned));
            commitState_ = commitState_ && num <= owned;
        }
        centreItems(list);
    }

    void handIn() {
        // The row is copied, so the items and the finished node are settled even when the panel
        // has closed; a reply that comes after the player has changed is dropped.
        const auto onReply = [node = config, user = User](const Reply& reply) {
            if (!bringsData(reply) || user != User) return;
            for (const auto [rid, num] : node.itemsToHandIn()) User->decreaseResource(rid, num);
            finish(node, reply.data());
        };
        SendServerMsg(request("finshStoryHeroNode"), onReply, Blocking());
    }

    // Whether the player holds every item in the number asked.
    bool commitState_ = true;
};

}  // namespace

void createStoryNormalCollection(Node& parent, const HeroStoryRow& node) {
    parent.add<_storyNormalCollectionLayer>(node);
}

}  // namespace tess
