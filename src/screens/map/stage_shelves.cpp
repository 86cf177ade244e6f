/*
 * Fills the rows of cells seen before a battle: reward previews, battle items and the party. A row
 * is never patched; each change empties the list and builds it again from the player's data or the
 * stage's team. Party edits therefore write to the stage first and then call _refreshMyTeam, which
 * is also where heroes who have left are dropped. Choosers open on the screen node and report back
 * through callbacks that lead to the same rebuilding.
 */
#include "screens/map/stage_shelves.h"

#include "core/sound.h"
#include "data/constants/battle.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "model/expedition/gate.h"
#include "model/figure/character.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/player/user.h"
#include "panels/hero_choosers.h"
#include "panels/hero_heads.h"
#include "panels/item_cells.h"
#include "screens/map/battle_item_chooser.h"
#include "screens/map/launch.h"
#include "widgets/arranging.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

Ref<Widget> createRewardCell(RewardPreview::Entry reward, double side) {
    const auto cell = createPropCell(side);
    switch (reward.kind) {
        case RewardPreview::Kind::Resource: setUIForProp(createResource(reward.id), *cell); break;
        case RewardPreview::Kind::Equipment: setUIForProp(createEquipment(reward.id), *cell); break;
        case RewardPreview::Kind::Hero:
            cell->at<Image>("Image_Icon")
                .setPicture(fmt::format("HeroImg/{}.png", GetDB("Heros", "heroId", reward.id)["img"]));
            // The mark hangs by its top right corner from the cell's own, at (side, side), so that
            // it stays within the square.
            Image& mark = cell->add<Image>("res/newRes/mail/icon_sender.png");
            mark.setAnchor({1, 1});
            mark.setPosition(side, side);
    }
    return cell;
}

void showAsBlank(Node& head, std::string_view picture) {
    head.at<Image>("Image_BgNormal").setPicture(picture);
    head.at("Image_FrameNormal").setVisible(false);
}

}  // namespace

void showRewardPreview(ListView& list, const RewardPreview& rewards) {
    list.removeAllItems();
    for (const auto reward : rewards) list.pushItem(createRewardCell(reward, list.height()));
}

// --- Battle items ---

void BattleItemSlots::show() {
    if (chooser_) chooser_->removeFromParent();
    // The chooser's callback calls fill directly rather than show, so a change made there redraws
    // the slots without closing the chooser.
    fill();
}

void BattleItemSlots::fill() {
    list_.removeAllItems();
    auto items = User->getBattleItems();
    // Pads the player's items with nulls, so that a slot without an item still gets a cell to tap.
    // With one item and three slots, the last two are null.
    items.resize(BATTLE_MAX_ITEM_NUMBER);
    for (const auto& item : items) {
        // The handler holds its own copy of the item, since the vector is gone by the time of a
        // tap.
        const auto choose = [this, item] {
            PlayEffect("button");
            if (const auto chooser = createBattleItemChooser(item, guard([this] { fill(); }), manner_.suggests))
                chooser_ = &screen_.addChild(chooser);
        };
        Widget& cell = list_.pushItem(createPropCell(list_.height()));
        if (item) {
            const int count = manner_.capToBattle ? item->getNum() : User->getResourceNum(item->getId());
            setUIForProp(item, cell,
                         {.count = count, .onTap = choose, .selectable = true, .capToBattle = manner_.capToBattle});
        } else {
            cell.at("Image_Icon").setVisible(false);
            cell.onTap(choose);
        }
    }
}

// --- The party ---

Widget* addPartyHead(ListView& heads, int playerHeroId, const _gate& gate, std::optional<double> side) {
    const auto head = CreateHeadByPlayerHeroId(playerHeroId, {.pure = true, .energyLimit = gate.needEnergy()});
    if (!head) return nullptr;
    const double length = side.value_or(heads.height());
    head->setSize({length, length});
    return &heads.pushItem(head);
}

PartySlots::PartySlots(Node& screen, ListView& heads, Ref<_gate> gate, Manner manner)
    : screen_(screen), heads_(heads), gate_(std::move(gate)), manner_(manner), margin_(heads.itemMargin()) {}

