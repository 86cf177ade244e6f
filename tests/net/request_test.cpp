/*
 * Tests the client's requests from the built address to the handled reply. `SendServerMsg` signs
 * and encodes a message, `http` records it and can be told to answer badly or not at all, and
 * `run` lets time pass so that answers, resends and notices happen. `Net_GetFixedPack` and the
 * state handlers are also called directly with replies made by hand. Server addresses, login token
 * and retry count are globals that the tests set or check.
 */
#include "net/request.h"

#include "base/md5.h"
#include "base/url.h"
#include "core/events.h"
#include "net/reply_codes.h"
#include "net/saved_accounts.h"
#include "tests/support/online_game_test.h"

namespace tess {
namespace {

using namespace testing;

class RequestTest : public OnlineGameTest {
protected:
    RequestTest() { store().setInt("initFlag", 1); }
    // The callback holds a pointer to the fixture and copies each reply, so `replies` can be read
    // after the exchange has ended.
    ReplyCallback keep() {
        return [this](const Reply& reply) { replies.push_back(reply); };
    }
    std::vector<Reply> replies;
};

TEST_F(RequestTest, IsSignedEncodedAndSentToTheEndpointOfItsAct) {
    UserInfo.makeCurrent({.uuid = "u1"});
    GameServerUrl = "http://game:1/g";
    LoginToken = "tok";
    ClientVer = 4321;
    SendServerMsg({"M", "init", {{"t", "a +é"}}});
    SendServerMsg({"M", "notice", {{"uuid", ""}}});
    // The token hashes the key, the login token and the same time that is sent as tm. In the text
    // a blank becomes + and a real plus %2B. The current uuid is added to the message, but the
    // second one keeps the empty uuid it came with. The id ends in a part that varies, so only its
    // start is compared.
    EXPECT_THAT(
        http->sent()[0].url,
        StartsWith(
            "http://game:1/g?token=" + md5Hex(app_key + "-tok-1800000000") +
            "&tm=1800000000&ver=4321&params=%7B%22mod%22%3A%22M%22%2C%22act%22%3A%22init%22%2C%22t%22%3A%22a+%2B%C3%A9"
            "%22%2C%22uuid%22%3A%22u1%22%7D&id=1800000000-"));
    EXPECT_THAT(http->sent()[1].url, StartsWith(LoginServerUrl + "?"));
    EXPECT_EQ(http->sent()[1].params["uuid"], "");
}

TEST_F(RequestTest, RepliesAreDecodedAsTheyCameAndCleanedOnlyIfNeedBe) {
    const struct {
        std::string text;
        // The first text is valid and must not be cleaned, or its escaped quotes would be lost.
        // The second parses only after cleaning. The third has the same fault but is padded by
        // 262,144 blanks and is given up. An array at the top is no record and counts as not
        // decoded.
        Value said;
    } cases[] = {{R"({"said":"1/2 \"quoted\" \\"})", "1/2 \"quoted\" \\"},
                 {R"({\"said\":\"twice\"})", "twice"},
                 {R"({\"said\":\"too long\"})" + std::string(256 << 10, ' '), {}},
                 {R"(["said"])", {}},
                 {"", {}}};
    for (const auto& [text, said] : cases) {
        EXPECT_EQ(Net_GetFixedPack(text)["said"], said) << text.substr(0, 40);
        EXPECT_EQ(Net_GetFixedPack(text).decoded(), said.present());
    }
}

TEST_F(RequestTest, AReplySetsTheClockAndShowsItsError) {
    Net_GetFixedPack(R"({"serverTime":"1800000500","code":"Err_Unheard"})");
    Net_GetFixedPack(R"({"serverTime":"soon","code":"Err_BadRequest"})");
    // The second serverTime is no number, so the clock stays where the first one set it.
    EXPECT_DOUBLE_EQ(GetFixedClientTime(), 1800000500);
    run(0.5);
    EXPECT_THAT(shownTexts(), IsSupersetOf({L("Err_Sys") + ":Err_Unheard", L("Err_BadRequest")}));
}

