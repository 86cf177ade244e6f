/*
 * Narrows the recipes through three lists, from category to sub-category to recipe. Each list
 * selects its first entry as it is filled, so a single call to show runs down to a chosen product.
 * That product is kept in targetData_, from which costLayout draws the ingredients and craft takes
 * what to make. Crafting plays its animation first and asks the server afterwards; stock and
 * temperature change only on a successful reply. The house's isSendingServer flag is raised before
 * the animation and lowered by the reply, so one crafting runs at a time.
 */
#include "screens/buildings/recipe_panel.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "model/figure/animation.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "net/chat_client.h"
#include "net/request.h"
#include "panels/item_cells.h"
#include "screens/buildings/alchimie_layer.h"
#include "widgets/buttons.h"
#include "widgets/confirm_box.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// costLayout looks up nodes numbered 1 to kCostPlaces, so the layout must have a full set for each
// of them. An ingredient beyond the last place would be checked by craft but not shown.
constexpr int kCostPlaces = 6, kBrewAnimation = 61, kBrewZ = 10;
// The circle keeps its size on every width, and so do the cells on it.
constexpr double kCostCellSide = 108, kGatherSeconds = 0.3, kBrewSeconds = 0.4;
constexpr Colour kEnoughColour{0, 128, 0}, kShortColour{255, 0, 0};

// --- The browser's lists ---

struct Entry {
    std::string label;
    // Runs on a tap and also when the entry is selected as the first of its list, locked or not.
    std::function<void()> onSelect;
    // What a tap on a locked entry says.
    std::optional<std::string> lockedBecause = {};
};

// Fills a list with copies of a pattern, which `mark` dresses as chosen or not, and selects the first.
void listEntries(ListView& list, const Node& pattern, const std::vector<Entry>& entries, void (*mark)(Button&, bool)) {
    list.removeAllItems();
    const auto select = [&list, mark](const Node* chosen, const Entry& entry) {
        // The cast holds because the list was emptied first and then receives only copies of a
        // Button.
        for (const auto& item : list.items()) mark(static_cast<Button&>(*item), item.get() == chosen);
        entry.onSelect();
    };
    for (const Entry& entry : entries) {
        // The cast to a reference throws std::bad_cast if the layout's pattern is not a Button.
        auto& button = list.pushCopy(dynamic_cast<const Button&>(pattern));
        button.setTitle(entry.label);
        if (entry.lockedBecause) button.at("Image_Lock").setVisible(true);
        // The handler keeps its own copy of the entry, since the callers' vectors are gone by the
        // time of a tap. A locked entry gives its reason and is then selected all the same, so its
        // product can be looked at.
        onClick(button, [&button, entry, select] {
            if (entry.lockedBecause) ShowSystemInfo(*entry.lockedBecause);
            select(&button, entry);
        });
    }
    // Waits until all the buttons exist, so that each gets its mark. An empty list selects
    // nothing, and whatever was shown for the former choice stays.
    if (!entries.empty()) select(list.item(0), entries.front());
}

void markCategory(Button& tab, bool chosen) {
    tab.setPicture(chosen ? "newRes/alchimie/lianjin/jl_btn1_on.png" : "newRes/alchimie/lianjin/jl_btn1_off.png");
}

void markSubCategory(Button& button, bool chosen) {
    button.at("Image_Marker").setVisible(chosen);
}

void markRecipe(Button& button, bool chosen) {
    button.setPicture(chosen ? "newRes/alchimie/lianjin/jl_btn3_on.png" : "newRes/alchimie/lianjin/jl_btn3_off.png");
    button.titleText().setTextColour(chosen ? kBlack : kWhite.withAlpha(170));
}

// --- Products ---

Ref<Item> sampleOf(const Product& product) {
    // The item made here is never given to the player; it supplies the name, picture and
    // description for display.
    if (product.kind == RecipeKind::Equipment) return createEquipment(product.id);
    return createResource(product.id, 1);
}

std::string attributeRanges(const Product& product) {
    std::string lines;
    // Goes by the names in baseAttr_min, so each of them needs its counterpart in baseAttr_max. A
    // least value of 10 and a greatest of 15 read as "10~15" after the attribute's label.
    for (const auto& [name, least] : product.baseAttr_min)
        lines +=
            L("Text_Attr_" + name) + "   " + numberText(least) + "~" + numberText(product.baseAttr_max[name]) + "\n";
    return lines;
}

Widget& addCell(Node& parent, double side, Vec2 centre) {
    Widget& cell = parent.addChild(createItemCell(side));
    cell.setAnchor({0.5, 0.5});
    cell.setPosition(centre);
    return cell;
}

