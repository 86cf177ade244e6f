/*
 * Changes what the caller owns: who wears a piece of equipment, what is locked, which items are
 * used up and how high a hero's skills stand. Each handler looks up the caller's own record by the
 * id in the request, checks the conditions, and then writes through the reference it got. Where
 * something is paid for, the checks come before the payment and the gain after it. Both kinds of
 * skill go through one shared raise, which differs only in the table row it is given. Handlers
 * with nothing to tell still return an empty record.
 */
#include "data/constants/figures.h"
#include "rules/energy_items.h"
#include "rules/lookups/figures.h"
#include "rules/rows/item_rows.h"
#include "server/handlers.h"
#include "server/player/heroes.h"
#include "server/player/owned.h"
#include "server/player/player.h"

// Wearing, locking and using what the player owns, and spending on a hero's skills. The client takes these replies
// for a success only when they have `data`, be it empty.
namespace tess::server {

namespace {

// The id that wear returns goes back as downEquipId, so that the client learns what came off.
Value equip(Call& call) {
    Player& player = call.player();
    const int takenOff =
        player.wear(player.equipment(call.integer("playerEquipmentId")), player.hero(call.integer("playerHeroId")));
    return Value::record({{"downEquipId", takenOff}});
}

Value unEquip(Call& call) {
    // A playerHeroId of 0 means that no hero wears the piece.
    call.player().equipment(call.integer("playerEquipmentId")).playerHeroId = 0;
    return Value::record();
}

Value playerEquipLock(Call& call) {
    call.player().equipment(call.integer("playerEquipmentId")).isLock = call.integer("isLock", 0, 1);
    return Value::record();
}

Value playerResourcesLock(Call& call) {
    call.player().setLocked(call.integer("resourceId"), call.integer("isLock", 0, 1) == 1);
    return Value::record();
}

// One that is thrown in battle, or one that opens a stage. The world boss has a request of its own.
Value useItem(Call& call) {
    const auto item = findRow<ResourceRow>(call.integer("resourceId"));
    // The item has to serve at least one of the two uses. The world boss item is turned away even
    // though it may open a gate.
    require(item && item->id != kWorldBossItemId && (item->useForSkillId > 0 || item->openGateId > 0),
            "Err_CannotUseItem");
    call.player().pay(item->id, 1);
    // An item for battle is simply used up, so the reply is empty. Only one that opens a gate goes
    // on to add it and send its record.
    if (item->openGateId <= 0) return Value::record();
    return Value::record({{"pgDB", toValue(call.player().addGate(item->openGateId))}});
}

Value useItemByType(Call& call) {
    HeroRecord& hero = call.player().hero(call.integer("playerHeroId"));
    const auto item = findRow<ResourceRow>(call.integer("rid"));
    require(item && item->strengthValue > 0, "Err_CannotUseItem");
    // Asked before the payment, so that a hero without room for the energy doesn't cost the player
    // the item.
    require(hasRoomForEnergy(hero.energy, item->strengthValue), "Err_EnergyFull");
    call.player().pay(item->id, 1);
    addEnergy(hero, item->strengthValue);
    return Value::record({{"energy", hero.energy}});
}

// Here level is a reference into the hero's own skill list, so raising it below changes the stored
// record. The caller picks the list and the matching table row.
Value raiseSkill(Call& call, const HeroRecord& hero, int& level, const Value& skillRow) {
    require(level < HeroSkillMaxLevel, "Err_SkillAtMost");
    // The star demanded is capped at HeroSkillMaxLevel: a row that asks for more is met by a hero
    // with that many stars.
    require(hero.star >= std::min(skillRow["star"].integer(1), HeroSkillMaxLevel), "Err_SkillLocked");
    // The price is that of the level held before the raise, so it has to be worked out before
    // level goes up.
    const int cost = GetUpCostGold(qualityOf(hero), level);
    call.player().pay(kGoldId, cost);
    call.set("costGold", cost);
    call.set("skillLevel", ++level);
    return Value::record();
}

Value updateSkillLevel(Call& call) {
    HeroRecord& hero = call.player().hero(call.integer("playerHeroId"));
    // A positive skillId chooses the ordinary skills, and passiveSkillId is then not read.
    // Otherwise the request is taken to be about a passive skill.
    if (const int id = call.integer("skillId"); id > 0) {
        auto& skill = requireById(hero.skills, &SkillLevel::skillId, id, "Err_NoSuchSkill");
        return raiseSkill(call, hero, skill.level, GetAllDB("Skills")[id]);
    }
    const int id = call.integer("passiveSkillId");
    auto& skill = requireById(hero.passiveSkills, &PassiveSkillLevel::passiveSkillId, id, "Err_NoSuchSkill");
    return raiseSkill(call, hero, skill.level, GetAllDB("PassiveSkills")[id]);
}

const Handlers kPlayer("Player", {{"equip", equip}, {"unEquip", unEquip}, {"useItem", useItem}});
const Handlers kEquipments("Equipments", {{"playerEquipLock", playerEquipLock}});
const Handlers kResources("Resources", {{"playerResourcesLock", playerResourcesLock}});
const Handlers kHeros("Heros", {{"useItemByType", useItemByType}, {"updateSkillLevel", updateSkillLevel}});

}  // namespace

}  // namespace tess::server
