/*
 * Turns a world boss's party and its lent heroes into records and back. Reading tries the five
 * member keys in turn, and writing puts each member under the place it was read from, so a gap
 * between the lists survives the round trip. The boss's remaining health is not stored but worked
 * out from the members' damage.
 */
#include "rules/records/boss_party.h"

#include "rules/records/profile_record.h"

namespace tess {
namespace {

std::string memberKey(size_t place) {
    return "aUUID" + std::to_string(place);
}

BossParty::Member readMember(const Value& entry, size_t place) {
    auto fields = fromValue<std::vector<Value>>(entry);
    // Pads a short list so that the four reads below stay within the vector, and drops whatever
    // follows the fourth entry.
    fields.resize(4);
    const int headImg = fields[2].integer();
    return {fields[0].text(), fields[1].text(), headImg > 0 ? headImg : kDefaultHeadImg, fields[3].number(), place};
}

}  // namespace

LentHero LentHero::from(const Value& record) {
    return {fromValue<HeroRecord>(record), record["aUUID"].text()};
}

Value LentHero::asValue() const {
    return toValue(hero).set("aUUID", aUUID);
}

BossParty BossParty::from(const Value& record) {
    BossParty party{.playerGateId = record["playerGateId"].integer(),
                    .maxHp = record["maxHp"].number(),
                    .createTime = record["createTime"].number(),
                    .helpList = fromValue<std::vector<LentHero>>(record["helpList"])};
    for (size_t place = 0; place < kMostMembers; ++place) {
        if (record.has(memberKey(place))) party.members.push_back(readMember(record[memberKey(place)], place));
    }
    return party;
}

Value BossParty::asValue() const {
    Value record = Value::record({{"playerGateId", playerGateId},
                                  {"maxHp", maxHp},
                                  {"createTime", createTime},
                                  {"helpList", toValue(helpList)}});
    for (const Member& member : members)
        record.set(memberKey(member.place), Value::list({member.uuid, member.nickName, member.headImg, member.hurt}));
    return record;
}

double BossParty::hpLeft() const {
    double left = maxHp;
    for (const Member& member : members) left -= member.hurt;
    // With 1000 at most and hurts of 700 and 500, `left` is -200 and the answer 0.
    return std::max(0.0, left);
}

}  // namespace tess
