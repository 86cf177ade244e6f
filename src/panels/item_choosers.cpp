/*
 * Builds three popups on one shared window, each of which differs in what it offers and in what it
 * hands back. The factories at the end make a chooser and then call showTab(), which empties the
 * selection, asks the subclass for candidates() and lays them out as cells. The selection lives in
 * the user object and not in the window: a tapped cell, the item's card and the choice button meet
 * only there. The choice button passes the selected item to accept(), and the window goes away
 * only if that returns true.
 */
#include "panels/item_choosers.h"

#include <charconv>
#include <set>

#include "core/node_tree.h"
#include "core/sound.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text_field.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "panels/item_cells.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr size_t kCellsInRow = 5;
constexpr double kCellGap = 5;
constexpr Colour kAffordable{120, 255, 110}, kTooDear{255, 120, 100}, kNameOutline{27, 34, 40};

using Items = std::vector<Ref<Item>>;
using OnCounted = std::function<void(const Ref<Item>&, int)>;

// The window that all three share: two tabs, a grid, and the chosen item's card.
class ItemChooser : public Node {
public:
    enum class Tab { Equipment, Items };

    // The buttons are bound to virtual methods, which run on a tap and so reach the subclass. No
    // tab is opened here, because candidates() has no body yet while the base is being
    // constructed.
    explicit ItemChooser(Ref<_user> user) : user_(std::move(user)), root_(addChild(GetNodeTree(RES.ItemListLayer))) {
        setName("ItemChooser");
        onClickClose(*this, "Button_close");
        onClick(root_, "Button_e", [this] { equipmentTapped(); });
        onClick(root_, "Button_i", [this] { itemsTapped(); });
        onClick(root_, "Button_choice", [this] {
            const Ref<Item> item = user_->getSelectItem();
            if (!item) return ShowSystemInfo(L("Txt_choice_goods"));
            // accept() runs the caller's callback, which may drop the last other reference to this
            // window. The pin keeps it alive until removeFromParent() has been called.
            const auto self = pin(this);
            if (accept(item)) removeFromParent();
        });
    }

    void showTab(Tab tab) {
        // The order matters. candidates() may read tab_, so that is set first; the old selection
        // is cleared before showChosen(), which then blanks the card. With no candidates the card
        // stays blank, and the choice button only shows its notice.
        tab_ = tab;
        user_->clearSelectItem();
        showChosen();
        showTabButton("Button_e", tab == Tab::Equipment);
        showTabButton("Button_i", tab == Tab::Items);
        fillGrid(candidates());
    }

protected:
    virtual Items candidates() const = 0;
    // Hands the item over; false keeps the chooser open.
    virtual bool accept(const Ref<Item>& item) = 0;
    // By default the equipment tab cannot be opened: a tap gives a notice and leaves tab and
    // selection as they are.
    virtual void equipmentTapped() { ShowSystemInfo(L("Txt_no_open")); }
    virtual void itemsTapped() { turnTo(Tab::Items); }
    virtual bool selectsFirst() const { return true; }
    virtual void dressCell(const Item&, Node& /*cell*/) const {}
    virtual void dressName(const Item& item, Text& name) const {
        name.setTextColour(qualityColour(item.getQuality()));
        name.setOutline(kNameOutline, 2);
    }

    // A tap on the tab that is already open does nothing, so the chosen item survives it.
    void turnTo(Tab tab) {
        if (tab != tab_) showTab(tab);
    }

    const Ref<_user> user_;
    // A child of this node, which owns it; the reference is good for as long as that child stays
    // attached.
    Node& root_;
    Tab tab_ = Tab::Items;

private:
    void showTabButton(std::string_view name, bool open) {
        root_.at<Button>(name).setPicture(fmt::format("newRes/heroBag/image_tab_{}.png", open ? "selected" : "normal"));
    }