// Call it only for a crafting the server has confirmed. Equipment is built from the record in the
// reply, while any other product is simply counted up by one. A reply without a temperature leaves
// the present one.
void applyCrafting(_user& user, const Product& product, const Value& data) {
    for (const auto [rid, n] : product.cost) user.decreaseResource(rid, n);
    if (product.kind == RecipeKind::Equipment) {
        user.addEquipment(fromValue<EquipmentRecord>(data["playerEquipment"]));
    } else {
        user.addResource(product.id, 1);
    }
    user.setTemperature(data["temperature"].number(user.getTemperature()));
}

}  // namespace

RecipePanel::RecipePanel(AlchimieLayer& house, Node& panel)
    : root(panel), house_(house), info_(panel.at("Panel_info")) {
    Widget& card = root.at<Widget>("wenduji_Panel");
    onClick(root, "wenduBar_bg", [&card] { card.setVisible(true); });
    card.onTap([&card] { card.setVisible(false); });
    onClick(root, "Button_up", [this] { askForHeat(); });
    onClick(info_, "Btn_Creat", [this] { craft(); });
    AlchimieLayer::turnDecorations(root, "_0", make<double>(1));
}

void RecipePanel::show(RecipeKind kind) {
    // Set before the lists are filled, since showTopView and showRightViewTwo both read it.
    alchimieType_ = kind;
    root.setVisible(true);
    showTopView();
}

// --- Browsing ---

void RecipePanel::showTopView() {
    std::vector<Entry> entries;
    for (const auto& entry : recipeBook(alchimieType_)) {
        const RecipeCategory& category = entry.second;
        // The label comes from the first recipe of the first sub-category, so neither the category
        // nor that sub-category may be empty.
        entries.push_back({category.begin()->second.front().name1, [this, category] { showRightViewOne(category); }});
    }
    listEntries(root.at<ListView>("ListView_top"), root.at("Patterns/Button_Category"), entries, markCategory);
}

void RecipePanel::showRightViewOne(const RecipeCategory& category) {
    std::vector<Entry> entries;
    for (const auto& entry : category) {
        const std::vector<Recipe>& recipes = entry.second;
        entries.push_back({recipes.front().name2, [this, recipes] { showRightViewTwo(recipes); }});
    }
    listEntries(root.at<ListView>("ListView_right"), root.at("Patterns/Button_SubCategory"), entries, markSubCategory);
}

void RecipePanel::showRightViewTwo(const std::vector<Recipe>& recipes) {
    std::vector<Entry> entries;
    for (const Recipe& recipe : recipes) {
        const Product product = productOf(alchimieType_, recipe.productId());
        // Decided when the list is filled, then used twice: for the lock and its reason here, and
        // for whether Btn_Creat can be pressed once the recipe is chosen.
        const bool unlocked = User->checkFinishGates(recipe.unlockGatesId);
        entries.push_back({sampleOf(product)->getName(),
                           [this, product, unlocked] { showLianjinInfoView(product, unlocked); },
                           unlocked ? std::nullopt : std::optional(recipe.unlockInfo)});
    }
    listEntries(root.at<ListView>("ListView_5"), root.at("Patterns/Button_Recipe"), entries, markRecipe);
}

// --- The chosen product ---

void RecipePanel::showLianjinInfoView(const Product& product, bool unlocked) {
    // Stored before costLayout, which draws from targetData_ and not from an argument.
    targetData_ = product;
    costLayout();

    Node& detail = info_.at("EquipmentInfo");
    const Ref<Item> sample = sampleOf(product);
    // Null for anything but equipment, and the branches below use it to tell the two kinds of
    // product apart.
    const auto piece = std::dynamic_pointer_cast<_equipment>(sample);
    Node& holder = detail.at("Panel_icon");
    holder.removeAllChildren();
    Widget& cell = addCell(holder, UI.AlchimieItemRect, {});
    piece ? setProductNodeUI(*piece, cell) : void(setUI(sample, cell));

    for (const auto ground : {"Image_Bg_Equip1", "Image_Bg_Equip2"}) detail.at(ground).setVisible(piece != nullptr);
    detail.at("Image_Bg_Item").setVisible(!piece);
    detail.at<Text>("nameStr").setText(sample->getName());
    detail.at<Text>("info").setText(sample->getDes());
    detail.at<Text>("Text_job").setText(piece ? piece->getJobsName() : "");
    detail.at<Text>("level").setText(piece ? L("Txt_use_lv") + std::to_string(piece->getUseLv()) : "/");
    detail.at<Text>("baseinfo").setText(attributeRanges(product));

    const bool highEnough = User->getLevel() >= product.alchimieLv;
    auto& button = info_.at<Widget>("Btn_Creat");
    button.setAvailable(highEnough && unlocked);
    // The label tells of a missing level only. At level 18 a product of level 20 shows "Lv.20"; at
    // level 20 a locked recipe shows the usual text, though its button is disabled too.
    button.at<Text>("nameStr").setText(highEnough ? L("Txt_Alchemy_Craft")
                                                  : "Lv." + std::to_string(product.alchimieLv));
}

