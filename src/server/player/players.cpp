/*
 * Loads, creates, renames and saves the roles that a call touches. A role is read from its row
 * once and then held in loaded_, so everyone who asks for that uuid shares one Player and sees its
 * unsaved changes. Loading also starts a new day when the stored one is past. save() turns the
 * held roles into JSON and writes those whose text has changed. Topics are told of a new day, a
 * new role, a login and the making of the client's record.
 */
#include "server/player/players.h"

#include <utf8.h>

#include "data/json.h"
#include "data/strings.h"
#include "data/tables.h"
#include "server/handlers.h"
#include "server/player/topics.h"

namespace tess::server {

namespace {

// `state` is the PlayerState as JSON; the columns before it repeat what queries need.
const Schema kPlayers(R"(
    CREATE TABLE IF NOT EXISTS players (
        playerId INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE, nickName TEXT NOT NULL UNIQUE COLLATE NOCASE,
        exp REAL NOT NULL DEFAULT 0, state TEXT NOT NULL DEFAULT '{}'))");

constexpr int kSecondsADay = 24 * 60 * 60;
// In characters as utfstrlen() counts them, not bytes.
constexpr int kLongestNickname = 20;
constexpr int kBeforeFirstGuide = -1;

// A space other than the plain one looks like it, or like nothing at either end of a name. Of well-formed UTF-8.
bool holdsOtherSpace(std::string_view name) {
    // The unchecked decoder does not test its input: a sequence cut short would carry `at` past
    // the end, and the loop would miss its stop.
    for (auto at = name.begin(); at != name.end();) {
        const char32_t code = utf8::unchecked::next(at);
        if (code == 0xa0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200a) || code == 0x202f || code == 0x205f ||
            code == 0x3000)
            return true;
    }
    return false;
}

// Names travel inside chat payloads and rich text, so they hold none of their separators. Nor do they hold what is
// not shown, by which one name could pass for another.
std::string checkedNickname(const std::string& typed) {
    // Callers must store the returned name, not the typed one, as the spaces round it are gone.
    const std::string name(trimmed(typed));
    const auto unfit = [](unsigned char c) { return c == '|' || c == '*' || c == '#'; };
    // The order matters: holdsOtherSpace() runs only on a name that isShowableText() has accepted.
    require(!name.empty() && isShowableText(name) && !holdsOtherSpace(name) && std::ranges::none_of(name, unfit) &&
                utfstrlen(name) <= kLongestNickname,
            "Err_nickname_invalid");
    return name;
}

int today(const Call& call) {
    // Division drops the remainder: second 86,399 is still day 0, and 86,400 begins day 1.
    return static_cast<int>(call.now() / kSecondsADay);
}

// Runs once however many days have passed, since the day jumps straight to today. The topics are
// told last, when the counters are already back at 0.
void startNewDay(Player& player) {
    player.day = today(player.call());
    ProfileRecord& profile = player.profile;
    profile.todayEatNumber = profile.freeGift = 0;
    profile.callHeroLimit = profile.shopRefreshLimit = profile.alchemyBehelpLimit = 0;
    profile.alchemyhelpNum.clear();
    for (BattleCount& count : player.battleCounts) count.battleNum = count.buyNum = 0;
    Topic::tell(&Topic::Hooks::onNewDay, player);
}

template <class List>
List tunedList(std::string_view parameter) {
    return fromValue<List>(GetSystemParVar(parameter));
}

void outfitNewRole(Player& player) {
    // Without this the day would stay 0, and the next load would start a new day for a role made
    // today.
    player.day = today(player.call());
    player.profile.guideStep = kBeforeFirstGuide;
    player.profile.townx = systemPar("NewRoleTownX");
    player.profile.towny = systemPar("NewRoleTownY");
    player.give(tunedList<ItemCounts>("NewRoleItems"));
    for (const int equipmentId : tunedList<std::vector<int>>("NewRoleEquipment")) player.addEquipment(equipmentId);

    std::vector<int> party;
    for (const int heroId : tunedList<std::vector<int>>("NewRoleHeroes")) party.push_back(player.addHero(heroId).id);
    // Team slots hold hero ids, with 0 for an empty one. Three starting heroes leave the fourth
    // slot 0; any beyond the slots are hired but stay out of the team.
    party.resize(kTeamSlots);
    player.team(1) = party;

    player.addStoryEvent(static_cast<int>(systemPar("NewRoleStory")));
    // Comes last, so topics find the role with its items, heroes and team in place.
    Topic::tell(&Topic::Hooks::onNewRole, player);
}

}  // namespace

Player& Call::player() {
    Player* own = findPlayer(uuid_);
    require(own != nullptr, "Err_NoRole");
    return *own;
}

Player* Call::findPlayer(const std::string& uuid) {
    return loaded<Players>().find(uuid);
}

