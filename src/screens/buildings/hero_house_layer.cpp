/*
 * Runs the hero house: a strip of hired heroes, five tabs for the selected one, a job filter and a
 * switch between portrait and model. The selection is kept as an id and looked up at each use, so
 * a hero who has left simply yields null. A timer brings the strip into line with User every
 * second, and choosing a hero leads through selectHero to refreshHeroDetail, which hands the hero
 * to the panels and tabs. A celebration lies on top as an overlay that is held weakly and closed
 * along with the house.
 */
#include "screens/buildings/hero_house_layer.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "panels/hero_detail.h"
#include "panels/hero_sheet.h"
#include "screens/buildings/feeling_layer.h"
#include "screens/buildings/hero_growth.h"
#include "screens/buildings/use_item_layer.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kStripPeriod = 1;

struct TabNames {
    const char *image, *panel;
};
// The order must match HeroHouseTabs::Tab, which starts at 1: kDetail is entry 0 and kEquipment
// entry 4. The image is the closed tab's button; the open one has the same name with "_C" added.
constexpr std::array<TabNames, 5> kTabs{{{"Image_Detail", "Panel_data"},
                                         {"Image_Upgrade", "Panel_levelup"},
                                         {"Image_Upstar", "Panel_levelstar"},
                                         {"Image_Skill", "Panel_skill"},
                                         {"Image_Equip", "Panel_BagEquipments"}}};

// By the number of the filter's button, and by job type.
constexpr std::array kFilterJobTypes{0, 1, 2, 4, 5, 6, 3, 7, 8};
// This is indexed by job type, unlike the array above, which is indexed by button. Button 6 gives
// job type 3, whose picture is "text_shooter". A new job type needs an entry in both.
constexpr std::array kFilterImages{"text_all",    "text_warrior", "text_fighter",   "text_shooter", "text_assassin",
                                   "text_magian", "text_healer",  "text_assistant", "text_summoner"};

// Called from the initialiser of root, so that the layout is loaded before the other members look
// up their nodes in it.
Node& buildOn(Node& node) {
    node.setVisible(false);
    node.addChild(GetNodeTree("Hero/HeroHouseLayer.csb"));
    return node;
}

void showActivity(const _character& hero, Node& cell) {
    // A hero who is both playing and exploring gets the colour for playing, since that is tested
    // first.
    const Colour colour = hero.isPlaying()     ? Colour{250, 249, 130}
                          : hero.isExploring() ? Colour{111, 248, 63}
                                               : LabelDefaultColor;
    const auto write = [&](const char* name, const std::string& words) {
        Text& label = cell.at<Text>(name);
        label.setText(words);
        label.setTextColour(colour);
    };
    write("Text_HeroState", hero.getTaskStateStr().first);
    write("Text_StateTime", hero.getTaskStateTimeStr());
}

// Starts the looping move or idle animation again for heroes on a town task who are in town.
// Heroes neither running nor waiting are left as they are.
void resumeTownPoses() {
    for (const auto& hero : User->getHiredHeros()) {
        if (!hero->isInTownTask() || !hero->isInTown()) continue;
        if (hero->isRunning()) hero->playAnimation(CharacterActionName_MOVE, 0, true);
        if (hero->isWaiting()) hero->playAnimation(CharacterActionName_IDLE, 0, true);
    }
}

}  // namespace

HeroHouseTabs::HeroHouseTabs(Node& root, const std::function<void(int)>& onTap) : root_(root) {
    int tab = 0;
    // Counting up before the capture gives the buttons the numbers 1 to 5, as in Tab, and each
    // handler keeps its own copy.
    for (const TabNames& names : kTabs)
        onClick(root.at("Panel_tab"), names.image, [onTap, tab = ++tab] { onTap(tab); });
    reset();
}

