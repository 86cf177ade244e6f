/*
 * Keeps the equipment grid in step with the hero the house has selected and with the chosen sort
 * key and filter. The controls store their choice in a member and then go through showHeroEquip,
 * which compares a snapshot of what the grid depends on with the last one and draws only on a
 * difference. The hero is fetched from the house on each call, so no reference to one is held
 * between calls.
 */
#include "screens/buildings/hero_equipment_tab.h"

#include "core/events.h"
#include "core/sound.h"
#include "engine/ui/check_box.h"
#include "engine/ui/scroll_view.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/user.h"
#include "panels/equipment_grid.h"
#include "screens/buildings/hero_house_layer.h"
#include "widgets/buttons.h"

namespace tess {

HeroEquipmentTab::HeroEquipmentTab(HeroHouseLayer& house, Node& panel) : house_(house), panel_(panel) {
    onClick(panel, "Button_sort", guard([this] { showEquipSort(); }));
    panel.at<CheckBox>("CheckBox").onChange(guard([this](bool checked) {
        showSelfPropEquip_ = checked;
        showHeroEquip();
    }));
    wireSortEntry("Text_Level", "lv");
    wireSortEntry("Text_Quality", "quality");
    wireSortEntry("Text_Rarity", "xiyouProp");
}

void HeroEquipmentTab::wireSortEntry(std::string_view name, std::string_view key) {
    constexpr double kPressDepth = 2;
    Widget& entry = panel_.at("Panel_Drop").at<Widget>(name);
    // The resting height is read once, at wiring, so repeated presses cannot make the entry creep
    // downwards. Any phase but a press or a move puts it back, but only Ended picks the key.
    entry.onTouch(guard([this, &entry, key, restingY = entry.y()](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Moved) return;
        entry.setY(phase == TouchPhase::Began ? restingY - kPressDepth : restingY);
        if (phase == TouchPhase::Began) PlayEffect("button");
        if (phase != TouchPhase::Ended) return;
        sortType_ = key;
        showHeroEquip();
    }));
}

void HeroEquipmentTab::showHeroEquip() {
    const auto hero = house_.getHeroInfo();
    if (!hero) return;
    // Wearer and lock are in the snapshot because they can change while the set of pieces stays
    // the same. The vectors are compared in order, so a mere reordering also draws again.
    Drawn wanted{hero->getPlayerHeroId(), sortType_, showSelfPropEquip_, {}};
    for (const auto& piece : User->getEquipments())
        wanted.pieces.emplace_back(piece->getId(), piece->getPlayerHeroId(), piece->getLock());
    // Unchanged, the grid keeps still under a finger; a mark that a draw would have cleared goes all the same.
    if (std::exchange(drawn_, wanted) == wanted) return markEquipment(0);
    showUserEquipments(*User, panel_, panel_.at("Panel_Equiped"), hero->getPlayerHeroId(), sortType_,
                       showSelfPropEquip_ ? std::optional(hero->getJobTypeId()) : std::nullopt);
}

void HeroEquipmentTab::showEquipSort() {
    if (!house_.getHeroInfo()) return;
    Node& frame = panel_.at("Panel_Drop");
    Node& menu = frame.at("Panel");
    // Open, the menu sits at the frame's top edge; closed, it sits its own height above that. In a
    // frame 200 by 300 with a menu 280 high, it moves between (100, 300) and (100, 580).
    const Vec2 down{frame.width() / 2, frame.height()}, up = down + Vec2{0, menu.height()};
    showDrop_ = !showDrop_;
    // A quick second tap would otherwise leave two moves pulling the menu in opposite directions.
    menu.stopAllActions();
    menu.run(showDrop_ ? act::moveTo(0.5, down).eased(ease::backOut) : act::moveTo(0.1, up));
}

void HeroEquipmentTab::selectEquipment(int playerEquipmentId) {
    const auto hero = house_.getHeroInfo();
    if (!hero || playerEquipmentId <= 0) return;
    markEquipment(playerEquipmentId);
    if (User->getEquipmentById(playerEquipmentId)) {
        SendEventDispatcher(EVENT_SHOW_OP_EQUIP_TIPS, playerEquipmentId, hero->getPlayerHeroId());
    }
}

void HeroEquipmentTab::markEquipment(int playerEquipmentId) {
    for (const auto& cell : panel_.at<ScrollView>("ScrollView_Equipments").content().children()) {
        cell->at("Image_Select").setVisible(cell->tag() == playerEquipmentId);
    }
}

}  // namespace tess
