/*
 * Runs the rename dialog against scripted server replies. The fixture gives the player exactly the
 * price, opens the dialog and types a name; confirm then queues a reply and presses the button.
 * Coins, label and event may change only after a full success.
 */
#include "panels/naming_dialog.h"

#include "core/events.h"
#include "data/tables.h"
#include "engine/ui/text_field.h"
#include "model/player/user.h"
#include "tests/support/online_game_test.h"

namespace tess {
namespace {

using testing::Contains;

class RenameTest : public OnlineGameTest {
protected:
    RenameTest() {
        // Member initializers run before this body, so price and shownName are ready here.
        User = createUser("u1");
        User->addResource(kCoinId, price);
        listenToEvents(listening, [this](const auto& event) {
            if (event.msg_key == EVENT_SET_NICKNAME) announced = event.id.text();
        });
        shownName.setName("Text_NickName");
        ShowChangeNameLayer(&root());
        node<TextField>("TextField_NickName").setText("Wren");
    }
    void confirm(const std::string& reply) {
        // The reply is queued before the tap that sends the request, and the half second leaves
        // time to handle it.
        http->answerNext("Player/changePlayerName", {.status = 200, .body = reply});
        tap("Panel_Naming/Button_Sure");
        run(0.5);
    }

    const int price = static_cast<int>(systemPar("editNameCost"));
    Text& shownName = root().add<Text>();
    Span listening;
    std::string announced;
};

TEST_F(RenameTest, IsPaidForOnlyOnceTheServerHasAccepted) {
    shot("rename");
    confirm(R"({"code":"Err_Sys"})");
    // A success code alone isn't enough: with isSame set the name counts as taken, and no coins
    // go.
    confirm(R"({"code":"success","isSame":true})");
    EXPECT_THAT(shownTexts(), Contains(L("Txt_NickNameRepeat")));
    EXPECT_EQ(User->getCoin(), price);

    confirm(R"({"code":"success"})");
    EXPECT_EQ(lastSent("Player/changePlayerName")["nickName"], "Wren");
    EXPECT_EQ(User->getCoin(), 0);
    EXPECT_EQ(shownName.text(), "Wren");
    EXPECT_EQ(announced, "Wren");
    EXPECT_FALSE(showing("Panel_Naming"));
}

TEST_F(RenameTest, IsNotSentWithoutThePrice) {
    // One coin short is enough to stop the request.
    User->decreaseResource(kCoinId, 1);
    confirm("");
    EXPECT_EQ(http->timesSent("Player/changePlayerName"), 0);
    EXPECT_THAT(shownTexts(), Contains(L("Txt_coin_notengouth")));
    tap(Vec2{10, 10});
    EXPECT_FALSE(showing("Panel_Naming"));
}

TEST_F(RenameTest, RandomNamesAreInThePlayersLanguage) {
    const auto isAscii = [](unsigned char byte) { return byte < 0x80; };
    EXPECT_TRUE(std::ranges::all_of(GetRandomNickName(), isAscii));
    setGameLanguage("cn");
    const std::string chinese = GetRandomNickName();
    setGameLanguage("en");
    // In UTF-8 each byte of a Chinese character is 0x80 or above, so one ASCII byte gives away a
    // wrong name. Emptiness is tested apart, since any_of finds nothing in an empty string.
    EXPECT_FALSE(chinese.empty() || std::ranges::any_of(chinese, isAscii)) << chinese;
}

}  // namespace
}  // namespace tess