void RecipePanel::costLayout() {
    if (!targetData_) return;
    // Emptying the member and removing the old cells also clears away those that craft has moved
    // to the centre; the new ones start in their own places.
    for (const auto& cell : std::exchange(resourceNodeList_, {})) cell->removeFromParent();
    for (int place = 1; place <= kCostPlaces; ++place) {
        const std::string number = std::to_string(place);
        const bool used = place <= std::ssize(targetData_->cost);
        auto& count = info_.at<Text>("Text_item_" + number);
        info_.at("Image_bg" + number).setVisible(used);
        count.setText("");
        if (!used) continue;

        const auto [rid, needed] = targetData_->cost[place - 1];
        const int held = User->getResourceNum(rid);
        Widget& cell = addCell(info_, kCostCellSide, info_.at("item_" + number).position());
        resourceNodeList_.push_back(pin(setPureUI(createResource(rid), cell)));
        // Needed comes before held: 3 needed with 5 in stock reads "3/5" in green. Holding exactly
        // the needed number also counts as enough.
        count.setText(std::to_string(needed) + "/" + std::to_string(held));
        count.setTextColour(held >= needed ? kEnoughColour : kShortColour);
    }
}

// --- Crafting ---

void RecipePanel::craft() {
    const auto isHeld = [](Product::Ingredient cost) { return User->isEnough(cost.rid, cost.n); };
    if (!targetData_ || !std::ranges::all_of(targetData_->cost, isHeld)) return ShowSystemInfo(L("Txt_goos_enough"));
    // Raised only after the stock check, so a refusal for want of ingredients does not leave the
    // house blocked.
    if (std::exchange(house_.isSendingServer, true)) return;

    PlayEffect("alchimie");
    const Vec2 centre = info_.at("Node_Center").position();
    for (const auto& cell : resourceNodeList_) cell->run(act::moveTo(kGatherSeconds, centre));
    // The product is copied because another recipe may be chosen while the animation plays; what
    // is sent is still the one whose cost was checked. The request leaves about 0.7 seconds after
    // the tap.
    house_.after(kGatherSeconds, [this, centre, product = *targetData_] {
        const Weak<Node> brew = PlayAmi(kBrewAnimation, house_, house_.toLocal(info_.toWorld(centre)), kBrewZ);
        house_.after(kBrewSeconds, [this, brew, product] {
            // The reference is weak, as the animation may already have been removed.
            if (brew) brew->removeFromParent();
            sendServerAlchimie(product);
        });
    });
}

void RecipePanel::sendServerAlchimie(const Product& product) {
    // The user is captured at sending, so the product and its cost go to the one who asked, even
    // if User has changed since or the panel is gone.
    SendServerMsg({"Resources", "alchimie", {{"alchimieType", static_cast<int>(product.kind)}, {"id", product.id}}},
                  [product, user = User, panel = weak(this)](const Reply& reply) {
                      const bool crafted = reply.succeeded() && reply["serverTime"].present();
                      // Read before applyCrafting overwrites it, because showTemperatureView is
                      // given the earlier value.
                      const double temperature = user->getTemperature();
                      if (crafted) {
                          applyCrafting(*user, product, reply.data());
                          ShowSystemInfo(L("Txt_lianjin_success"));
                      }
                      // From here on only the display is concerned, which needs the panel to exist
                      // still and to belong to the same user.
                      if (!panel || user != User) return;
                      panel->house_.isSendingServer = false;
                      if (crafted) panel->showCrafted(temperature);
                      // Needed after a failure too: the cells have gathered in the centre and have
                      // to be laid out again.
                      panel->costLayout();
                  });
}

void RecipePanel::showCrafted(double previousTemperature) {
    Node& burst = info_.addChild(GetNodeTree(RES.AlchimieNode), kBrewZ);
    burst.setPosition(info_.at("Node_Center").position());
    // The burst removes itself when its timeline ends.
    playTimeline(burst, "", false, [&burst] { burst.removeFromParent(); });
    house_.showTemperatureView(previousTemperature);
}

void RecipePanel::askForHeat() {
    if (ChatServerOnOff <= 0) return;
    // Reaching the limit already refuses: with a limit of 5, the player whose count stands at 5
    // gets the notice.
    if (User->getAlchemyBehelpLimit() >= systemPar("AlchemyBehelpLimit")) return ShowSystemInfo(L("Txt_beihelp_max"));
    // Runs on confirmation, so the message carries the temperature of that moment and not of the
    // tap on the button.
    const auto call = [] {
        const bool sent = sendChat(chat::kFurnaceCall, L("Txt_lianjin_help_msg", User->getTemperature())).has_value();
        ShowSystemInfo(L(sent ? "Txt_help_mes_look" : "Txt_help_not_sent"));
    };
    askToConfirm(Panel_System->at("Panel_Pop"),
                 {.content = L("Txt_lianjin_help_info"), .onSure = call, .rememberKey = "linajin_qiuzhu"});
}

}  // namespace tess