    void fillGrid(const Items& items) {
        auto& grid = root_.at<ListView>("Image_frame/ListView");
        grid.removeAllItems();
        Node* row = nullptr;
        // Rows are made as they are needed, and each is as wide as five cells even if it holds
        // fewer. With cells 100 wide a row measures 5 * 105 - 5 = 520, and item 7 goes into the
        // second row at x = 7 % 5 * 105 = 210.
        for (size_t i = 0; i < items.size(); ++i) {
            const Ref<Widget> cell = createCell(items[i]);
            if (i % kCellsInRow == 0) {
                row = &grid.pushItem(make<Node>());
                row->setSize({kCellsInRow * (cell->width() + kCellGap) - kCellGap, cell->height()});
            }
            row->addChild(cell).setPosition(i % kCellsInRow * (cell->width() + kCellGap), 0);
            // Only the first item gets past this line, and only where the chooser preselects. The
            // card is then drawn at once, as no tap will do it.
            if (i > 0 || !selectsFirst()) continue;
            user_->setSelectItem(items[i], cell.get());
            showChosen();
        }
        // Rows get their size after they have been pushed, so the list is laid out last.
        grid.layOutItems();
    }

    Ref<Widget> createCell(const Ref<Item>& item) {
        const auto cell = createItemCell();
        // The handler is not told which item was tapped; showChosen() reads the selection from the
        // user when it runs.
        const auto onTap = [this] {
            PlayEffect("button");
            showChosen();
        };
        dressCell(*item, setUI(item, *cell, {.onTap = onTap, .selectable = true}));
        return cell;
    }

    // Redraws the card from the current selection. The old icon and texts go first, so that
    // without a selection the early return leaves an empty card.
    void showChosen() {
        const Ref<Item> item = user_->getSelectItem();
        Node& icon = root_.at("Image_icon");
        auto& name = root_.at<Text>("Text_name");
        icon.removeAllChildren();
        name.setText(item ? item->getName() : "");
        root_.at<Text>("Text_des").setText(item ? item->getDes() : "");
        if (!item) return;
        setUI(item, icon.addChild(createItemCell(icon.width())), {.selectable = true});
        dressName(*item, name);
    }
};

// The one chooser of the three in which both tabs lead to a list of their own.
class MeltingChooser final : public ItemChooser {
public:
    MeltingChooser(Ref<_user> user, std::function<void(const Ref<Item>&)> onChosen)
        : ItemChooser(std::move(user)), onChosen_(std::move(onChosen)) {}

private:
    Items candidates() const override {
        Items items;
        if (tab_ == Tab::Equipment) {
            items.assign(user_->getEquipments().begin(), user_->getEquipments().end());
        } else {
            // Ids up to and including kCoinId are passed over, so coins cannot be offered for
            // melting.
            for (const auto& stack : user_->getResources())
                if (stack->getId() > kCoinId) items.push_back(stack);
        }
        // One filter serves both tabs. A locked piece worth 40 is dropped, and so is an unlocked
        // one worth 0.
        std::erase_if(items, [](const Ref<Item>& item) {
            return item->getLock() || item->hasEquiped() || item->getSmeltingValue() <= 0;
        });
        return items;
    }

    bool accept(const Ref<Item>& item) override {
        onChosen_(item);
        return true;
    }

    void equipmentTapped() override { turnTo(Tab::Equipment); }

    std::function<void(const Ref<Item>&)> onChosen_;
};

class PaymentChooser final : public ItemChooser {
public:
    PaymentChooser(Ref<_user> user, OnCounted onChosen, double value)
        : ItemChooser(std::move(user)), onChosen_(std::move(onChosen)), value_(value) {}

private:
    // Rounds up, so that the payment never falls short: a value of 100 at a rarity of 30 is 3.33
    // and takes 4. It divides by the rarity and relies on candidates() having turned away stacks
    // whose rarity is 0 or less.
    int neededOf(const Item& item) const {
        return ceilToInt(decimal(value_ / createResource(item.getId())->getRarity()));
    }

