#include <gmock/gmock.h>

#include "data/literal.h"
#include "rules/records/boss_party.h"

namespace tess {
namespace {

// A member keeps the place it came in, so a party whose captain's list is missing names nobody captain.
TEST(BossParty, MembersKeepTheirPlaces) {
    const auto party =
        BossParty::from(StrToTable(R"({maxHp=100, aUUID1={"u1", "Ann", 0, 30}, aUUID3={"u3", "Bo", 7, 20}})"));
    ASSERT_EQ(party.members.size(), 2u);
    EXPECT_FALSE(party.members[0].isCaptain());
    EXPECT_EQ(party.members[0].headImg, 14);
    EXPECT_EQ(party.members[1].place, 3u);
    EXPECT_EQ(party.hpLeft(), 50);

    const Value sent = party.asValue();
    EXPECT_FALSE(sent.has("aUUID0"));
    EXPECT_EQ(fromValue<std::vector<Value>>(sent["aUUID3"]).at(1).text(), "Bo");
    EXPECT_TRUE(BossParty::from(StrToTable(R"({aUUID0={"u0", "Cy"}})")).members.at(0).isCaptain());
}

}  // namespace
}  // namespace tess
