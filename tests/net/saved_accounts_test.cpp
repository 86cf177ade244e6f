/*
 * Runs the shared UserInfo against the test's key-value store. Accounts go in as one table literal
 * under saveUsers and positions as integers that count from 1, so a test can change UserInfo and
 * then read the store or load it back. The last test turns a server record into GameServerUrl by
 * way of the remembered index.
 */
#include "net/saved_accounts.h"

#include "tests/support/game_test.h"

namespace tess {
namespace {

using SavedAccounts = GameTest;

TEST_F(SavedAccounts, AreStoredAsATableLiteral) {
    store().setString("saveUsers", R"({{uuid="odd"}})");
    UserInfo.loadAccounts();
    UserInfo.makeCurrent({"a", "a", ""});
    UserInfo.makeCurrent({"b", "say \"hi\"", "t"});
    // The uuid a is listed already, so its entry takes the new name and token in place and the
    // index is 2 again.
    UserInfo.makeCurrent({"a", "Ann", "u"});
    EXPECT_EQ(store().getString("saveUsers"),
              R"({{uuid="odd"},{uuid="a",name="Ann",token="u"},{uuid="b",name="say \"hi\"",token="t"}})");
    EXPECT_EQ(store().getInt("cur_userIndex"), 2);

    // A literal that breaks off leaves no current account, even though index 2 is still stored.
    store().setString("saveUsers", "{{uuid=");
    UserInfo.loadAccounts();
    EXPECT_EQ(UserInfo.current(), nullptr);
}

TEST_F(SavedAccounts, DeletingKeepsOrReplacesTheCurrentOne) {
    const struct {
        int current, deleted;
        // Deleting 3 while on 3 falls back to the first; deleting 1 while on 3 keeps c, now
        // second.
        std::string currentAfter;
    } cases[] = {{3, 3, "a"}, {1, 1, "b"}, {3, 1, "c"}, {1, 2, "a"}};
    for (const auto& [current, deleted, currentAfter] : cases) {
        UserInfo = {.saveUsers = {{"a"}, {"b"}, {"c"}}, .cur_userIndex = current};
        UserInfo.remove(deleted);
        UserInfo.loadAccounts();
        EXPECT_EQ(UserInfo.current()->uuid, currentAfter);
    }
}

TEST_F(SavedAccounts, ADisplayNameEndsOnAWholeCharacter) {
    EXPECT_EQ((SavedAccount{"0123456789abcdefgh", ""}.displayName()), "0123456789abcdef");
    // These characters take 3 bytes each, so a cut at 16 bytes keeps five, or 15 bytes.
    EXPECT_EQ((SavedAccount{"u", "一二三四五六七"}.displayName()), "一二三四五");
}

TEST_F(SavedAccounts, TheRememberedServerIsChosenEvenWhenItIsNotListed) {
    const auto server = [](int state, std::string host, std::string dir) {
        return GameServer::from(
            Value::record({{"server_id", state}, {"host", host}, {"port", 8080}, {"dir", dir}, {"state", state}}));
    };
    // In a dir the backslash becomes a slash and spaces go.
    UserInfo.gameServerList = {server(1, "north", "realm\\play game "), server(0, "south", "shut")};
    EXPECT_THAT(UserInfo.gameServerList, testing::ElementsAre(testing::Field(&GameServer::listed, true),
                                                              testing::Field(&GameServer::listed, false)));
    const struct {
        int stored, chosen;
        // Positions 0 and 9 name no server and give the first.
        std::string url;
    } cases[] = {{0, 1, "http://north:8080/realm/playgame"},
                 {2, 2, "http://south:8080/shut"},
                 {9, 1, "http://north:8080/realm/playgame"}};
    for (const auto& [stored, chosen, url] : cases) {
        store().setInt("cur_serverIndex", stored);
        UserInfo.chooseServer(UserInfo.rememberedServer());
        EXPECT_EQ(UserInfo.cur_serverIndex, chosen) << stored;
        EXPECT_EQ(GameServerUrl, url) << stored;
        EXPECT_EQ(store().getInt("cur_serverIndex"), chosen) << stored;
    }
}

}  // namespace
}  // namespace tess