    Items candidates() const override {
        Items items;
        std::set<int> listed;
        for (const auto& stack : user_->getResources()) {
            const bool offered = stack->getExchange() > 0 && stack->getRarity() > 0 && !stack->getLock();
            // One cell per id, however many stacks there are. A stack that is not offered does not
            // reach insert(), so a locked stack leaves room for a later unlocked one of the same
            // id.
            if (offered && listed.insert(stack->getId()).second) items.push_back(stack);
        }
        return items;
    }

    void dressCell(const Item& item, Node& cell) const override {
        // The held number is counted by id and not taken from the stack in the cell. Holding 3
        // where 4 are needed reads "3/4" in the colour for too dear; "4/4" is affordable. The
        // colour only informs, and the item can be chosen either way.
        const int held = user_->getResourceNum(item.getId()), needed = neededOf(item);
        showCellBadge(cell, fmt::format("{}/{}", held, needed));
        cell.at<Text>("Text_Num").setTextColour(needed <= held ? kAffordable : kTooDear);
    }

    bool accept(const Ref<Item>& item) override {
        onChosen_(item, neededOf(*item));
        return true;
    }

    OnCounted onChosen_;
    double value_;
};

// Nothing for anything but digits, or for more than an int holds.
std::optional<int> parseCount(std::string_view text) {
    int count = 0;
    // The digit check does what from_chars() would not: that would accept "-5", and would read
    // "12a" as 12. Empty text passes the check, but from_chars() then reports an error, so it
    // gives nothing as well. "007" gives 7.
    const bool onlyDigits = text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!onlyDigits || std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc{}) return {};
    return count;
}

// Offers items from the game's table and not the player's stacks, so the list does not depend on
// what is held.
class WishChooser final : public ItemChooser {
public:
    WishChooser(Ref<_user> user, OnCounted onChosen) : ItemChooser(std::move(user)), onChosen_(std::move(onChosen)) {
        root_.at("Image_edxi").setVisible(true);
        root_.at("Text_mes").setVisible(false);
    }

private:
    Items candidates() const override {
        Items items;
        for (const auto& row : allRows<ResourceRow>())
            if (row->exchange > 0) items.push_back(createResource(row->id));
        return items;
    }

    bool accept(const Ref<Item>& item) override {
        // What counts is whether a number was read, not its size: "0" goes to the callback.
        // Unreadable text brings a notice and keeps the window open with the item still selected.
        const auto count = parseCount(root_.at<TextField>("TextField_2").text());
        count ? onChosen_(item, *count) : ShowSystemInfo(L("Txt_input_number"));
        return count.has_value();
    }

    // Unlike turnTo(), showTab() runs even if the tab is open already, so a tap here refills the
    // grid and clears the selection.
    void itemsTapped() override { showTab(Tab::Items); }
    // Nothing is chosen until the player taps a cell; before that the choice button only asks for
    // an item.
    bool selectsFirst() const override { return false; }
    void dressName(const Item&, Text&) const override {}

    OnCounted onChosen_;
};

// Opens the first tab once the chooser is fully constructed, when the virtual calls in showTab()
// reach the subclass. The caller still has to attach the node.
Ref<Node> opened(const Ref<ItemChooser>& chooser) {
    chooser->showTab(ItemChooser::Tab::Items);
    return chooser;
}

}  // namespace

Ref<Node> createChoiceGoods(const Ref<_user>& user, std::function<void(const Ref<Item>&)> onChosen) {
    return opened(make<MeltingChooser>(user, std::move(onChosen)));
}

Ref<Node> createChoiceGoods(const Ref<_user>& user, OnCounted onChosen, double value) {
    return opened(make<PaymentChooser>(user, std::move(onChosen), value));
}

Ref<Node> createChatChoiceGoods(const Ref<_user>& user, OnCounted onChosen) {
    return opened(make<WishChooser>(user, std::move(onChosen)));
}

}  // namespace tess
