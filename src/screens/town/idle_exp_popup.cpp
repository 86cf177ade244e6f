/*
 * Shows a popup in which hired heroes trade time spent on an idle activity, together with shared
 * essence, for experience. The constructor writes the option's costs and builds a row per hero,
 * and refresh then fills in what can change. A confirmed trade goes to the server, and its reply
 * updates the hero and the player's essence first, then the rows if the popup is still open. The
 * essence is shared between the rows, so each trade refreshes them all.
 */
#include "screens/town/idle_exp_popup.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "data/time_text.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/figure_heads.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/town_rows.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/confirm_box.h"
#include "widgets/floating_label.h"
#include "widgets/layout_widget.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr int kOutingHobby = 2;

// A hero without this hobby counts as 0.
double fondnessForOutings(const _character& hero) {
    const auto& hobbies = hero.getExclusiveHobbies();
    const auto hobby = std::ranges::find(hobbies, kOutingHobby, &Hobby::id);
    return hobby == hobbies.end() ? 0 : hobby->num;
}

void applyExchange(_user& user, _character& hero, const OnHookRow& option, const Value& record) {
    // A random hero's attributes grow on the server.
    const auto grown = fromValue<HeroRecord>(record);
    hero.initAttributesData(grown.strProp, grown.agiProp, grown.intProp);
    hero.resetHeroInfo(record);
    // The essence is deducted here by the option's price, not read from the reply, so the option
    // must be the one that was sent.
    user.setExpEssence(user.getExpEssence() - option.essence());
}

class HeroexpGetLayer : public Node {
public:
    HeroexpGetLayer(const OnHookRow& option, int addExp, std::function<void()> onExchanged)
        : root_(addChild(GetNodeTree(RES.LayerRewardExp))),
          hookData_(option),
          addExp_(addExp),
          onExchanged_(std::move(onExchanged)) {
        onClickClose(*this, "Button_close");
        root_.at<Text>("Text_costtime_v").setText(numberText(option.minutes()));
        SetWidgetsOneLine(root_.at("Text_costtime_v"), {root_.at("Text_costtime_unit")});
        root_.at<Text>("Text_costessence_v").setText(numberText(option.essence()));
        root_.at<Text>("Text_costbp_v").setText(numberText(option.onHookCost));
        // The rows must exist before refresh, which fills in their levels, times and buttons.
        for (const auto& hero : User->getHiredHeros()) addRow(hero);
        refresh();
    }

private:
    // The list owns the node, so the pointer is good only while the popup lives; the hero is kept
    // alive by the reference.
    struct Row {
        Node* node;
        Ref<_character> hero;
    };

    void addRow(const Ref<_character>& hero) {
        auto& list = root_.at<ListView>("ListView_1");
        // Inserting at the front reverses the order: heroes A, B, C are listed as C, B, A, while
        // rows_ keeps A, B, C.
        Widget& node = list.insertItem(0, loadLayoutWidget(RES.NodeHeroexpGet, "Panel_node"));
        node.setSize({list.width(), node.height()});
        setHeroHeadNode(*hero, node.at("Node_HeroHead"), 0.88 * node.height());
        node.at<Text>("Text_name").setText(hero->getName());
        node.at<Text>("Text_get_exp_v").setText(std::to_string(addExp_));
        node.at<Text>("Text_get_exclusive_v").setText(numberText(fondnessForOutings(*hero)));
        // A copy, not a reference: rows_ may move its elements as it grows, and the button's
        // callback needs a row that stays valid.
        const Row row = rows_.emplace_back(Row{&node, hero});
        onClick(node, "Button_re", [this, row] {
            askToConfirm(Panel_System->at("Panel_Pop"),
                         {.content = L("Txt_getexp_mess", row.hero->getName(), addExp_),
                          .onSure = guard([this, row] { sendHeroHangUpCostByType(row); }),
                          .rememberKey = "get_hero_exp"});
        });
    }

    // The essence is shared, so one hero's exchange can rule out the others'.
    void refresh() {
        root_.at<Text>("Text_exp_essence_v").setText(numberText(User->getExpEssence()));
        for (const auto& [node, hero] : rows_) {
            node->at<Text>("Text_lv_v").setText(std::to_string(hero->getLevel()));
            node->at<Text>("Text_bp_v").setText(numberText(hero->getEnergy()));
            node->at<Text>("Text_time_v").setText(GetHeroLeftTimeStr(hero->getTaskTotalTime(hookData_.activity())));
            node->at<LoadingBar>("LoadingBar_1").setPercent(hero->getLeftExp() / hero->getLevelExp() * 100);
            // Either the button or the reason for its absence is shown, and a reason that no
            // longer holds is blanked.
            const auto hindrance = checkGetExpBtnIsTouch(*hero);
            node->at("Button_re").setVisible(!hindrance);
            node->at<Text>("Text_mess").setText(hindrance.value_or(""));
        }
    }

    // Why the hero cannot make the exchange, if so.
    std::optional<std::string> checkGetExpBtnIsTouch(const _character& hero) const {
        // The first hindrance found is the one shown: essence, then time, then energy. Having
        // exactly the required amount is enough, so 300 essence meets a price of 300.
        if (User->getExpEssence() < hookData_.essence()) return L("Err_Not_Enough_expEssence");
        if (hero.getTaskTotalTime(hookData_.activity()) < hookData_.seconds()) return L("Txt_time_not");
        if (hero.getEnergy() < hookData_.onHookCost) return L("not enough energy");
        return std::nullopt;
    }

    void sendHeroHangUpCostByType(const Row& row) {
        // The trade is applied to the user who sent it even if the popup has been closed. The
        // row's node is touched only after the popup proves to be alive, because it goes with the
        // popup, and only if the same user is still current.
        const auto onReply = [row, option = hookData_, user = User, popup = weak(this)](const Reply& reply) {
            // A success without data is ignored, as there would be no record to apply.
            if (!reply.succeeded() || reply.data().absent()) return;
            applyExchange(*user, *row.hero, option, reply.data());
            if (popup && user == User) popup->showExchanged(*row.node);
        };
        SendServerMsg({"Heros",
                       "heroHangUpCostByType",
                       {{"playerHeroId", row.hero->getPlayerHeroId()},
                        {"onHookType", hookData_.onHookType},
                        {"onHookTypeId", hookData_.onHookTypeId}}},
                      onReply, Blocking());
    }

    void showExchanged(Node& row) {
        // The rows are brought up to date before the caller's callback runs.
        refresh();
        onExchanged_();
        // The label belongs to the root, so the point at the middle of the row is converted
        // through world coordinates.
        floatLabel(root_, root_.toLocal(row.toWorld({row.width() / 2, 50})),
                   L("Text_Exp") + " +" + std::to_string(addExp_), kGainColour, 200);
        ShowSystemInfo(L("Txt_take_success"));
    }

    Node& root_;
    // A copy, so the popup and its pending replies don't depend on the caller's row.
    const OnHookRow hookData_;
    const int addExp_;
    const std::function<void()> onExchanged_;
    std::vector<Row> rows_;
};

}  // namespace

Ref<Node> createHeroexpGetLayer(const OnHookRow& option, int addExp, std::function<void()> onExchanged) {
    return make<HeroexpGetLayer>(option, addExp, std::move(onExchanged));
}

}  // namespace tess