void HeroHouseTabs::clickAt(int index) {
    index_ = index;
    if (index < kDetail || index > kEquipment) return;
    for (const TabNames& names : kTabs) {
        // The entry is recognised by its address in kTabs, which works because the loop goes by
        // reference. Hiding the open tab's plain image also takes its tap handler off the screen.
        const bool open = &names == &kTabs[index - 1];
        root_.at(fmt::format("Panel_tab/{}", names.image)).setVisible(!open);
        root_.at(fmt::format("Panel_tab/{}_C", names.image)).setVisible(open);
        root_.at("Panel_content").at(names.panel).setVisible(open);
    }
}

// --- Building ---

Ref<HeroHouseLayer> createHeroHouseLayer(Node& node, std::function<void()> onClose) {
    return make<HeroHouseLayer>(node, std::move(onClose));
}

// Members are built in the order the class declares them, so root has to stay first. The tab
// callback uses equipment_, which is built later; that works because the HeroHouseTabs constructor
// opens the first tab through clickAt and never calls onTap.
HeroHouseLayer::HeroHouseLayer(Node& node, std::function<void()> onClose)
    : root(buildOn(node)),
      strip_(root.at<ListView>("ListView_Heros")),
      tabs_(root, guard([this](int tab) { showTab(tab); })),
      levelUp_(*this, root.at("Panel_levelup")),
      starUp_(*this, root.at("Panel_levelstar")),
      equipment_(*this, root.at("Panel_BagEquipments")) {
    Node& backdrop = root.at("Image_Bg");
    // The backdrop is stretched only on a screen wider than itself; otherwise it keeps its layout
    // size.
    if (VisibleSize.width > backdrop.width()) backdrop.setSize(VisibleSize);
    wireControls(std::move(onClose));
    wirePictureSwitch();
    wireJobFilter();
    showHeroPanels(false);
    // The timer goes on while the house is hidden, but refreshHeroInfo then returns at once.
    STARTTIMER(*this, std::function<void()>([this] { refreshHeroInfo(); }), kStripPeriod);
}

void HeroHouseLayer::wireControls(std::function<void()> onClose) {
    // The button does not hide the house itself; that is unShow's work, and is left to the
    // caller's onClose.
    onClick(root, "btn_close", guard([this, onClose = std::move(onClose)] {
                onClose();
                levelUp_.resetLevelUpProp();
            }));
    onClick(root, "Btn_GiveGift", handler(this, &HeroHouseLayer::showGiveGiftPanel));
    onClick(root, "Panel_data/Button_Add", handler(this, &HeroHouseLayer::showAddEnergy));

    Widget& explanation = root.at<Widget>("Panel_jobType");
    root.at<Widget>("Panel_content/Image_Etype").onTap([&explanation] { explanation.setVisible(true); });
    explanation.onTap([&explanation] { explanation.setVisible(false); });
}

void HeroHouseLayer::wirePictureSwitch() {
    Widget& button = root.at<Widget>("btn_change");
    button.onTouch(guard([this, &button](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) PlayEffect("button");
        // The button's own picture shows only while it is held. Opacity is used rather than
        // visibility so that the button can still be touched when it is not seen.
        button.setOpacity(phase == TouchPhase::Began || phase == TouchPhase::Moved ? 255 : 0);
        if (phase != TouchPhase::Ended) return;
        showImg_ = !showImg_;
        showHeroPicture();
    }));
}

void HeroHouseLayer::wireJobFilter() {
    Node& chooser = root.at("Layer_heroChoose");
    onClick(root, "Panel_bom/bg", [&chooser] { chooser.setVisible(true); });
    chooser.at<Widget>("Panel_Mask").onTap([&chooser] { chooser.setVisible(false); });
    int button = 0;
    for (const int jobType : kFilterJobTypes) {
        onClick(chooser, fmt::format("Button_{}", button++), guard([this, jobType] { chooseJobType(jobType); }));
    }
}

// --- Opening and closing ---

