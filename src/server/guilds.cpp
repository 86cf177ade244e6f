/*
 * Keeps guilds, their members and their applicants in three tables, and founds guilds from
 * charters. Membership is held twice, as a row of guild_members and as the guildId of the player's
 * profile; moveToGuild writes both, and the code here changes membership through it alone. One
 * seed founds the starter guild at order 20 and another renames old ones at 21. A new role then
 * joins a chapter that has room, or founds the next.
 */
#include "server/guilds.h"

#include "data/tables.h"
#include "server/handlers.h"
#include "server/player/players.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// SQLite numbers guilds from 1 up, which leaves 0 free to mean no guild. A uuid can stand once in
// guild_members, so a player has one guild at most, but in guild_requests once for each guild.
const Schema kSchema(R"(
    CREATE TABLE IF NOT EXISTS guilds (
        guildId INTEGER PRIMARY KEY, guildName TEXT, level INTEGER, vitality INTEGER, theme TEXT,
        leader TEXT, founderName TEXT, takesNewRoles INTEGER, declaration TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS guild_members (uuid TEXT UNIQUE, guildId INTEGER);
    CREATE TABLE IF NOT EXISTS guild_requests (uuid TEXT, guildId INTEGER, UNIQUE (uuid, guildId)))");

// A guild as the parameter "StarterGuild" and the key `guild` of a save describe it. People are nicknames.
struct Charter {
    std::string guildName{}, theme{}, leader{};
    int level = 1, vitality = 0;
    bool takesNewRoles = false;
    std::vector<std::string> members{}, requests{};
    TESS_FIELDS(guildName, theme, leader, level, vitality, takesNewRoles, members, requests)
};

std::vector<std::string> uuidsIn(const std::vector<SqlRow>& rows) {
    std::vector<std::string> uuids;
    for (const SqlRow& row : rows) uuids.push_back(row.front().text());
    return uuids;
}

void found(Player& leader, const Charter& charter) {
    Database& db = leader.call().db();
    db.run(R"(INSERT INTO guilds (guildName, level, vitality, theme, leader, founderName, takesNewRoles)
              VALUES (?, ?, ?, ?, ?, ?, ?))",
           charter.guildName, charter.level, charter.vitality, charter.theme, leader.uuid(), leader.profile.nickName,
           charter.takesNewRoles);
    // Read before moveToGuild, whose own insert would change the last id.
    const auto guildId = static_cast<int>(db.lastInsertedId());
    moveToGuild(leader, guildId);

    Players& players = leader.call().loaded<Players>();
    for (const std::string& name : charter.members)
        if (Player* member = players.findByName(name)) moveToGuild(*member, guildId);
    for (const std::string& name : charter.requests)
        if (const Player* applicant = players.findByName(name))
            db.run("INSERT OR IGNORE INTO guild_requests VALUES (?, ?)", applicant->uuid(), guildId);
}

Charter starterCharter() {
    return fromValue<Charter>(GetSystemParVar("StarterGuild"));
}

void foundStarterGuild(Call& call) {
    const Charter charter = starterCharter();
    if (Player* leader = call.loaded<Players>().findByName(charter.leader)) found(*leader, charter);
}

// When the starter guild is full, the next new role leads a further chapter of it.
void enrolNewRole(Player& player) {
    const auto chapters = player.call().db().rows("SELECT guildId FROM guilds WHERE takesNewRoles");
    // With no guild open to new roles, the role stays without one.
    if (chapters.empty()) return;
    for (const SqlRow& chapter : chapters) {
        const int guildId = chapter.front().integer();
        if (membersOf(player.call(), guildId).size() < kGuildCapacity) return moveToGuild(player, guildId);
    }
    // The number follows from the count of chapters: when there is one and it is full, the new
    // name ends in " 2". Level and vitality stay at the charter's defaults, and takesNewRoles lets
    // later roles find this chapter too.
    const Charter first = starterCharter();
    found(player, {.guildName = fmt::format("{} {}", first.guildName, chapters.size() + 1),
                   .theme = first.theme,
                   .takesNewRoles = true});
}

void prepareGuild(Player& player, const Value& description) {
    if (description.has("guild")) found(player, fromValue<Charter>(description["guild"]));
}

// The name goes as it is stored: a world guild's is a key, which each viewer reads in their own language.
void showGuildOnCard(Player& player, Value& card) {
    const auto guild =
        player.call().db().first("SELECT level, guildName FROM guilds WHERE guildId = ?", player.profile.guildId);
    // No guild has the id 0, so the card of a player without one gets no pglDB.
    if (guild) card.set("pglDB", Value::record({{"level", (*guild)[0].integer()}, {"guildName", (*guild)[1].text()}}));
}

const Seed kSeed("starter guild", 20, foundStarterGuild);

// Worlds made before the starter guild was named by a key hold its English name, chapters included.
void nameStarterGuildByKey(Call& call) {
    constexpr auto kEnglishName = "Lanternkeepers";
    // Keeps whatever follows the 14 letters of the English name. substr counts from 1, so starting
    // at 15 turns "Lanternkeepers 2" into the key and " 2", and the bare name into the key alone.
    // The pattern asks for a space and a digit, so a guild called "Lanternkeepers Hall" is left as
    // it is.
    call.db().run("UPDATE guilds SET guildName = ? || substr(guildName, ?) WHERE guildName = ? OR guildName GLOB ?",
                  starterCharter().guildName, std::string_view(kEnglishName).size() + 1, kEnglishName,
                  fmt::format("{} [0-9]*", kEnglishName));
}

const Seed kNamingSeed("starter guild named in every language", 21, nameStarterGuildByKey);
const Topic kTopic({.onNewRole = enrolNewRole, .onCard = showGuildOnCard, .onPrepare = prepareGuild});

}  // namespace

// nowGuilder is the leader's name from the players table, firstGuilder the one stored at the
// founding. Without a matching row, value() throws.
GuildRecord guildRecord(Call& call, int guildId) {
    const SqlRow row = call.db()
                           .first(R"(SELECT guildName, level, nickName, founderName, vitality, theme, declaration
                                     FROM guilds JOIN players ON uuid = leader WHERE guildId = ?)",
                                  guildId)
                           .value();
    return {.guildId = guildId,
            .guildName = row[0].text(),
            .level = row[1].integer(),
            .members = static_cast<int>(membersOf(call, guildId).size()),
            .nowGuilder = row[2].text(),
            .firstGuilder = row[3].text(),
            .vitality = row[4].integer(),
            .theme = row[5].text(),
            .declaration = row[6].text()};
}

std::string leaderOf(Call& call, int guildId) {
    return call.db().first("SELECT leader FROM guilds WHERE guildId = ?", guildId).value().front().text();
}

std::vector<std::string> membersOf(Call& call, int guildId) {
    return uuidsIn(call.db().rows("SELECT uuid FROM guild_members WHERE guildId = ? ORDER BY rowid", guildId));
}

std::vector<std::string> applicantsTo(Call& call, int guildId) {
    return uuidsIn(call.db().rows("SELECT uuid FROM guild_requests WHERE guildId = ? ORDER BY rowid", guildId));
}

void moveToGuild(Player& player, int guildId) {
    Database& db = player.call().db();
    // A uuid is unique in this table, so the old row has to go before the new one comes. The fresh
    // row also puts the player last in membersOf, even when the guild is the same.
    db.run("DELETE FROM guild_members WHERE uuid = ?", player.uuid());
    if (guildId != 0) db.run("INSERT INTO guild_members VALUES (?, ?)", player.uuid(), guildId);
    player.profile.guildId = guildId;
}

}  // namespace tess::server