Player* Players::find(const std::string& uuid) {
    // Loading a second time would replace the Player, lose its unsaved changes and leave earlier
    // references dangling.
    if (const auto held = loaded_.find(uuid); held != loaded_.end()) return held->second.player.get();
    const auto row = call_.db().first("SELECT state FROM players WHERE uuid = ?", uuid);
    if (!row) return nullptr;

    std::string stored = row->front().text();
    const auto state = parseJson(stored);
    // Throwing keeps the damaged text in its row; treating it as a new role would let save() write
    // over it.
    if (!state) throw DamagedRecord("The stored role of " + uuid + " is damaged, and the server cannot read it");
    Player& player = hold(uuid, fromValue<PlayerState>(*state), std::move(stored));
    // The text read from the row is already kept for comparison, so what the new day changes
    // counts as a change and is saved.
    if (player.day < today(call_)) startNewDay(player);
    return &player;
}

Player* Players::findByName(const std::string& nickname) {
    // The column compares without regard to ASCII case, so "quill" finds "Quill".
    const auto row = call_.db().first("SELECT uuid FROM players WHERE nickName = ?", nickname);
    return row ? find(row->front().text()) : nullptr;
}

// Needs a uuid without a role: isTaken() passes over a row of that same uuid, and the table's
// UNIQUE uuid rejects a second one.
Player& Players::create(const std::string& uuid, const std::string& nickname) {
    PlayerState state;
    state.profile.nickName = checkedNickname(nickname);
    require(!isTaken(state.profile.nickName, uuid), "Err_nickname_create_already");
    call_.db().run("INSERT INTO players (uuid, nickName) VALUES (?, ?)", uuid, state.profile.nickName);
    // Read straight after the insert, because any other insert, such as one by a topic told of the
    // new role, could change the last id.
    state.profile.playerId = static_cast<int>(call_.db().lastInsertedId());

    Player& player = hold(uuid, std::move(state), "");
    outfitNewRole(player);
    return player;
}

// Returns false when the name is unchanged or another role has it; an unfit name refuses the call.
// A player may change only the case of their own name, as isTaken() leaves their row out.
bool Players::rename(Player& player, const std::string& nickname) {
    const std::string name = checkedNickname(nickname);
    if (name == player.profile.nickName || isTaken(name, player.uuid())) return false;
    // save() does not write the nickName column, so it is updated here together with the profile.
    call_.db().run("UPDATE players SET nickName = ? WHERE uuid = ?", name, player.uuid());
    player.profile.nickName = name;
    return true;
}

std::vector<std::string> Players::peersOf(const Player& player, int count) {
    std::vector<std::string> uuids;
    // Nearest in experience first: for a player at 500, one at 450 comes before one at 600, and a
    // tie goes to the lower playerId. The others' exp is as last saved, while the player's own is
    // current.
    for (const SqlRow& row :
         call_.db().rows("SELECT uuid FROM players WHERE uuid != ? ORDER BY abs(exp - ?), playerId LIMIT ?",
                         player.uuid(), player.profile.exp, count)) {
        uuids.push_back(row.front().text());
    }
    return uuids;
}

void Players::save() {
    for (auto& [uuid, held] : loaded_) {
        // Must come before toValue(), which sees only `topics` and not the states still open.
        held.player->closeTopics();
        std::string state = toJson(toValue<PlayerState>(*held.player));
        if (state == held.stored) continue;
        call_.db().run("UPDATE players SET exp = ?, state = ? WHERE uuid = ?", held.player->profile.exp, state, uuid);
        // Keeps the new text for comparison, so saving again without changes writes nothing.
        held.stored = std::move(state);
    }
}

bool Players::isTaken(const std::string& nickname, const std::string& exceptBy) {
    return call_.db().first("SELECT 1 FROM players WHERE nickName = ? AND uuid != ?", nickname, exceptBy).has_value();
}

// Replaces a Player already held for that uuid, so call it only when there is none. The unique_ptr
// keeps a Player's address fixed while other roles are loaded.
Player& Players::hold(const std::string& uuid, PlayerState state, std::string stored) {
    loaded_[uuid] = {std::make_unique<Player>(call_, uuid, std::move(state)), std::move(stored)};
    return *loaded_[uuid].player;
}

Value playerRecord(Player& player) {
    // Told before the record is built, so what topics change at login is already in it.
    Topic::tell(&Topic::Hooks::onLogin, player);
    Value record = Value::record({{"hav", 1},
                                  {"playerDB", toValue(player.profile)},
                                  {"prDB", toValue(player.resources)},
                                  {"pemDB", toValue(player.equipments)},
                                  {"pcDB", toValue(player.heroes)},
                                  {"pteamDB", toValue(player.teams)},
                                  {"pgDB", toValue(player.gates)},
                                  {"peDB", toValue(player.events)},
                                  {"ptDB", toValue(player.tasks)},
                                  {"prwDB", toValue(player.rewards)},
                                  {"exploreDrop", toValue(player.exploreResults)},
                                  {"pemessDB", toValue(player.messages)},
                                  {"pecDB", toValue(player.battleCounts)}});
    Topic::tell(&Topic::Hooks::onRecord, player, record);
    return record;
}

}  // namespace tess::server