void HeroHouseLayer::show() {
    SendEventDispatcher(EVENT_UNSHOW_WORLD_UI);
    if (worldMap()) worldMap()->showMoneyOn(root);
    root.setVisible(true);
    // The strip catches up on its next round, which on the first opening also chooses a hero.
    refreshHeroDetail();
    if (getHeroInfo()) levelUp_.showLevelUpGoodsLoading(true);
}

void HeroHouseLayer::unShow() {
    // Closing the overlay first runs its onClose, so the reckoning after a growth is not lost with
    // the house. One that was tapped away earlier locks to null.
    if (const auto overlay = overlay_.lock()) overlay->close();
    root.setVisible(false);
    resumeTownPoses();
    SendEventDispatcher(EVENT_SHOW_WORLD_UI);
}

void HeroHouseLayer::showTab(int index) {
    tabs_.clickAt(index);
    // refreshHeroDetail skips the equipment grid while another tab is open, so the grid has to
    // catch up when its tab is opened.
    if (index == HeroHouseTabs::kEquipment) equipment_.showHeroEquip();
}

// --- The selected hero ---

Ref<_character> HeroHouseLayer::getHeroInfo() const {
    // Null covers three cases: no User, nothing selected, and a selected hero the player no longer
    // has. Callers therefore test the result, not the id.
    return User && selectPlayerHeroId_ > 0 ? User->getHeroById(selectPlayerHeroId_) : nullptr;
}

void HeroHouseLayer::refreshHeroDetail() {
    const auto hero = getHeroInfo();
    if (!hero) return;
    if (tabs_.index() == HeroHouseTabs::kEquipment) equipment_.showHeroEquip();
    setHeroHouseTitleInfo(*hero, root.at("Panel_player"));
    // With a filter that matches nobody the strip is empty, and the panels stay hidden although a
    // hero is still selected.
    showHeroPanels(strip_.itemCount() > 0);
    showHeroPicture();
    // The chosen skill slot goes in and comes back through the callback, so it survives a redraw
    // of the same hero; selectHero sets it back to 1.
    setHeroHouseDetailInfoNew(*hero, root.at("Panel_content"), oldCheck_,
                              guard([this](int slot) { oldCheck_ = slot; }));
    levelUp_.showLevelUpDetail(*hero);
    starUp_.showLevelStarDetail(*hero);
}

void HeroHouseLayer::showHeroPicture() {
    root.at("Panel_player/Node_Img").setVisible(showImg_);
    root.at("Panel_player/Node_Hero").setVisible(!showImg_);
}

void HeroHouseLayer::showHeroPanels(bool shown) {
    for (const char* name : {"Panel_player", "Panel_content", "Panel_tab"}) root.at(name).setVisible(shown);
}

void HeroHouseLayer::showAddEnergy() {
    const auto hero = getHeroInfo();
    if (!hero) return;
    Panel_System->at("Panel_Pop").addChild(createUseItemLayer(*hero));
}

void HeroHouseLayer::showGiveGiftPanel() {
    const auto hero = getHeroInfo();
    if (!hero) return;
    // Heroes with an id of 0 or less have no affection to raise, so the player gets a message
    // instead of the popup.
    if (hero->getHeroId() <= 0) return ShowSystemInfo(L("Txt_hero_not_feel"));
    Panel_System->at("Panel_Setting").addChild(createFeelingLayer(*hero));
}

// An earlier overlay is closed first, so its onClose has run before the new one is made and no two
// lie on top of each other. In `finish` the caller's part precedes the redraw, which then shows
// the hero as settled.
GrowthOverlay& HeroHouseLayer::celebrate(_character& hero, std::function<void()> onClose) {
    if (const auto earlier = overlay_.lock()) earlier->close();
    const auto finish = [this, onClose = std::move(onClose)] {
        onClose();
        refreshHeroDetail();
    };
    GrowthOverlay& overlay = root.add<GrowthOverlay>(hero, guard(finish));
    overlay_ = &overlay;
    // Nobody could tap it away in a house that has closed since the request went out.
    if (!root.showing()) overlay.after(0, [&overlay] { overlay.close(); });
    // In a hidden house the close is put off rather than done on the spot, because the caller
    // still has to start the overlay it receives here.
    return overlay;
}

