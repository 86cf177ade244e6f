/*
 * Tests what players do with each other: chat, calls for help, standing orders, furnaces, mail and
 * guilds. SocialTest logs three players in to the chat, each on a Line that records what the room
 * sends; say() passes a frame in, and hearers() tells who got one and empties the records. Chat
 * and requests meet where a deed is done by a request and then announced by a frame, which the
 * room passes on only if the deed was done. The guild tests need no chat and use the plain server
 * fixture.
 */
#include "base/locations.h"
#include "rules/rows/gate_rows.h"
#include "server/guilds.h"
#include "server/help.h"
#include "server/mailbox.h"
#include "server/player/players.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

// A deaf line reads nothing, so that all that it was sent stays queued until the room trims it.
struct Line : ChatLine {
    // The size is counted and the copy made before the text is moved into frames. For a deaf line,
    // queued stays the sum of the sizes in waiting, and trim relies on that to stop before it goes
    // below zero.
    void send(std::string text) override {
        if (deaf) {
            queued += text.size();
            waiting.push_back(text);
        }
        frames.push_back(std::move(text));
    }
    size_t backlog() const override { return queued; }
    void trim(size_t most) override {
        // Drops from the front, so the oldest frames go first and the newest stay.
        for (; queued > most && !waiting.empty(); waiting.pop_front()) queued -= waiting.front().size();
    }
    void cut() override { isCut = true; }
    std::vector<std::string> frames;
    std::deque<std::string> waiting;
    bool deaf = false, isCut = false;
    size_t queued = 0;
};

struct SocialTest : ServerTest {
    struct Guest : Login {
        std::string name;
        Line line;
    };

    SocialTest() {
        for (Guest* guest : {&ann, &bob, &cat}) {
            // Assigns only the login part, so that the guest keeps its name and its line.
            static_cast<Login&>(*guest) = newPlayer(guest->name);
            open(guest->line, guest->uuid, requestToken(server().appKey(), guest->token, now));
            say(*guest, chat::kLogin, {});
            // Takes the answer to the login out of the record, so that hearers() starts from
            // nothing in each test.
            EXPECT_THAT(std::exchange(guest->line.frames, {}), testing::ElementsAre("success"));
        }
    }

    void open(Line& line, const std::string& uuid, const std::string& token) {
        server().chat().opened(line, fmt::format("/chat?uuid={}&tm={}&token={}", urlEncode(uuid), now, token));
    }
    // Encodes what the sender claims about itself. The tests for forged frames pass a guest whose
    // claims do not match the line that the frame is sent on.
    static std::string frame(const Guest& from, const char* kind, std::optional<std::string> msg,
                             ChatChannel channel = ChatChannel::World) {
        return ChatMessage{kind, from.uuid, from.name, kDefaultHeadImg, 1, channel, msg}.encode();
    }
    void say(Guest& from, const char* kind, std::optional<std::string> msg, ChatChannel channel = ChatChannel::World) {
        server().chat().received(from.line, frame(from, kind, msg, channel));
    }
    // The initials of who got a frame since the last call.
    std::string hearers() {
        std::string initials;
        for (Guest* guest : {&ann, &bob, &cat})
            initials.append(std::exchange(guest->line.frames, {}).size(), guest->name[0]);
        return initials;
    }
    int count(const Login& login, int item) {
        int held = 0;
        edit(login, [&](Call& call) { held = call.player().count(item); });
        return held;
    }

    Guest ann{{}, "Ann"}, bob{{}, "Bob"}, cat{{}, "Cat"};
};

