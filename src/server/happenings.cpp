/*
 * Brings events upon a player and hands out announcements. makeHappen() looks the kind up in a map
 * of makers, which the constructors of kKinds fill at start-up; a maker returns nothing when its
 * limit is reached or no stage fits, and otherwise a Happening with the event and what came with
 * it. Announcements go another way: announce() puts them into a table, and takeAnnouncements()
 * gives a player the recent ones above the last id kept in that player's state.
 */
#include "server/happenings.h"

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "data/constants/items.h"
#include "data/strings.h"
#include "data/tables.h"
#include "rules/distances.h"
#include "rules/rows/event_row.h"
#include "rules/rows/gate_rows.h"
#include "server/castles.h"
#include "server/handlers.h"
#include "server/settings.h"

namespace tess::server {
namespace {

constexpr int kMostNests = 3, kMostReports = 2;
// Of the stages that the player is ready for, only the hardest few turn up.
constexpr size_t kStagesInPlay = 4;
constexpr int kFoundNestMessage = 1, kRivalMessage = 2, kRaidMessage = 3;
constexpr int64_t kAnnouncementSeconds = 600;
// The host's own lines go out from this file of the world's folder, each once.
constexpr auto kHostLines = "announce.txt";
constexpr size_t kMostHostLines = 10, kLongestHostLine = 600;

// AUTOINCREMENT keeps SQLite from giving a deleted row's id to a new one. takeAnnouncements() asks
// only for ids above the last one sent, so a reused id would hide a new line from players.
const Schema kSchema(
    "CREATE TABLE IF NOT EXISTS announcements (id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER, markup TEXT)");

struct AnnouncementsSeen {
    static constexpr auto kName = "announcements";
    int lastId = 0;
    TESS_FIELDS(lastId)
};

// Cut at a character's start, so that a long line of any language stays whole text.
std::string_view firstBytes(std::string_view line, size_t most) {
    if (line.size() <= most) return line;
    while (most > 0 && (static_cast<unsigned char>(line[most]) & 0xC0) == 0x80) --most;
    // line[most] is the first byte left out. If it continues a character (binary 10xxxxxx), the
    // cut has moved back to where that character starts: "aé" is three bytes, and with `most` 2
    // only "a" is left.
    return line.substr(0, most);
}

// Built on first use, so that a HappeningKind at namespace scope in any file can register itself
// during start-up, whatever order the files are initialised in.
std::map<EventId, HappeningKind::Maker>& makers() {
    static std::map<EventId, HappeningKind::Maker> all;
    return all;
}

std::vector<GateRecord*> stagesOfType(Player& player, GateType type) {
    std::vector<GateRecord*> found;
    for (GateRecord& gate : player.gates) {
        const auto row = findRow<GateRow>(gate.gateId);
        if (row && row->gateType == type) found.push_back(&gate);
    }
    return found;
}

// Treasure sites are found only by their maps.
bool opensByItem(int gateId) {
    return GetDB("Resources", "openGateId", gateId).present();
}

// Picks at random among the hardest stages of the type whose needtitles the player's level
// reaches. At level 10, with rows that need 1, 3, 5, 7, 9 and 12, the row of 12 is out and the
// pick is among 9, 7, 5 and 3. Null, with nothing added, when no row fits.
GateRecord* addFittingStage(Player& player, GateType type, std::optional<Vec2> point) {
    std::vector<Ref<const GateRow>> rows;
    for (const auto& row : allRows<GateRow>()) {
        if (row->gateType == type && row->needtitles <= player.level() && !opensByItem(row->gateid))
            rows.push_back(row);
    }
    if (rows.empty()) return nullptr;
    std::ranges::stable_sort(rows, std::greater(), &GateRow::needtitles);
    // The smaller of the two sizes, since resize() would lengthen a shorter list with blank
    // entries.
    rows.resize(std::min(rows.size(), kStagesInPlay));
    return &player.addGate(player.call().dice().pick(rows)->gateid, point);
}

Happening stageFound(Player& player, EventId kind, const GateRecord& gate, int messageId) {
    TownMessage message{.eventMessageId = messageId};
    // A stage at 12.6, 40.2 is announced as "(13, 40)"; one that lacks a coordinate goes by the
    // player's nickname instead.
    if (gate.x && gate.y) message.point = fmt::format("({:.0f}, {:.0f})", *gate.x, *gate.y);
    message.Tname = message.point.value_or(player.profile.nickName);
    player.addMessage(message);
    return {.peDB = player.addEvent({.eventId = kind, .playerGateId = gate.playerGateId}), .pgDB = gate};
}

std::optional<Happening> findNest(Player& player, std::optional<Vec2> point) {
    if (stagesOfType(player, _GATETYPE_NEST).size() >= kMostNests) return std::nullopt;
    const GateRecord* nest = addFittingStage(player, _GATETYPE_NEST, point);
    return nest ? std::optional(stageFound(player, _EVENT_ID_FIND_GATE, *nest, kFoundNestMessage)) : std::nullopt;
}

std::optional<Happening> findRival(Player& player, std::optional<Vec2> point) {
    if (!stagesOfType(player, _GATETYPE_ENEMYCASTLE).empty()) return std::nullopt;
    const Player* rival = pickRival(player);
    // The rival is chosen first, so that no stage is added when there is nobody to own it.
    GateRecord* castle = rival ? addFittingStage(player, _GATETYPE_ENEMYCASTLE, point) : nullptr;
    if (!castle) return std::nullopt;
    // Has to come before stageFound(), which copies the stage into the Happening: what is written
    // to it afterwards would not reach the answer.
    giveCastleTo(*rival, *castle);
    return stageFound(player, _EVENT_ID_FIND_ENEMY, *castle, kRivalMessage);
}

std::optional<Happening> raid(Player& player, std::optional<Vec2>) {
    if (std::ranges::count(player.events, _EVENT_ID_MONSTER_COME, &EventRecord::eventId) > 0) return std::nullopt;
    // A raid that was lost has left its stage behind.
    for (const GateRecord* old : stagesOfType(player, _GATETYPE_MONSTERATTACK)) {
        // A task still has this stage as its target, so the stage stays and no new raid comes.
        if (std::ranges::count(player.tasks, old->playerGateId, &TaskRecord::toPlayerGateId) > 0) return std::nullopt;
        player.removeGate(old->playerGateId);
    }
    const GateRecord* raiders = addFittingStage(player, _GATETYPE_MONSTERATTACK, {});
    return raiders ? std::optional(stageFound(player, _EVENT_ID_MONSTER_COME, *raiders, kRaidMessage)) : std::nullopt;
}

// A place where buried treasure is to be had for the walk.
std::optional<Happening> scoutsReport(Player& player, std::optional<Vec2> point) {
    if (std::ranges::count(player.rewards, std::string(RewardTypeInformation), &RewardRecord::rewardType) >=
        kMostReports)
        return std::nullopt;
    // A point that the caller names wins; the event and the reward then share the same place.
    const Vec2 place = point ? *point : player.freeSpot(systemPar("MapRewardNearest"), systemPar("MapRewardFarthest"));
    return Happening{
        .peDB = player.addEvent({.eventId = _EVENT_ID_INTELLIGENCE, .mapX = place.x, .mapY = place.y}),
        .prwDB = player.addReward(
            {.rewardType = RewardTypeInformation, .x = place.x, .y = place.y, .eventId = _EVENT_ID_PRECIOUS_DEPOSITS})};
}

// Nothing is added to the player: the event is only built for the answer, hence "FALSE".
std::optional<Happening> rumour(Player&, std::optional<Vec2>) {
    return Happening{.peDB = {.eventId = _EVENT_ID_INFOMATION}, .isShowInList = "FALSE"};
}

const HappeningKind kKinds[] = {{_EVENT_ID_FIND_GATE, findNest},
                                {_EVENT_ID_FIND_ENEMY, findRival},
                                {_EVENT_ID_MONSTER_COME, raid},
                                {_EVENT_ID_INTELLIGENCE, scoutsReport},
                                {_EVENT_ID_INFOMATION, rumour}};

}  // namespace

HappeningKind::HappeningKind(EventId kind, Maker maker) {
    makers()[kind] = maker;
}

std::optional<Happening> makeHappen(Player& player, EventId kind, std::optional<Vec2> point) {
    const auto row = findRow<EventRow>(kind);
    // The last test also guards at() below, which throws for a kind that has no maker.
    if (!row || row->requireLevel > player.level() || !makers().contains(kind)) return std::nullopt;
    return makers().at(kind)(player, point);
}

void announce(Call& call, const std::string& markup) {
    call.db().run("DELETE FROM announcements WHERE time < ?", call.now() - kAnnouncementSeconds);
    call.db().run("INSERT INTO announcements (time, markup) VALUES (?, ?)", call.now(), markup);
}

void postHostAnnouncements(Call& call) {
    const std::filesystem::path& folder = call.settings().dataFolder;
    std::error_code error;
    if (folder.empty() || !std::filesystem::exists(folder / kHostLines, error)) return;
    const std::optional<std::string> text = readFile(folder / kHostLines);
    // Gone before anything goes out, so that no line is sent twice.
    if (!std::filesystem::remove(folder / kHostLines, error))
        return logFaultOnce("{} cannot be removed, so it is not announced: {}", (folder / kHostLines).string(),
                            error.message());
    if (!text) return;
    size_t posted = 0;
    for (const std::string& written : Split(*text, "\n")) {
        const std::string_view line = firstBytes(trimmed(written), kLongestHostLine);
        if (line.empty()) continue;
        // Blank lines do not count. Ten lines go out while `posted` runs from 0 to 9; the eleventh
        // finds 10 and ends the loop, and the rest are gone with the file.
        if (posted++ == kMostHostLines) return logInfo("Only the first {} lines were announced", kMostHostLines);
        announce(call, std::string(line));
        logInfo("Announced: {}", line);
    }
}

Value takeAnnouncements(Player& player) {
    int& lastId = player.state<AnnouncementsSeen>().lastId;
    Value fresh = Value::list({});
    for (const auto& row :
         player.call().db().rows("SELECT id, markup FROM announcements WHERE id > ? AND time >= ? ORDER BY id LIMIT 3",
                                 lastId, player.call().now() - kAnnouncementSeconds)) {
        lastId = static_cast<int>(row[0].integer());
        fresh.push(Value::record({{"content", row[1].text()}, {"num", 1}}));
    }
    return fresh;
}

}  // namespace tess::server
