// What a member may do in the guild hall.
#include "data/strings.h"
#include "server/guilds.h"
#include "server/handlers.h"

namespace tess::server {
namespace {

constexpr int kJoinedMessage = 22;

// The codes run from 1 to 5 by their order here, so putting a new one in the middle would change
// the numbers after it.
enum Code { kInNoGuild = 1, kNotInThisGuild, kInAnotherGuild, kMemberAlready, kStillLeader };

// The guild that the request names, which has to be the caller's.
int ownGuild(Call& call) {
    const int guildId = call.player().profile.guildId;
    // No guild is 0, and this is tested first. Otherwise a player without a guild who named guild
    // 0 would pass the next check.
    require(guildId != 0, kInNoGuild);
    require(guildId == call.integer("guildId"), kNotInThisGuild);
    return guildId;
}

Player& target(Call& call) {
    Player* player = call.findPlayer(call.text("tuuid"));
    require(player != nullptr, "Err_NoSuchPlayer");
    return *player;
}

const char* standingOf(Player& player, int guildId) {
    // Serves both lists: whoever isn't in the guild can only have come from the applicants.
    if (player.profile.guildId != guildId) return "Txt_Guild_Applicant";
    return leaderOf(player.call(), guildId) == player.uuid() ? "Txt_Guild_Leader" : "Txt_Guild_Member";
}

// Both lists are built the same way and differ only in listOf, which gives the uuids of the
// members or of the applicants. ownGuild comes first, so nobody can list another guild's people.
Value people(Call& call, std::vector<std::string> (*listOf)(Call&, int guildId)) {
    const int guildId = ownGuild(call);
    std::vector<GuildPerson> listed;
    for (const std::string& uuid : listOf(call, guildId)) {
        Player& player = *call.findPlayer(uuid);
        listed.push_back({.playerUUID = uuid,
                          .nickname = player.profile.nickName,
                          .guildName = player.profile.nickName,
                          .lv = player.level(),
                          .heroCount = static_cast<int>(player.hiredHeroes().size()),
                          .theme = standingOf(player, guildId)});
    }
    return toValue(listed);
}

Value getMyGuildInfo(Call& call) {
    return toValue(guildRecord(call, ownGuild(call)));
}

Value getMyGuildMemberInfo(Call& call) {
    return people(call, membersOf);
}

Value getRequestList(Call& call) {
    return people(call, applicantsTo);
}

void refuseALlMember(Call& call) {
    // Deletes the requests made to the caller's own guild only. With none waiting it changes
    // nothing and still succeeds.
    call.db().run("DELETE FROM guild_requests WHERE guildId = ?", ownGuild(call));
}

// Handles both verdicts. The request is deleted either way, and an approval then goes on to move
// the applicant.
void refuseOrApprovalMember(Call& call) {
    const int guildId = ownGuild(call);
    const bool approves = GuildVerdict{call.integer("cType", 1, 2)} == GuildVerdict::Approve;
    Player& applicant = target(call);
    require(applicant.profile.guildId != guildId, kMemberAlready);
    call.db().run("DELETE FROM guild_requests WHERE guildId = ? AND uuid = ?", guildId, applicant.uuid());
    // The number of deleted rows is the proof that this player had applied here. Without it a
    // member could bring in somebody who never asked.
    require(call.db().changedRows() > 0, "Err_NoSuchApplicant");
    if (!approves) return;
    // Asked only for an approval, so that the request of someone who has since joined another
    // guild can still be refused.
    require(applicant.profile.guildId == 0, kInAnotherGuild);
    // The applicant isn't counted yet, so the size has to be below the capacity: with room for 30,
    // the 29th member may be followed by one more, but the 30th may not.
    require(membersOf(call, guildId).size() < kGuildCapacity, "Err_GuildFull");
    moveToGuild(applicant, guildId);
    // The members are asked for again after the move, because the list counted above is from
    // before the applicant joined.
    for (const std::string& uuid : membersOf(call, guildId)) {
        // A uuid for which no player is found is passed over, so it doesn't keep the others from
        // their message.
        if (Player* member = call.findPlayer(uuid))
            member->addMessage({.eventMessageId = kJoinedMessage, .Tname = applicant.profile.nickName});
    }
}

void leaveGuild(Call& call) {
    // The leader has to hand the guild over with assignGuilder first, or it would be left with a
    // leader who isn't a member.
    require(leaderOf(call, ownGuild(call)) != call.uuid(), kStillLeader);
    moveToGuild(call.player(), 0);
}

void assignGuilder(Call& call) {
    const int guildId = ownGuild(call);
    // Only the present leader may name the next, and the check below wants the heir to be in the
    // same guild already.
    require(leaderOf(call, guildId) == call.uuid(), "Err_NotGuildLeader");
    const Player& heir = target(call);
    require(heir.profile.guildId == guildId, kNotInThisGuild);
    call.db().run("UPDATE guilds SET leader = ? WHERE guildId = ?", heir.uuid(), guildId);
}

void fixDeclaration(Call& call) {
    const int guildId = ownGuild(call);
    const std::string declaration = call.text("declaration");
    // An empty declaration is refused, and one of exactly kLongestDeclaration is still accepted.
    require(!declaration.empty() && utfstrlen(declaration) <= kLongestDeclaration, kBadRequest);
    call.db().run("UPDATE guilds SET declaration = ? WHERE guildId = ?", declaration, guildId);
}

const Handlers kHandlers("Guilds", {{"getMyGuildInfo", getMyGuildInfo},
                                    {"getMyGuildMemberInfo", getMyGuildMemberInfo},
                                    {"getRequestList", getRequestList},
                                    {"refuseALlMember", refuseALlMember},
                                    {"refuseOrApprovalMember", refuseOrApprovalMember},
                                    {"leaveGuild", leaveGuild},
                                    {"assignGuilder", assignGuilder},
                                    {"fixDeclaration", fixDeclaration}});

}  // namespace
}  // namespace tess::server