TEST_F(SocialTest, EachChannelReachesItsOwnHearers) {
    say(ann, chat::kTalk, "hello");
    EXPECT_EQ(bob.line.frames.at(0), frame(ann, chat::kTalk, "hello"));
    EXPECT_EQ(hearers(), "ABC");

    // Others see the sender's own level and face, whatever it claims.
    edit(ann, [&](Call& call) { call.player().profile.headImg = 23; });
    server().chat().received(ann.line,
                             ChatMessage{chat::kTalk, ann.uuid, "Ann", -7, 999, ChatChannel::World, "hello"}.encode());
    const auto heard = ChatMessage::decode(bob.line.frames.at(0));
    ASSERT_TRUE(heard);
    EXPECT_EQ(std::pair(heard->headImg, heard->lv), std::pair(23, 1));
    EXPECT_EQ(heard->msg, "hello");
    EXPECT_EQ(hearers(), "ABC");

    edit(ann, [&](Call& call) {
        moveToGuild(call.player(), 7);
        moveToGuild(*call.findPlayer(cat.uuid), 7);
    });
    say(ann, chat::kTalk, "friends", ChatChannel::Guild);
    // Bob has no guild, so his line reaches nobody, himself included. The two letters expected
    // below both come from Ann's.
    say(bob, chat::kTalk, "no guild", ChatChannel::Guild);
    EXPECT_EQ(hearers(), "AC");

    // A private line names its hearer before the "|*", and the sender gets no copy.
    say(ann, chat::kTalk, bob.uuid + "|*psst", ChatChannel::Private);
    EXPECT_EQ(hearers(), "B");
    server().chat().closed(bob.line);
    say(ann, chat::kTalk, bob.uuid + "|*psst", ChatChannel::Private);
    // With the hearer gone, the frame comes back to the sender, marked as off line.
    EXPECT_EQ(ChatMessage::decode(ann.line.frames.at(0))->offLine, 1);
    EXPECT_EQ(hearers(), "A");
}

TEST_F(SocialTest, ForgedAndMalformedFramesAreDropped) {
    Line stranger;
    open(stranger, ann.uuid, "a guess");
    // The line was opened with a wrong token, so even its login gets no answer. That it also hears
    // nothing is checked at the end, after Cat has talked to everyone.
    for (const auto kind : {chat::kLogin, chat::kTalk}) server().chat().received(stranger, frame(ann, kind, "hello"));

    // Bob's own account under Ann's name, so that only the name is false.
    const Guest underAnnsName{bob, "Ann"};
    for (const std::string& forged : {
             frame(ann, chat::kTalk, "as Ann"),
             frame(underAnnsName, chat::kTalk, "as Ann"),
             frame(bob, chat::kOrder, OrderCall{ann.uuid, 101, 1, 102, 1}.write()),
             frame(bob, chat::kOrderFilled, OrderFilled{ann.uuid, "Bob", 2, 9999}.write()),
             frame(bob, chat::kFurnaceHeated, "nonsense"),
             frame(bob, chat::kTalk, std::string(5000, 'x')),
             frame(bob, "unknown", "hello"),
             std::string(4000, '['),
             std::string("{\"typeStr\":\"\xff"),
             frame(bob, chat::kTalk, ""),
             frame(bob, chat::kTalk, ann.uuid + "|*", ChatChannel::Private),
             frame(bob, chat::kTalk, {}),
         }) {
        // A second between the frames keeps Bob within his rate, so that each one is dropped for
        // what it says and not for coming too fast.
        pass(1);
        server().chat().received(bob.line, forged);
        EXPECT_EQ(hearers(), "") << forged.substr(0, 200);
    }
    say(cat, chat::kTalk, "hello");
    EXPECT_TRUE(stranger.frames.empty());
}

TEST_F(SocialTest, ACallForHelpGoesOutOnlyAsTheGameWritesIt) {
    int boss = 0, nest = 0;
    edit(ann, [&](Call& call) {
        boss = call.player().addGate(301).playerGateId;
        nest = call.player().addGate(101).playerGateId;
    });
    const int soldier = findRow<GateRow>(301)->monsters.front().id;
    // The payload carries the gate's id, the text and a soldier's id. The cases below change one
    // part at a time, so that each refusal has a single cause.
    const auto call = [&](int gate, const std::string& markup, int soldierId) {
        return chatPayload({gate, markup, soldierId});
    };
    for (const auto& [kind, payload, hearers] : std::vector<std::tuple<const char*, std::string, std::string>>{
             {chat::kBossCall, call(boss, "Help! |ff0000# Grub| ", soldier), "ABC"},
             {chat::kBossCall, "-5|*<b>|*99999999999", ""},
             {chat::kBossCall, call(boss, "Help!", soldier + 1), ""},
             {chat::kBossCall, call(nest, "Help!", soldier), ""},
             {chat::kBossCall, call(boss + nest, "Help!", soldier), ""},
             {chat::kBossCall, call(boss, "", soldier), ""},
             {chat::kBossCall, call(boss, "Help!", soldier) + "|*1", ""},
             {chat::kFurnaceCall, "My furnace is at 20\u00b0.", "ABC"},
             {chat::kFurnaceCall, "", ""},
             {chat::kFurnaceCall, "hot|*7", ""},
         }) {
        pass(1);
        say(ann, kind, payload);
        // The name bound by the loop hides the method, hence this->.
        EXPECT_EQ(this->hearers(), hearers) << payload;
    }
    // Only the one who faces the boss calls for help with it.
    say(bob, chat::kBossCall, call(boss, "Help!", soldier));
    EXPECT_EQ(hearers(), "");
}