TEST_F(RequestTest, AFailedExchangeIsSentAgainBehindTheOverlay) {
    // Status 207 counts as a failed exchange and leads to a resend. The 206 ends it: its body
    // cannot be decoded, yet it reaches the callback once, as an undecoded reply.
    http->answerNext("Account/init", {.status = 207});
    http->answerNext("Account/init", {.status = 206, .body = "not JSON"});
    http->setDelay(30);
    SendServerMsg({"Account", "init"}, keep(), Blocking{"Knocking"});
    EXPECT_THAT(shownTexts(), Contains("Knocking"));
    run(1.7);
    EXPECT_THAT(shownTexts(), IsSupersetOf({L("Txt_Net_Error", 1), L("Txt_net_disconnect")}));
    run(5);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0].decoded());
    EXPECT_EQ(NetRetryTimes, 0);
    EXPECT_THAT(shownTexts(), Not(Contains(L("Txt_Net_Error", 1))));
}

TEST_F(RequestTest, AResendKeepsTheIdThatNoOtherRequestHas) {
    http->answerNext("Account/init", {.status = 207});
    for (int count = 0; count < 2; ++count) SendServerMsg({"Account", "init"});
    run(3);
    const auto idOf = [&](size_t nth) { return parseQuery(http->sent().at(nth).url)["id"]; };
    // Both messages are equal and leave in the same second, so the time alone would not tell them
    // apart. The third send is the first message again and must carry the first id.
    EXPECT_NE(idOf(1), idOf(0));
    EXPECT_EQ(idOf(2), idOf(0));
}

TEST_F(RequestTest, ABlockingRequestGivesUpAfterThreeSends) {
    GameServerUrl = "http://gone:7430/game";
    http->setReachable(false);
    SendServerMsg({"Account", "init"}, keep(), Blocking());
    run(4);
    // One send and two resends. After that the callback is not called; the game returns to the
    // start scene and to the login server's address.
    EXPECT_EQ(http->timesSent("Account/init"), 3);
    EXPECT_EQ(sceneName(), "StartScene");
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_EQ(GameServerUrl, LoginServerUrl);
}

TEST_F(RequestTest, GivingUpEndsEveryOtherRetry) {
    NetConnectMaxNum = 3;
    http->setReachable(false);
    for (int count = 0; count < 3; ++count) SendServerMsg({"Account", "init"}, keep());
    run(2);
    const Weak<Node> firstEntered = stage().scene();
    ASSERT_EQ(sceneName(), "StartScene");
    run(10);
    // Three first sends and three resends: the retries are limited for the requests together.
    // Another retry after giving up would add sends or enter the start scene a second time, which
    // the comparison below would show.
    EXPECT_EQ(http->timesSent("Account/init"), 6);
    EXPECT_TRUE(firstEntered == stage().scene());
}

TEST_F(RequestTest, NoCredentialReachesTheLog) {
    std::string log;
    setLogSink([&](std::string_view line, bool) { log += line; });
    LoginToken = "sesame3";
    // The three values share the word "sesame", so one search covers them. The log must still
    // contain "login", otherwise an empty log would pass.
    SendServerMsg({"Account", "login", {{"passwd", "sesame1"}, {"openId", "sesame2"}, {"loginToken", LoginToken}}});
    run(0.1);
    // The sink refers to the local `log`, so it has to be removed before the test ends.
    setLogSink({});
    EXPECT_THAT(log, AllOf(HasSubstr("login"), Not(HasSubstr("sesame")), Not(HasSubstr(app_key))));
}

TEST_F(RequestTest, NumberedCodesBecomeNotices) {
    const auto coded = [](Value code) { return Reply(Value::record({{"code", code}})); };
    Span listening;
    int successes = 0, cleared = 0;
    listenToEvents(listening, [&](const auto& event) { cleared += event.msg_key == EVENT_CLEAR_GATE; });
    // Only "success" runs the callback, once in each handler, which makes 2. The numbers 2 and 6
    // and the empty reply must not count as success.
    for (const Reply& reply : {coded("success"), coded(2), coded(6), Reply()}) {
        UnionStateHandler(reply, [&] { ++successes; });
        WorldBossStateHandler(reply, [&] { ++successes; });
    }
    run(0.5);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(cleared, 1);
    EXPECT_THAT(shownTexts(), IsSupersetOf({L("Txt_NotInThisUnion"), L("Txt_wb_noexist")}));
}

}  // namespace
}  // namespace tess
