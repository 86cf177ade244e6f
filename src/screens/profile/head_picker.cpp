/*
 * Builds a window of hero heads in rows of square cells and sends the chosen one to the server.
 * The constructor turns the user's heroes and the Heros table into entries, and the entries into
 * cells. A tap on an owned head only marks it and stores its id. The sure button sends that id,
 * and the user's record and the views change only after the server has agreed.
 */
#include "screens/profile/head_picker.h"

#include "core/node_tree.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "engine/ui/list_view.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/figure_heads.h"
#include "panels/top_bar.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"
#include "widgets/layout_widget.h"
#include "widgets/notices.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

constexpr double kHeadScale = 0.8, kMaskScale = 0.95;

struct Entry {
    int heroId;
    bool owned;
};

// Owned heroes come first, then the rest of the table by rising id: with 3 and 1 hired in that
// order and a table of 1 to 4, the result is 3, 1, 2, 4. The walk ends at the first id without a
// row, so the ids must run on without gaps.
std::vector<Entry> entriesFor(_user& user) {
    std::vector<Entry> entries;
    for (const auto& hero : user.getHiredHeros()) {
        if (hero->isStoryHero() && hero->getCType() != _CTYPE_MONSTER) entries.push_back({hero->getHeroId(), true});
    }
    for (int heroId = 1; GetDB("Heros", "heroId", heroId).present(); ++heroId) {
        if (std::ranges::count(entries, heroId, &Entry::heroId) == 0) entries.push_back({heroId, false});
    }
    return entries;
}

void drawHead(const Entry& entry, Node& ground) {
    const Ref<Node> head = getHeadPic(*createCharacter({.heroId = entry.heroId}));
    if (!head) return;
    // Multiplies the scale the head came with, so one at 0.5 ends at 0.4.
    head->setScale(head->scaleX() * kHeadScale);
    if (!entry.owned) SetShaderRecursive(head.get(), "Gray");
    const auto mask = make<Sprite>("res/newRes/changeName/bg_head.png");
    mask->setScale(kMaskScale);
    auto& clip = ground.add<StencilClip>(mask);
    clip.setPosition(ground.size().centre());
    clip.addChild(head);
}

class HeadPicker : public Node {
public:
    HeadPicker(Ref<_user> user, std::function<void()> onChanged)
        : user_(std::move(user)), onChanged_(std::move(onChanged)) {
        setName("HeadPicker");
        addChild(GetNodeTree(RES.UserHeadsLayer));
        fillRows(entriesFor(*user_));
        onClickClose(*this, "Panel_Mask");
        onClickClose(*this, "Button_Cancel");
        onClick(*this, "Button_Sure", [this] { sendChoice(); });
    }

private:
    void fillRows(const std::vector<Entry>& entries) {
        auto& rows = at<ListView>("ListView_Head");
        auto& pattern = at<ListView>("ListView_Item");
        const double side = pattern.height();
        // At least two to a row, which keeps the divisor inRow - 1 in the margin above zero. A
        // pattern 500 wide and 110 high takes 4 cells, with margins of (500 - 440) / 3 = 20.
        const int inRow = std::max(2, floorToInt(pattern.width() / side));
        pattern.setItemMargin((pattern.width() - side * inRow) / (inRow - 1));

        ListView* row = nullptr;
        for (const Entry& entry : entries) {
            if (!row || row->itemCount() == inRow) row = &rows.pushCopy(pattern);
            row->pushItem(createCell(entry, side));
            row->layOutItems();
        }
        rows.layOutItems();
    }

    Ref<Widget> createCell(const Entry& entry, double side) {
        const auto cell = loadLayoutWidget(RES.UserHeadNode, "Panel_Head");
        cell->fixSize({side, side});
        cell->setTag(entry.heroId);
        drawHead(entry, cell->at("Image_bg"));
        cell->at("Image_Using").setVisible(user_->headImg == entry.heroId);
        // The entry is copied, since the vector it comes from lasts only as long as the
        // constructor's call to fillRows.
        onClick(*cell,
                [this, entry, &cell = *cell] { entry.owned ? choose(entry, cell) : ShowSystemInfo(L("Txt_get_not")); });
        return cell;
    }

    void choose(const Entry& entry, Node& cell) {
        if (check_) check_->setVisible(false);
        check_ = &cell.at("Image_Check");
        check_->setVisible(true);
        chosen_ = entry.heroId;
    }

    void sendChoice() {
        if (!chosen_) return;
        // The reply may come after the picker has closed, so the handler keeps its own copies and
        // only a weak link to the picker. A refusal changes nothing and leaves the picker open.
        const auto onReply = [heroId = *chosen_, user = user_, onChanged = onChanged_,
                              picker = weak(this)](const Reply& reply) {
            if (!reply.succeeded()) return;
            // Comes before the redraws, as the page that passed onChanged reads the head from the
            // user again.
            user->headImg = heroId;
            if (user == User && worldMap()) setHeadImg(*user, worldMap()->Node_User);
            if (onChanged) onChanged();
            if (picker) picker->removeFromParent();
        };
        SendServerMsg({"Player", "changeHead", {{"headImg", *chosen_}}}, onReply);
    }

    Ref<_user> user_;
    std::function<void()> onChanged_;
    std::optional<int> chosen_;
    Weak<Node> check_;
};

}  // namespace

void showHeadPicker(const Ref<_user>& user, Node& parent, std::function<void()> onChanged) {
    parent.add<HeadPicker>(user, std::move(onChanged));
}

}  // namespace tess