TEST_F(SocialTest, ATalkerIsHeldToARateAndCutOffWhoKeepsOnPastIt) {
    // The game's own pace: world talk every ten seconds, a private line every second.
    for (int call = 0; call < 12; ++call) {
        pass(10);
        say(ann, chat::kTalk, "hello");
        ASSERT_EQ(hearers(), "ABC");
    }
    for (int second = 0; second < 60; ++second) {
        pass(1);
        say(ann, chat::kTalk, bob.uuid + "|*psst", ChatChannel::Private);
        ASSERT_EQ(hearers(), "B");
    }

    // Long enough to regain the whole allowance, which the next frames then use up to the last
    // one.
    pass(kChatBurst);
    for (int frame = 0; frame < kChatBurst; ++frame) say(ann, chat::kTalk, "hello");
    EXPECT_EQ(hearers().size(), 3 * kChatBurst);
    // Counting one frame regained each second: this one takes the allowance from 0 to -1. A second
    // brings it to 0, which is not enough, and the next dropped frame takes it to -1 again. Two
    // seconds bring it to 1, which lets one frame through and leaves 0.
    say(ann, chat::kTalk, "too fast");
    EXPECT_EQ(hearers(), "");
    // What was dropped is owed.
    pass(1);
    say(ann, chat::kTalk, "hello");
    EXPECT_EQ(hearers(), "");
    pass(2);
    say(ann, chat::kTalk, "hello");
    EXPECT_EQ(hearers(), "ABC");

    // Starting from 0, these leave the debt one short of the overdraft, and the frame after them
    // reaches it and has the line cut.
    for (int frame = 1; frame < kChatOverdraft; ++frame) say(ann, chat::kTalk, "flood");
    EXPECT_FALSE(ann.line.isCut);
    say(ann, chat::kTalk, "flood");
    EXPECT_TRUE(ann.line.isCut);
    // A wait that would refill the allowance does not bring a cut line back.
    pass(100);
    say(ann, chat::kTalk, "hello");
    EXPECT_EQ(hearers(), "");

    // Only the first login of a line is free: one that fails, over and over, is held to the rate too.
    Line misnamed;
    open(misnamed, bob.uuid, requestToken(server().appKey(), bob.token, now));
    const Guest bobAsBobby{bob, "Bobby"};
    // The count bounds the loop, so that a room which never cuts the line fails the test instead
    // of hanging it.
    for (int sent = 0; sent <= kChatBurst + kChatOverdraft && !misnamed.isCut; ++sent)
        server().chat().received(misnamed, frame(bobAsBobby, chat::kLogin, {}));
    EXPECT_TRUE(misnamed.isCut);
    EXPECT_TRUE(misnamed.frames.empty());

    // Another line of the same account shares its allowance, but it can always log in.
    Line again;
    open(again, ann.uuid, requestToken(server().appKey(), ann.token, now));
    server().chat().received(again, frame(ann, chat::kLogin, {}));
    EXPECT_THAT(again.frames, testing::ElementsAre("success"));
}

