/*
 * Tests that a request sent again with the same id is answered again but not carried out again,
 * and that the kept replies are dropped once they are old.
 */
#include "server/player/player.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

constexpr int kFirstGood = 721;

struct ResendsTest : ServerTest {
    // Buys from the shop's first shelf, and tells how much of it the player has then.
    int buy(const Login& buyer, const std::string& id) {
        const Value params = Value::record(
            {{"mod", "Shop"}, {"act", "shopBuyNormal"}, {"uuid", buyer.uuid}, {"playerShopId", 1}, {"num", 1}});
        const std::string target =
            fmt::format("{}?token={}&tm={}&params={}&id={}", kGamePath,
                        requestToken(server().appKey(), buyer.token, now), now, urlEncode(toJson(params)), id);
        EXPECT_EQ(parseJson(server().answer({.isPost = true, .target = target}).body).value()["code"], "success");
        int held = 0;
        edit(buyer, [&](Call& call) { held = call.player().count(kFirstGood); });
        return held;
    }
};

TEST_F(ResendsTest, ARequestIsCarriedOutOnceHoweverOftenItIsSent) {
    const Login ann = newPlayer("Ann"), bob = newPlayer("Bob");
    const int held = buy(ann, "a");
    EXPECT_EQ(buy(ann, "b"), held + 1) << "a second purchase is no resend";
    pass(2);
    EXPECT_EQ(buy(ann, "a"), held + 1);
    EXPECT_EQ(buy(ann, "b"), held + 1);
    // Ids are counted for each player apart: Bob's "a" is a purchase of his own and brings him to
    // the count that Ann had after her first.
    EXPECT_EQ(buy(bob, "a"), held);
}

TEST_F(ResendsTest, AReplyIsKeptForAsLongAsAResendCanCome) {
    const Login ann = newPlayer("Ann");
    const int held = buy(ann, "a");
    pass(9 * 60);
    EXPECT_EQ(buy(ann, "a"), held) << "the client's last resend comes within minutes";
    EXPECT_EQ(buy(ann, "b"), held + 1);
    pass(11 * 60);
    EXPECT_EQ(buy(ann, "c"), held + 2);
    int64_t kept = 0;
    edit({}, [&](Call& call) { kept = std::ssize(call.db().rows("SELECT * FROM temp.replies")); });
    // By now "a" is 20 minutes old and "b" 11, so only the reply to "c" is left.
    EXPECT_EQ(kept, 1) << "the older replies are gone";
}

}  // namespace
}  // namespace tess::server
