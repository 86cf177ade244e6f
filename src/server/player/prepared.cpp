/*
 * Builds a role from written descriptions. loadSave gathers the descriptions behind one save file,
 * creates a guest with a role and applies them one by one through preparePlayer, so a later one
 * builds on what an earlier one left. Within a description the order counts: a hero's level is
 * settled before its equipment is chosen, heroes exist before teams refer to them, and topics hear
 * of it last.
 */
#include "server/player/prepared.h"

#include <utility>

#include "base/files.h"
#include "rules/levels.h"
#include "rules/rows/gate_rows.h"
#include "rules/rows/item_rows.h"
#include "server/player/heroes.h"
#include "server/player/players.h"
#include "server/player/topics.h"
#include "server/server.h"

namespace tess::server {

namespace {

namespace fs = std::filesystem;

// The least experience with which a level is reached.
double expAtLevel(LevelType curve, int level) {
    // Level 5 starts one point above the total for level 4; level 1 and anything below it start at
    // 0.
    return level <= 1 ? 0 : GetAllLevelExp(curve, level - 1) + 1;
}

// Keeps one row for each location, compared by level first and quality second: a piece for level
// 20 of quality 1 beats one for level 10 of quality 5. On a tie the row met first stays.
void wearTheBest(Player& player, const HeroRecord& hero) {
    std::map<int, Ref<const EquipmentRow>> best;
    for (const auto& row : allRows<EquipmentRow>()) {
        if (!row->suits(jobTypeOf(hero)) || row->useLv > levelOf(hero)) continue;
        auto& held = best[row->location];
        if (!held || std::pair(row->useLv, row->quality) > std::pair(held->useLv, held->quality)) held = row;
    }
    for (const auto& [location, row] : best) player.wear(player.addEquipment(row->equipmentId), hero);
}

// Changes the hero in place when the player already has this heroId, so that a save can alter a
// hero from its base.
void prepareHero(Player& player, const Value& wanted) {
    const int heroId = wanted["heroId"].integer();
    HeroRecord* known = player.findHeroOf(heroId);
    HeroRecord& hero = known ? *known : heroId > 0 ? player.addHero(heroId) : player.addHero(HeroRecord{});
    readValue(wanted, hero);
    // A level is turned into experience and taken out of the record; it wins over any experience
    // read just above.
    if (const auto level = std::exchange(hero.level, {})) hero.exp = expAtLevel(LEVELTYPE_HERO, *level);
    for (SkillLevel& skill : hero.skills) readValue(wanted["skillLevel"], skill.level);
    for (PassiveSkillLevel& skill : hero.passiveSkills) readValue(wanted["skillLevel"], skill.level);
    if (wanted["wears"] == "best") wearTheBest(player, hero);
    for (const int equipmentId : wanted["wears"].integers()) player.wear(player.addEquipment(equipmentId), hero);
}

// Descriptions name members by heroId, but a team stores the id of the player's own hero record,
// or 0 where the player lacks that hero. Slots count from 1 in the description and from 0 in the
// team.
void prepareTeams(Player& player, const Value& teams) {
    for (int index = 1; index <= teams.size(); ++index) {
        for (int slot = 1; slot <= kTeamSlots; ++slot) {
            const HeroRecord* member = player.findHeroOf(teams[index][slot].integer());
            player.team(index)[slot - 1] = member ? member->id : 0;
        }
    }
}

void prepareMap(Player& player, const Value& description) {
    for (const int storyId : description["finishedStorys"].integers()) player.profile.finishStory(storyId);
    player.events.remove_if(
        [&](const EventRecord& event) { return event.storyId && player.profile.hasFinishedStory(*event.storyId); });
    for (const int gateId : description["finishedGates"].integers()) {
        const GateRecord* open = player.findGateOf(gateId);
        // finishGate needs a gate record, so a gate that is not open yet is added first, then
        // finished and removed like the others.
        const GateRecord& won = open ? *open : player.addGate(gateId);
        player.finishGate(won);
        player.removeGate(won.playerGateId);
    }
    for (const Value& gate : description["gates"].items()) {
        // A gate is either a bare number or a record with a gateId; the bare number is the
        // fallback.
        readValue(gate, player.addGate(gate["gateId"].integer(gate.integer())));
    }
    for (const Value& event : description["events"].items()) player.addEvent(fromValue<EventRecord>(event));
    for (const Value& reward : description["rewards"].items()) player.addReward(fromValue<RewardRecord>(reward));
}

Value readDescription(const fs::path& file) {
    const std::string text = readFile(file).value_or("");
    LiteralReader reader(text, LiteralReader::UnknownNames::AreErrors);
    const auto description = reader.read();
    if (!description || !description->isRecord() || !reader.atEnd()) {
        throw std::runtime_error(fmt::format("{} is missing or no save: {}", file.string(), reader.error()));
    }
    return *description;
}

// The save that it is based on, the file itself, then "<name>.<topic>.save" in the order of their names.
std::vector<Value> descriptionsOf(const fs::path& file) {
    const Value own = readDescription(file);
    std::vector<Value> all;
    if (own.has("base")) all = descriptionsOf(file.parent_path() / (own["base"].text() + ".save"));
    all.push_back(own);

    std::set<fs::path> additions;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(file).parent_path())) {
        const fs::path& other = entry.path();
        // Beside town.save, the file town.shop.save has the stem town.shop, whose own stem is
        // town. The stem of town.save has no extension, so the file does not count as its own
        // addition.
        const bool isAddition = other.stem().has_extension() && other.stem().stem() == file.stem();
        if (isAddition && other.extension() == ".save") additions.insert(other);
    }
    for (const fs::path& addition : additions) all.push_back(readDescription(addition));
    return all;
}

}  // namespace

void preparePlayer(Player& player, const Value& description) {
    readValue(description["profile"], player.profile);
    if (description.has("level")) player.profile.exp = expAtLevel(LEVELTYPE_TEAM, description["level"].integer());
    for (const auto& [resourceId, count] : fromValue<std::map<int, int>>(description["items"])) {
        // Paying off what is held makes the count exact: with 30 held and 50 described, the player
        // ends with 50, not 80.
        player.pay(resourceId, player.count(resourceId));
        player.give(resourceId, count);
    }
    for (const Value& hero : description["heroes"].items()) prepareHero(player, hero);
    for (const int equipmentId : description["equipment"].integers()) player.addEquipment(equipmentId);
    prepareTeams(player, description["teams"]);
    prepareMap(player, description);

    player.closeTopics();
    for (const auto& [name, state] : description["topics"].entries()) player.topics[name.text()].merge(state);
    Topic::tell(&Topic::Hooks::onPrepare, player, description);
}

Account loadSave(Server& server, const fs::path& file) {
    const std::vector<Value> descriptions = descriptionsOf(file);
    // The file's name serves until a description gives a nickName; the last one to do so wins.
    std::string nickname = file.stem();
    for (const Value& description : descriptions) readValue(description["nickName"], nickname);

    const Account account = server.accounts().createGuest();
    try {
        // One call covers the role and all its descriptions, so a refusal midway commits none of
        // them.
        server.actAs(account.uuid, [&](Call& call) {
            Player& player = call.loaded<Players>().create(account.uuid, nickname);
            for (const Value& description : descriptions) preparePlayer(player, description);
        });
    } catch (const Refusal& refused) {
        throw std::runtime_error(fmt::format("{} was refused: {}", file.string(), refused.code));
    }
    return account;
}

}  // namespace tess::server