TEST_F(SocialTest, ListenersThatFallBehindLoseTheirOldestFramesAndStay) {
    // A deque, because the room keeps hold of each line it was given, and adding at the end of a
    // deque leaves the earlier elements where they are. A vector would move them.
    std::deque<Line> deaf;
    const auto join = [&](size_t count) {
        for (size_t index = 0; index < count; ++index) {
            Line& line = deaf.emplace_back();
            line.deaf = true;
            open(line, cat.uuid, requestToken(server().appKey(), cat.token, now));
            server().chat().received(line, frame(cat, chat::kLogin, {}));
        }
    };
    // Numbered lines of about 400 bytes, one a second.
    int said = 0;
    const auto talk = [&](size_t bytesEach) {
        for (size_t sent = 0; sent < bytesEach; sent += 400) {
            // Keeps Ann within her rate; without it her lines would be dropped and the queues
            // would not grow.
            pass(1);
            // The number is padded with zeros to 400 digits, so the decoded text tells which line
            // it was. The frame round it makes each one somewhat longer, and the margins of 1024
            // below allow for that.
            say(ann, chat::kTalk, fmt::format("{:0400}", ++said));
            hearers();
            // Frees the records of all that was sent. The queues that are measured lie in waiting
            // and are not touched.
            for (Line& line : deaf) line.frames.clear();
        }
    };
    const auto held = [&] {
        size_t bytes = 0;
        for (const Line& line : deaf) bytes += line.queued;
        return bytes;
    };
    const auto anyCut = [&] { return std::ranges::any_of(deaf, [](const Line& line) { return line.isCut; }); };

    join(1);
    talk(2 * kLongestChatBacklog);
    EXPECT_LE(deaf.back().queued, kLongestChatBacklog);
    // The queue stays within one frame of the limit, so no more was dropped than had to be.
    EXPECT_GT(deaf.back().queued, kLongestChatBacklog - 1024);
    EXPECT_EQ(ChatMessage::decode(deaf.back().waiting.back())->msg, fmt::format("{:0400}", said));
    // The first line said has been trimmed away, while the newest one is still there.
    EXPECT_NE(ChatMessage::decode(deaf.back().waiting.front())->msg, fmt::format("{:0400}", 1));

    // Together they would hold more than all may: the fullest lose the most.
    join(400);
    // Brings the 400 newcomers to a little under an equal share of what all may hold, so that the
    // 100 who join next push the sum past it. The difference must stay positive, as bytesEach is
    // unsigned.
    talk(kChatBacklogOfAll / 400 - 4096);
    join(100);
    talk(kLongestChatBacklog);
    EXPECT_LE(held(), kChatBacklogOfAll);
    EXPECT_GT(held(), kChatBacklogOfAll - 1024 * deaf.size());
    // The first line was full long before the last one joined; trimming the fullest first has
    // brought it down to the level of the newest.
    EXPECT_LE(deaf.front().queued, deaf.back().queued + 1024);
    EXPECT_FALSE(anyCut() || ann.line.isCut || bob.line.isCut);
}

TEST_F(SocialTest, AnOrderIsFilledOnceOnItsTermsAndAnnouncedOnce) {
    // Ann asks for 10 of item 101 and offers 8 of item 102.
    const OrderRecord order{101, 10, 102, 8};
    edit(ann, [&](Call& call) { call.player().state<StandingOrder>().order = order; });
    const auto fill = [&](const Login& by, const OrderRecord& seen) {
        return send(by, "Player", "responseOrder", {{"tuuid", ann.uuid}, {"order", toValue(seen)}});
    };
    EXPECT_EQ(fill(bob, order)["code"], "Err_NotEnoughItems");
    // Enough for two fillings, so that the second is refused because the order is gone and not
    // because Bob has run out.
    edit(bob, [](Call& call) { call.player().give(101, 25); });
    EXPECT_EQ(fill(ann, order)["code"], kBadRequest);
    // Bob saw other terms than the ones that stand, so he is told that this order no longer
    // exists, and nothing changes hands.
    EXPECT_TRUE(fill(bob, {101, 1, 102, 8}).has("orderExit"));
    EXPECT_EQ(fill(bob, order)["addRes"], Value::record({{"rid", 102}, {"num", 8}}));
    EXPECT_TRUE(fill(bob, order).has("orderExit"));
    // Of Bob's 25, ten went to Ann and 15 are left, so neither the filling on wrong terms nor the
    // repeated one took anything.
    EXPECT_EQ(std::tuple(count(ann, 101), count(bob, 101), count(bob, 102)), std::tuple(10, 15, 8));
    edit(ann, [](Call& call) { EXPECT_EQ(call.player().messages.size(), 1); });

    // The count is off by one from what was filled, so it is dropped. It must not use up the true
    // announcement, which is then sent twice and heard once, by Ann alone.
    say(bob, chat::kOrderFilled, OrderFilled{ann.uuid, "Bob", 101, 11}.write());
    EXPECT_EQ(hearers(), "");
    for (int times = 0; times < 2; ++times) say(bob, chat::kOrderFilled, OrderFilled{ann.uuid, "Bob", 101, 10}.write());
    EXPECT_EQ(hearers(), "A");
}

