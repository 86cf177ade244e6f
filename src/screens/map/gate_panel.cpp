// What both versions of the stage panel show.
#include "screens/map/gate_panel.h"

#include "core/node_tree.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/monster_panels.h"
#include "screens/map/launch.h"
#include "screens/map/markers.h"
#include "screens/map/stage_shelves.h"
#include "screens/map/world_map_scene.h"
#include "widgets/buttons.h"
#include "widgets/layout_widget.h"
#include "widgets/shaders.h"

namespace tess {
namespace {

constexpr Colour kAffordable{65, 132, 29}, kTooDear{194, 42, 41};

}  // namespace

// The button handlers look up party() and gate_ at the moment of the tap, not here. The virtual
// call therefore reaches the finished subclass, and the stage is whichever one setUI stored last.
// Until setUI has run, gate_ is empty and Go has nothing to read.
GatePanel::GatePanel(WorldMapScene& scene, std::string_view layout)
    : scene_(scene), root_(addChild(GetNodeTree(layout))), heads_(root_.at<ListView>("Image_Bg_Main/ListView_Team")) {
    fillScreen();
    items_ = make<BattleItemSlots>(*this, root_.at<ListView>("ListView_Item"), BattleItemSlots::Manner{});
    onClick(root_, "Button_Close", [this] { scene_.markers->unshowGate(); });
    onClick(root_, "Button_Go", [this] { scene_.launch->goCharge(party(), gate_->getPlayerGateId()); });
}

// The stage is stored first because every step after it reads gate_. The slots are reset by
// _initTeam before showParty, since the team version copies the saved party into gate_->team
// there, and a later reset would undo that.
void GatePanel::setUI(const Ref<_gate>& gate) {
    gate_ = gate;
    showFacts();
    showMonsters();
    showRewardPreview(root_.at<ListView>("ListView_Drops"), gate_->getWinDropDisplay());
    gate_->_initTeam();
    showParty();
    items_->show();
    setVisible(true);
}

void GatePanel::showFacts() {
    root_.at<Text>("Text_Title").setText(gate_->gateName);
    // Looked up with find and tested, so a layout without this text is accepted; the other texts
    // are required.
    if (Text* position = root_.find<Text>("Text_Position"))
        position->setText(fmt::format("( {} , {} )", numberText(gate_->getX()), numberText(gate_->getY())));
    root_.at<Text>("Text_Content").setText("\t" + gate_->getGateDescription());
    root_.at<Text>("Text_Energy_Num").setText(numberText(gate_->needEnergy()));
    // A difficulty above the highest row uses that row: with a maximum of 5, a stage of 7 shows
    // the text of 5. If no row is present, the label keeps its earlier text.
    if (const Value row = GetDifficultyLevel(std::min(gate_->difficultyId, GetDifficultyLevelMaxNum())); row.present())
        root_.at<Text>("Text_Level_Num").setText(row["difficultyText"].text());

    const bool affordable = User->isEnoughGold(gate_->getRechargeGold());
    Text& price = root_.at<Text>("Text_Coin_Num");
    price.setText(std::to_string(gate_->getRechargeGold()));
    price.setTextColour(affordable ? kAffordable : kTooDear);
    // Without the gold it can still be pressed, to hear why not.
    Widget& go = root_.at<Widget>("Button_Go");
    go.setTouchEnabled(gate_->canBeAttacked());
    // The look needs both conditions, while touch needs only the first. A stage that can be
    // attacked for 500 gold, with 300 in hand, has a red price and a gray button that still
    // answers.
    SetButtonShader(go, gate_->canBeAttacked() && affordable ? "Normal" : "Gray");
}

void GatePanel::showMonsters() {
    ListView& list = root_.at<ListView>("ListView_Monster");
    // The panel is filled again for each stage, so the heads of the last one must go first.
    list.removeAllItems();
    // Each list is finished before the next begins, so the order of the arguments is the order of
    // the heads. An empty list adds nothing.
    const auto add = [&](std::initializer_list<std::vector<MonsterReference>> columns, bool isBoss) {
        for (const auto& column : columns) {
            for (const MonsterReference monster : column) {
                Widget& cell = list.pushItem(loadLayoutWidget(RES.MonsterHead, "Panel"));
                const auto figure = createCharacter({.teamType = _TEAM_RIGHT, .soldierId = monster.m});
                setMonsterHeadPanelWithTips(*figure, cell);
                cell.at("Image_Boss").setVisible(isBoss);
            }
        }
    };
    const _gate& gate = *gate_;
    // Bosses come first, and only they carry the boss mark. With one boss, two middle and three
    // small monsters, the list holds six heads in that order.
    add({gate.boss_monster, gate.boss_monster2, gate.boss_monster3}, true);
    add({gate.middle_monster, gate.middle_monster2, gate.middle_monster3}, false);
    add({gate.small_monster, gate.small_monster2, gate.small_monster3}, false);
}

}  // namespace tess
