/*
 * Builds the boss figure and fills the parts that the recruiting and the preparing screen have in
 * common. The functions keep no state: they find their nodes by name, so each layout has to
 * contain the names used here.
 */
#include "screens/world_boss/party_views.h"

#include "data/constants/elements.h"
#include "data/constants/layouts.h"
#include "data/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "panels/monster_panels.h"
#include "panels/player_card.h"
#include "rules/world_names.h"
#include "widgets/buttons.h"
#include "widgets/icons.h"
#include "widgets/layout_widget.h"

namespace tess {
namespace {

constexpr Colour kOwnName{99, 143, 60};

}  // namespace

Ref<_character> createBossFigure(const _gate& gate) {
    // A gate without monsters gives a default unit, because front() of an empty list is undefined.
    const StageUnit unit = gate.getMonsters().empty() ? StageUnit{} : gate.getMonsters().front();
    const auto boss = createCharacter({.teamType = _TEAM_RIGHT, .soldierId = unit.id});
    boss->setLevelStar(unit.lv, 1);
    boss->buildAttributes();
    // Without a scale of its own, the unit keeps the hit points that buildAttributes gave it.
    if (unit.hpScale) boss->setHpScale(*unit.hpScale);
    return boss;
}

// Adds a new head panel at each call, so it is meant to run once for a screen; both layers call it
// while they are being constructed.
void showBossCard(Node& screen, const _character& boss, std::string_view head, std::string_view name) {
    Node& frame = screen.at(head);
    Widget& panel = frame.addChild(loadLayoutWidget(RES.MonsterHead));
    panel.fixSize(frame.size());
    setMonsterHeadPanel(boss, panel);
    screen.at<Text>(name).setText(boss.getName());
    screen.at<Text>("Text_Level_0").setText(std::to_string(boss.getLevel()));
    screen.at<Text>("Text_Prop_0").setText(L(EtypeTextMap(boss.getEtype())));
    screen.at<Image>("Image_Prop_0").setPicture(GetETypeIcon(boss.getEtype()));
}

void showMembers(Node& screen, const BossParty& party, bool shares) {
    ListView& list = screen.at<ListView>("ListView_Player");
    // Cleared first, so that a screen can be shown again with a newer party without doubling its
    // rows.
    list.removeAllItems();
    for (const BossParty::Member& member : party.members) {
        Node& cell = list.pushItem(loadLayoutWidget(RES.WorldMonsterPlayerNode));
        Text& name = cell.at<Text>("Text_Name");
        name.setText(shownName(member.nickName));
        if (member.uuid == User->getUid()) name.setTextColour(kOwnName);
        cell.at<Image>("Image_Type")
            .setPicture(member.isCaptain() ? "res/newRes/worldMonster/captain.png"
                                           : "res/newRes/worldMonster/member.png");
        cell.at<Text>("Text_Percent").setText(shareText(member.hurt, party.maxHp));
        cell.at("Text_Percent").setVisible(shares);
        setHeroHeadNode(*createCharacter({.heroId = member.headImg}), cell.at("Node_Head"));
        // The tap comes after `party` may be gone, so the id is copied. The screen is held by
        // reference, which works because the list is part of it.
        onClick(cell, "Node_Head/Panel", [&screen, uuid = member.uuid] { ShowOtherPlayerInfo(uuid, &screen); });
    }
}

// 250000 of 2000000 gives "12.50%". A whole of 0 gives "0.00%" instead of a division by zero.
std::string shareText(double part, double whole) {
    return fmt::format("{:.2f}%", whole > 0 ? 100 * part / whole : 0);
}

}  // namespace tess