TEST_F(SocialTest, AFurnaceIsHeatedOnceByEachAndNoFurtherThanFull) {
    edit(ann, [](Call& call) { call.player().profile.temperature = 97; });
    const auto heat = [&](const Login& by) {
        return send(by, "Player", "helpTargetUpAemperature", {{"aUUID", ann.uuid}});
    };
    // Bob's help ends at 100, so it is worth 100 - 97 = 3.
    EXPECT_EQ(heat(bob)["data"]["upValue"], 3);
    EXPECT_EQ(heat(bob)["code"], "Err_HelpedAlready");
    // Cat has not helped yet, but there is nothing left to heat, and she gets an answer other than
    // Bob's.
    EXPECT_TRUE(heat(cat).has("targetHelpMax"));

    // Whoever logs in anew has the heat already.
    EXPECT_EQ(dataOf(ann, "Account", "playerInfo")["playerDB"]["temperature"], 100);
    say(bob, chat::kFurnaceHeated, FurnaceHeated{ann.uuid, "Bob", 3}.write());
    EXPECT_EQ(hearers(), "");
}

TEST_F(SocialTest, AMailGivesItsRewardsOnce) {
    const Value welcome = dataOf(ann, "Mails", "getAllMails")[3];
    const int gold = count(ann, kGoldId);
    EXPECT_EQ(send(ann, "Mails", "takeMailsReward", {{"mailId", 99}, {"type", 2}})["code"], "Err_NoSuchMail");
    // The first taking gives the mail's three rewards, the second none.
    for (const int given : {3, 0})
        EXPECT_EQ(dataOf(ann, "Mails", "takeMailsReward", {{"mailId", welcome["id"]}, {"type", 2}}).size(), given);
    edit(ann, [](Call& call) { sendMail(call.player(), "Spoils", "", {.items = {{kGoldId, 7}}, .equipment = {101}}); });
    EXPECT_EQ(dataOf(ann, "Mails", "takeAllMailsReward").size(), 3);
    // Seven of the 507 come from Spoils and the other 500 from the mails that were there before.
    // The mail taken first is counted once, although all mails were taken after it.
    EXPECT_EQ(count(ann, kGoldId), gold + 507);
    EXPECT_EQ(send(ann, "Events", "happenTownEvent")["mailsDB"].size(), 4);
}

using GuildsTest = ServerTest;

TEST_F(GuildsTest, RefusalsAreNumbersAndOnlyTheLeaderHandsOver) {
    // Set before the first player is made, so no restart is needed here.
    settings.plantSeeds = true;
    const Login ann = newPlayer("Ann");
    const auto ask = [&](const char* act, const std::string& tuuid = "", int guildId = 1) {
        return send(ann, "Guilds", act, {{"guildId", guildId}, {"tuuid", tuuid}, {"cType", 1}});
    };
    const std::string leader = ask("getMyGuildMemberInfo")["data"][1]["playerUUID"].text();
    // Ann is in guild 1, and asking about another one is refused with a number.
    EXPECT_EQ(ask("getMyGuildInfo", "", 2)["code"], 2);
    EXPECT_EQ(ask("refuseOrApprovalMember", leader)["code"], 4);
    EXPECT_EQ(ask("assignGuilder", ann.uuid)["code"], "Err_NotGuildLeader");
    // Makes Ann the leader directly in the table, since as a plain member she was just refused the
    // handing over. A leader cannot leave (code 5) until she has handed the guild to someone else.
    server().actAs(leader, [&](Call& call) { call.db().run("UPDATE guilds SET leader = ?", ann.uuid); });
    EXPECT_EQ(ask("leaveGuild")["code"], 5);
    EXPECT_EQ(ask("assignGuilder", leader)["code"], "success");
    EXPECT_EQ(ask("leaveGuild")["code"], "success");
    EXPECT_EQ(ask("getMyGuildInfo")["code"], 1);
    EXPECT_EQ(dataOf(ann, "Account", "playerInfo")["playerDB"]["guildId"], 0);
}