std::optional<double> PartySlots::headSide() {
    if (!manner_.headSides) return std::nullopt;
    // An earlier call may have spread the heads, so the list's own margin is put back before
    // either side is chosen.
    heads_.setItemMargin(margin_);
    if (!NeedResolution()) return manner_.headSides->first;
    const double side = manner_.headSides->second;
    const auto slots = static_cast<double>(gate_->team.size());
    // Shares the width left over among the gaps: five heads of 80 in a list 500 wide leave 100 for
    // four gaps, 25 each. A single slot has no gap, and the test also avoids dividing by zero.
    if (slots > 1) heads_.setItemMargin((heads_.width() - slots * side) / (slots - 1));
    return side;
}

void PartySlots::_refreshMyTeam() {
    heads_.removeAllItems();
    const auto side = headSide();
    for (int slot = 1; slot <= std::ssize(gate_->team); ++slot) {
        // A reference, so that clearing a departed hero empties the slot in the stage itself. It
        // must happen before addPartyHead, whose null for such a hero would be dereferenced below.
        int& playerHeroId = gate_->team[slot - 1];
        // Dismissed since being picked.
        if (!User->getHeroById(playerHeroId)) playerHeroId = 0;
        Widget& head = *addPartyHead(heads_, playerHeroId, *gate_, side);
        playerHeroId == 0 ? showAsBlank(head, "res/newRes/heroCharge/add.png") : addCloseMark(head, slot);
        onClick(head, [this, slot] { _showUserHeros(slot); });
    }
    // Barred slots get no tap handler. A team of three with shown at 5 gets two of them; shown at
    // 3 or less adds none.
    for (auto slots = std::ssize(gate_->team); slots < manner_.shown; ++slots)
        showAsBlank(*addPartyHead(heads_, 0, *gate_, side), "res/newRes/heroCharge/forbid.png");
}

void PartySlots::addCloseMark(Node& head, int slot) {
    Image& mark = head.addChild(make<Image>("newRes/common/img_close.png"), 100);
    mark.setName("Image_Close");
    mark.setNormalisedPosition({0.83, 0.83});
    mark.onTap([this, slot] {
        PlayEffect("button1");
        // The other heroes keep their places: {7, 8, 9} without slot 2 becomes {7, 0, 9}.
        gate_->team[slot - 1] = 0;
        _refreshMyTeam();
    });
}

void PartySlots::_showUserHeros(int slot) {
    // Gathered afresh at each opening, as heroes tire and recover between them.
    gate_->tiredHeros.clear();
    HeroChoice choice{.selectable = {},
                      .onPick = guard([this, slot](const Ref<_character>& hero) { pick(*hero, slot); }),
                      .energyLimit = gate_->needEnergy(),
                      .showState = true,
                      .layout = manner_.chooserLayout};
    for (const auto& hero : User->getHiredHeros()) {
        const int id = hero->getPlayerHeroId();
        // Leaves out the whole party, the hero in the tapped slot included, so that nobody can be
        // picked twice.
        if (std::ranges::count(gate_->team, id) > 0) continue;
        if (reasonToStayHome(*hero, gate_->needEnergy())) gate_->tiredHeros.insert(id);
        (gate_->availableHero(hero->getHeroId(), id) ? choice.selectable : choice.unselectable).push_back(hero);
    }
    CreateHeroChooseLayer(screen_, std::move(choice));
}

// The hero may have tired, or left, while the chooser was open.
void PartySlots::pick(_character& hero, int slot) {
    if (const auto reason = reasonToStayHome(hero, gate_->needEnergy())) return ShowSystemInfo(*reason);
    // Positions count from 1, and 0 means that no slot is empty. With fillsGaps, a tap on slot 3
    // of {7, 0, 0} fills slot 2; in a full party the pick replaces the hero in the tapped slot.
    const int gap = manner_.fillsGaps ? gate_->_getHeroPos(0) : 0;
    gate_->team[(gap > 0 ? gap : slot) - 1] = hero.getPlayerHeroId();
    hero.showSay("battle_start");
    _refreshMyTeam();
}

}  // namespace tess
