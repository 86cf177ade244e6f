/*
 * Lists the usable items and feeds the chosen one to the hero. A tap describes an item and selects
 * it in the player's data, where the use button looks it up. Energy and stock change after the
 * server's consent, and the list is then rebuilt.
 */
#include "screens/buildings/use_item_layer.h"

#include "core/node_tree.h"
#include "data/constants/layouts.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/request.h"
#include "panels/item_cells.h"
#include "rules/energy_items.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

class UseItemLayer : public Node {
public:
    explicit UseItemLayer(_character& hero) : resObj_(pin(hero)) {
        setName("UseItemLayer");
        addChild(GetNodeTree(RES.LayerUseItem));
        onClickClose(*this, "Button_cancel");
        onClick(*this, "Button_use", [this] { use(); });
        showItemListView();
    }

private:
    // Also runs after each successful use, so counts are current and the selection starts empty:
    // another item must be tapped before the next use.
    void showItemListView() {
        auto& list = at<ListView>("ListView_1");
        list.removeAllItems();
        User->clearSelectItem();
        for (const auto& food : User->getCanUseItemsByType()) {
            const auto describe = [this, food] {
                at<Text>("Text_name").setText(food->getName());
                at<Text>("Text_xiaoguo").setText(L("Text_Energy") + " +" + numberText(food->getStrengthValue()));
            };
            setUI(food, list.pushItem(createItemCell()), {.onTap = describe, .selectable = true});
        }
    }

    void use() {
        // The cast gives null both for no selection and for a selected item that is not a
        // resource, so one test covers both.
        const auto food = std::dynamic_pointer_cast<_resource>(User->getSelectItem());
        if (!food) return ShowSystemInfo(L("Txt_Nothing_Selected"));
        // Checked before sending, so an item that the hero has no room for is not spent.
        if (!hasRoomForEnergy(resObj_->getEnergy(), food->getStrengthValue()))
            return ShowSystemInfo(L("Txt_useitem_energy_err"));
        sendServerUseItemByType(food);
    }

    void sendServerUseItemByType(const Ref<_resource>& food) {
        // The food and the hero are held by the handler, so the effect is applied even if the
        // popup has closed; just the redraw needs the popup.
        const auto onReply = [food, hero = resObj_, user = User, popup = weak(this)](const Reply& reply) {
            if (!reply.succeeded() || !reply.data().present()) return;
            user->decreaseResource(food->getId(), 1);
            hero->addEnergy(food->getStrengthValue());
            ShowSystemInfo(L("Txt_hero_up_energy", hero->getName(), food->getStrengthValue()));
            if (popup) popup->showItemListView();
        };
        SendServerMsg(
            {"Heros", "useItemByType", {{"playerHeroId", resObj_->getPlayerHeroId()}, {"rid", food->getId()}}}, onReply,
            Blocking());
    }

    // Owned for as long as the popup lives, as the constructor receives a mere reference.
    const Ref<_character> resObj_;
};

}  // namespace

Ref<Node> createUseItemLayer(_character& hero) {
    return make<UseItemLayer>(hero);
}

}  // namespace tess
