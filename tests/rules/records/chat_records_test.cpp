#include <gmock/gmock.h>

#include "rules/records/chat_records.h"

namespace tess {
namespace {

// Words of a private message may hold the separator themselves, and the whole of them is kept.
TEST(ChatPayloads, PrivateWordsKeepTheSeparator) {
    const auto talk = PrivateTalk::read(PrivateTalk{"u1", "a|*b"}.write());
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->addressee, "u1");
    EXPECT_EQ(talk->text, "a|*b");
    EXPECT_FALSE(PrivateTalk::read("u1"));
}

TEST(ChatPayloads, CallsNeedEveryFieldAndSaneNumbers) {
    const auto order = OrderCall::read(OrderCall{"u1", 101, 10, 102, 8}.write());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->costNum, 8);
    for (const auto broken : {"u1|*101|*10|*102", "u1|*101|*10|*102|*8|*1", "u1|*101|*0|*102|*8", "u1|*101|*-1|*102|*8",
                              "u1|*101|*1e3|*102|*8", "u1|*101|*9999999999|*102|*8"})
        EXPECT_FALSE(OrderCall::read(broken)) << broken;

    const auto boss = BossCall::read(BossCall{7, "ff0000#Help#90", 63}.write());
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->markup, "ff0000#Help#90");
    EXPECT_EQ(boss->soldierId, 63);
    EXPECT_FALSE(BossCall::read("7|*help"));
}

// A helper's name cannot move the fields of the answer that carries it.
TEST(ChatPayloads, AnAnswerNamesItsAddressee) {
    const ChatMessage answer{.typeStr = chat::kOrderFilled, .msg = OrderFilled{"u1", "A|*2|*9", 101, 5}.write()};
    EXPECT_EQ(addresseeOfAnswer(answer), "u1");
    EXPECT_EQ(OrderFilled::read(answer.payload())->getNum, 5);
    EXPECT_FALSE(addresseeOfAnswer({.typeStr = chat::kTalk, .msg = "u1|*hi"}));
}

}  // namespace
}  // namespace tess