// --- The strip ---

void HeroHouseLayer::chooseJobType(int jobType) {
    curJobType_ = jobType;
    root.at("Layer_heroChoose").setVisible(false);
    root.at<Image>("Image_Type").setPicture(fmt::format("res/newRes/heroHouse/{}.png", kFilterImages[jobType]));
    refreshShow();
}

void HeroHouseLayer::refreshShow() {
    // Emptying the strip is what makes a new filter take effect, since refreshHeroInfo removes
    // only cells of heroes the player has lost. It also makes the next fill count as a fresh one,
    // which scrolls to the selected hero.
    strip_.removeAllItems();
    showHeroPanels(false);
    refreshHeroInfo();
    refreshHeroDetail();
}

void HeroHouseLayer::refreshHeroInfo() {
    if (!root.visible() || !User) return;
    root.at<Text>("Text_HeroNum").setText(fmt::format("{}/{}", User->getHeroNum(), User->maxHeroesNum()));
    for (const auto& cell : strip_.items()) {
        if (!User->hasHero(cell->tag())) cell->removeFromParent();
    }
    // This is read after the removals and before the additions. Without it the strip would jump
    // back to the selected hero every second while the player scrolls.
    const bool wasEmpty = strip_.itemCount() == 0;
    for (const auto& hero : User->getHiredHeros()) {
        if (curJobType_ != 0 && hero->getJobTypeId() != curJobType_) continue;
        // The cell's tag is the player's hero id, so a hero already in the strip only has the
        // state and time rewritten.
        Node* cell = strip_.childByTag(hero->getPlayerHeroId());
        showActivity(*hero, cell ? *cell : addCell(*hero));
    }
    const bool hasCells = strip_.itemCount() > 0;
    root.at("Text_Empty").setVisible(!hasCells);
    if (hasCells) showHeroPanels(true);
    if (const Node* selected = strip_.childByTag(selectPlayerHeroId_); selected && wasEmpty) {
        strip_.scrollToItem(strip_.indexOf(*selected));
    }
}

Node& HeroHouseLayer::addCell(const _character& hero) {
    const int id = hero.getPlayerHeroId();
    // Each new cell goes to the front, so the strip runs in reverse order of getHiredHeros.
    Node& cell = strip_.insertItem(0, loadLayoutPart(RES.HeroNode, "Panel"));
    cell.setTag(id);
    cell.setSize({strip_.height(), strip_.height()});
    setHeroHeadNode(hero, cell.at("Node_HeroHead"));
    cell.at("Image_Select").setVisible(id == selectPlayerHeroId_);
    cell.at<Widget>("Node_HeroHead/Panel").onTap(guard([this, id] {
        // Tapping the selected hero again would otherwise reset the level-up tab and the skill
        // slot.
        if (id == selectPlayerHeroId_) return;
        PlayEffect("button");
        selectHero(id);
    }));
    // With nothing selected, the first cell added selects itself. This comes after the insertion
    // and the tag, because selectHero finds the cell by its tag and refreshHeroDetail shows the
    // panels only if the strip has a cell.
    if (selectPlayerHeroId_ == 0) selectHero(id);
    return cell;
}

void HeroHouseLayer::selectHero(int playerHeroId) {
    // The level-up tab is reset while the old hero is still the selected one; the id changes only
    // afterwards, and the redraw at the end then works on the new hero.
    levelUp_.resetLevelUpProp();
    unSelectAllHero();
    selectPlayerHeroId_ = playerHeroId;
    if (Node* cell = strip_.childByTag(playerHeroId)) cell->at("Image_Select").setVisible(true);
    oldCheck_ = 1;
    refreshHeroDetail();
}

void HeroHouseLayer::unSelectAllHero() {
    for (const auto& cell : strip_.items()) cell->at("Image_Select").setVisible(false);
}

}  // namespace tess