TEST_F(GuildsTest, AFullStarterGuildGetsASecondChapter) {
    settings.plantSeeds = true;
    Login last;
    // As many newcomers as one guild holds. They would all fit if it were empty, so the planted
    // members must be taking places for the last one to land in guild 2.
    for (int role = 0; role < kGuildCapacity; ++role) last = newPlayer(fmt::format("Warden {}", role));
    const Value guild = dataOf(last, "Guilds", "getMyGuildInfo", {{"guildId", 2}});
    EXPECT_EQ(guild["guildName"], "Name_Lanternkeepers 2");
    EXPECT_EQ(guild["members"], 4);
}

TEST_F(GuildsTest, ACardNamesTheGuildOfAMemberAndNoneForTheGuildless) {
    settings.plantSeeds = true;
    const Login ann = newPlayer("Ann"), bob = newPlayer("Bob");
    const std::string leader = dataOf(ann, "Guilds", "getMyGuildMemberInfo", {{"guildId", 1}})[1]["playerUUID"].text();
    const auto guildOnCard = [&](const std::string& uuid) {
        return send(bob, "Player", "selectTargetPlayerInfo", {{"aUUID", uuid}})["pglDB"];
    };
    const Value lanternkeepers = StrToTable(R"({level=3, guildName="Name_Lanternkeepers"})");
    EXPECT_EQ(guildOnCard(ann.uuid), lanternkeepers);
    EXPECT_EQ(guildOnCard(leader), lanternkeepers);

    dataOf(ann, "Guilds", "leaveGuild", {{"guildId", 1}});
    // Without a guild the card has no value at all here, rather than an empty record.
    EXPECT_FALSE(guildOnCard(ann.uuid).present());
}

TEST_F(GuildsTest, AnOlderWorldsNeighboursAndGuildTakeTheirNamesInEveryLanguage) {
    const TemporaryFolder folder;
    settings.dataFolder = folder.path();
    settings.plantSeeds = true;
    const Login ann = newPlayer("Ann");
    // As a world made before the names were keys stood: English names, and the renaming not yet planted.
    const auto rename = [&](const char* from, const char* to) {
        edit(ann, [&](Call& call) {
            Players& players = call.loaded<Players>();
            // ASSERT_TRUE returns from the innermost function, so here it leaves the lambda and
            // not the test.
            ASSERT_TRUE(players.rename(*players.findByName(from), to));
        });
    };
    rename("Name_LadyLarkspur", "Lady Larkspur");
    // Gives the name Sable up, so that a player can hold it when the renaming runs.
    rename("Name_Sable", "Sable (the old)");
    // A player who took a neighbour's name while it was free.
    const Login sable = newGuest();
    // Goes to Players itself, because a neighbour's name is refused when it comes by request.
    edit(sable, [](Call& call) { call.loaded<Players>().create(call.uuid(), "Sable"); });
    edit(ann, [](Call& call) {
        call.db().run("UPDATE guilds SET guildName = 'Lanternkeepers', founderName = 'Lady Larkspur'");
        // Forgets that the renaming was planted, so that the restart below plants it again on the
        // old names.
        call.db().run("DELETE FROM planted_seeds WHERE name LIKE '% named in every language'");
    });
    restart();
    for (const Login* login : {&ann, &sable}) server().accounts().logIn(login->uuid, login->token);

    const Value guild = dataOf(ann, "Guilds", "getMyGuildInfo", {{"guildId", 1}});
    EXPECT_EQ(guild["guildName"], "Name_Lanternkeepers");
    EXPECT_EQ(guild["nowGuilder"], "Name_LadyLarkspur");
    EXPECT_EQ(guild["firstGuilder"], "Name_LadyLarkspur");
    // The player keeps the name, even though the renaming now gives a neighbour the key that reads
    // as Sable.
    EXPECT_EQ(dataOf(sable, "Account", "playerInfo")["playerDB"]["nickName"], "Sable");
    // The world must also start once more with the renaming already done.
    restart();
}

}  // namespace
}  // namespace tess::server
