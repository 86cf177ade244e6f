/*
 * Tests chat, private talk, the guild hall, the mailbox and the lending of heroes, mostly in a
 * running game whose chat socket is a scripted one. ChatTest swaps the endpoint in and connects;
 * after that a test plays the far side by calling the stored events, and reads what the client
 * said from the endpoint's list. Frames enter as text and show up as entries in the ChatMessage
 * lists, as events, as rows in a window or as credited resources. The game server is separate from
 * the chat and is reached through onServer.
 */
#include <gmock/gmock.h>

#include "app/in_process_network.h"
#include "core/events.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/json.h"
#include "drive/screen.h"
#include "drive/steps.h"
#include "engine/io/platform.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/player/correspondence.h"
#include "model/player/user.h"
#include "net/chat_client.h"
#include "net/request.h"
#include "screens/map/world_map_scene.h"
#include "screens/social/chat_layer.h"
#include "screens/social/chat_text.h"
#include "screens/social/private_chat_layer.h"
#include "screens/town/town_layer.h"
#include "screens/town/town_scenery.h"
#include "server/help.h"
#include "server/player/players.h"
#include "server/player/prepared.h"

namespace tess {
namespace {

// An endpoint that says whatever the test makes it say.
struct ScriptedEndpoint : WebSocketClient {
    struct Socket : WebSocket {
        explicit Socket(ScriptedEndpoint& endpoint) : endpoint(endpoint) {}
        // The socket keeps no state of its own: it counts as open exactly while the client's
        // ChatWebSocketLogin is 1.
        bool isOpen() const override { return ChatWebSocketLogin == 1; }
        // Kept parsed so that tests can read single fields. The text must be valid JSON, because
        // the result is dereferenced at once.
        void send(std::string text) override { endpoint.sent.push_back(*parseJson(text)); }
        ScriptedEndpoint& endpoint;
    };
    std::unique_ptr<WebSocket> connect(const std::string&, WebSocketEvents given) override {
        ++connections;
        // Each new connection replaces the handlers, so tests always speak to the newest socket.
        latest = std::move(given);
        return std::make_unique<Socket>(*this);
    }
    void poll() override {}
    // Returned as a copy on purpose: a handler such as closed may connect again, and connect
    // overwrites latest while that handler is still running.
    WebSocketEvents events() const { return latest; }

    WebSocketEvents latest;
    int connections = 0;
    std::vector<Value> sent;
};

struct ChatTest : testing::Test {
    ChatTest() {
        play.wait(1.2);
        // The endpoint has to be in place before connectChat, which would otherwise open its
        // connection through another one. Calling opened then makes the client send its login
        // frame, the first entry in sent.
        platform().sockets = endpoint;
        connectChat();
        endpoint->events().opened();
    }
    void steps(const std::string& lines) { drive::runSteps(play, lines); }
    void hear(const char* kind, std::string msg, const std::string& from = "them", int headImg = 1) {
        endpoint->events().message(ChatMessage{kind, from, "Them", headImg, 1, ChatChannel::World, msg}.encode());
    }

    // Declared before play and therefore destroyed after it, so the sockets' reference to the
    // endpoint holds while the game shuts down.
    std::shared_ptr<ScriptedEndpoint> endpoint = std::make_shared<ScriptedEndpoint>();
    drive::Playthrough play{{.save = "newcomer"}};
};

TEST(Talk, OnlyTheMarksOfKnownEmoticonsBecomePictures) {
    // A mark counts only between bars and with a known number; the bars around it are dropped and
    // the text on both sides stays as pieces of its own.
    EXPECT_THAT(readTalk("a|【001】||【112】|b"),
                testing::ElementsAre(TalkPiece{"a"}, TalkPiece{"newRes/emotion/emotion_001.png", true},
                                     TalkPiece{"newRes/emotion/emotion_112.png", true}, TalkPiece{"b"}));
    // Each of these stays one piece of plain text, bars included: numbers just outside 001 to 112,
    // a number in another notation, a path, a mark cut short and a picture tag.
    for (const auto literal : {"|【000】|", "|【113】|", "|【1e1】|", "|【../x】|", "|【", "|richImg#ui/star.png|"})
        EXPECT_THAT(readTalk(literal), testing::ElementsAre(TalkPiece{literal}));
}

TEST_F(ChatTest, ALostConnectionIsTriedThreeTimesInARow) {
    EXPECT_EQ(endpoint->sent.at(0)["typeStr"], "login");
    EXPECT_FALSE(endpoint->sent.at(0).has("msg"));
    // One loss that is mended comes first, so that the tries are seen to start over after a
    // successful opening. Of the four losses that follow, the first three each connect again and
    // the fourth gives up.
    endpoint->events().closed();
    endpoint->events().opened();
    endpoint->connections = 0;
    for (int closes = 0; closes < 4; ++closes) endpoint->events().closed();
    EXPECT_EQ(endpoint->connections, 3);
    EXPECT_FALSE(sendChat(chat::kTalk, "lost"));
}

TEST_F(ChatTest, OnlySoundAnswersMeantForThePlayerAreCredited) {
    const std::string me = User->getUid();
    // Each answer is wrong in one way: no amount, a field too many, a negative amount, an amount
    // not written as a whole number, or an addressee whose id has an x added and so is not the
    // player.
    for (const auto fields :
         {"|*Them|*101", "|*Them|*101|*5|*6", "|*Them|*101|*-5", "|*Them|*101|*1e9", "x|*Them|*101|*5"})
        hear(chat::kOrderFilled, me + fields);
    for (const auto fields : {"|*Them|*nan", "|*Them|*5000", "x|*Them|*5"}) hear(chat::kFurnaceHeated, me + fields);
    // Empty, cut short, not an object, and an unknown channel: such frames must be dropped without
    // a trace.
    for (const auto frame : {"", "{", "[1]", "{\"typeStr\":\"talk\",\"channel\":9}"}) endpoint->events().message(frame);
    EXPECT_EQ(User->getResourceNum(101), 0);
    EXPECT_EQ(User->getTemperature(), 0);

    // The sender's name contains the separator |* itself. The amount must still be read as 5 and
    // not as 999, so write has to keep the name from splitting into fields.
    hear(chat::kOrderFilled, OrderFilled{me, "A|*2|*999", 101, 5}.write());
    EXPECT_EQ(User->getResourceNum(101), 5);
    EXPECT_TRUE(ChatMessageData.empty());
}

TEST_F(ChatTest, EachFrameIsFiledByItsKindAndChannel) {
    const EventKey told[] = {EVENT_CHAT_RECONNECT, EVENT_CHAT_MESS, EVENT_PRIVATE_CHAT_MESS,
                             EVENT_CHAT_EXCHANGE_RESPONSE};
    std::vector<EventMessage> heard;
    // The node carries the listener, so it has to live as long as the test wants to hear events.
    const auto ear = make<Node>();
    listenToEvents(*ear, [&](const EventMessage& event) {
        if (std::ranges::count(told, event.msg_key) > 0) heard.push_back(event);
    });
    // Delivers one frame and returns the keys of the watched events it caused, in order. This
    // relies on the events being sent out before message returns.
    const auto frame = [&](const std::string& json) {
        heard.clear();
        endpoint->events().message(json);
        std::vector<EventKey> keys;
        for (const EventMessage& event : heard) keys.push_back(event.msg_key);
        return keys;
    };
    const size_t world = ChatMessageData.size(), guild = ChatMessageGuildsData.size();
    const size_t talks = ChatMessagePrivateData.size();
    const std::string me = User->getUid(), answer = OrderFilled{me, "Pal", 101, 5}.write();

    // The bare word "success" is accepted although it is not JSON, and is told as a reconnection.
    EXPECT_THAT(frame("success"), testing::ElementsAre(EVENT_CHAT_RECONNECT));
    // An answer to an exchange is passed on as an event with its whole payload, but is not filed
    // as talk, though it came on the world channel.
    EXPECT_THAT(frame(R"({"typeStr":"exchange_response","aUUID":"pal","channel":1,"msg":")" + answer + "\"}"),
                testing::ElementsAre(EVENT_CHAT_EXCHANGE_RESPONSE));
    EXPECT_EQ(heard.at(0).id.text(), answer);
    EXPECT_EQ(ChatMessageData.size(), world);

    // The channel arrives here as the text "2" and must still be read as the guild's.
    EXPECT_THAT(frame(R"({"typeStr":"talk","aUUID":"pal","channel":"2","msg":"evening"})"),
                testing::ElementsAre(EVENT_CHAT_MESS));
    EXPECT_EQ(ChatMessageGuildsData.size(), guild + 1);

    // The player's own whisper comes back marked offLine: a notice says that the other is absent,
    // and neither an event nor a conversation results.
    EXPECT_THAT(frame(R"({"typeStr":"talk","aUUID":")" + me + R"(","channel":3,"offLine":1,"msg":"pal|*hi"})"),
                testing::IsEmpty());
    steps("until {That player is not here} 1");
    EXPECT_EQ(ChatMessagePrivateData.size(), talks);

    // The same whisper comes twice. The first opens the conversation and carries the flag false;
    // the second finds it and carries true, so one conversation holds two entries.
    for (const bool known : {false, true}) {
        EXPECT_THAT(frame(R"({"typeStr":"talk","aUUID":"pal","channel":3,"msg":")" + me + R"(|*psst"})"),
                    testing::ElementsAre(EVENT_PRIVATE_CHAT_MESS));
        EXPECT_EQ(heard.at(0).id.flag(), known);
        EXPECT_EQ(heard.at(0).index.text(), "pal");
    }
    ASSERT_EQ(ChatMessagePrivateData.size(), talks + 1);
    EXPECT_EQ(ChatMessagePrivateData.back().datas.size(), 2);
    EXPECT_FALSE(ChatMessagePrivateData.back().isRead);

    ASSERT_TRUE(ChatWebSocketCoon->send(chat::kTalk, "hello"));
    EXPECT_EQ(endpoint->sent.back()["channel"], 1);
    EXPECT_EQ(endpoint->sent.front()["channel"], 1);
}

TEST_F(ChatTest, ConversationsStandNewestFirstAndGlowUntilRead) {
    const auto whisper = [&](const std::string& from, const std::string& text) {
        const std::string payload = PrivateTalk{User->getUid(), text}.write();
        endpoint->events().message(ChatMessage{chat::kTalk, from, from, 1, 1, ChatChannel::Private, payload}.encode());
    };
    for (const char* from : {"Ann", "Bea", "Cy"}) whisper(from, "hi");
    steps("tap Button_chat\ntap Button_private");
    const auto window = ChatPrivateInstance.lock();
    ASSERT_TRUE(window);
    auto& people = window->at<ListView>("ListView_2");
    auto& said = window->at<ListView>("ListView_1");
    EXPECT_THAT((std::array{people.item(0)->name(), people.item(1)->name(), people.item(2)->name()}),
                testing::ElementsAre("Cy", "Bea", "Ann"));
    // Rows are named by the other player's id. The shader tells their state: Fire for unread,
    // white for the one chosen, Normal for one read and left.
    const auto look = [&](const char* uuid) { return people.content().at(uuid).at("Image_bg").shaderName(); };
    EXPECT_EQ(look("Ann"), "Fire");

    steps("tap PrivateChatLayer/ListView_2/{Bea}");
    EXPECT_EQ(look("Bea"), "white");
    EXPECT_TRUE(conversationWith("Bea")->isRead);
    EXPECT_EQ(said.itemCount(), 1);
    // Choosing the open conversation again must not add its lines a second time.
    steps("tap PrivateChatLayer/ListView_2/{Bea}");
    EXPECT_EQ(said.itemCount(), 1);

    // Bea's window is open, so her new line is shown at once and stays read, while Ann's
    // conversation turns unread again.
    whisper("Bea", "again");
    whisper("Ann", "more");
    EXPECT_EQ(said.itemCount(), 2);
    EXPECT_TRUE(conversationWith("Bea")->isRead);
    EXPECT_FALSE(conversationWith("Ann")->isRead);
    steps("tap PrivateChatLayer/ListView_2/{Cy}");
    EXPECT_EQ(look("Bea"), "Normal");
    EXPECT_EQ(look("Cy"), "white");
    EXPECT_EQ(look("Ann"), "Fire");
}

TEST_F(ChatTest, TheWindowKeepsTheNewestFiftyAndSurvivesBrokenRows) {
    // Of 120 lines the last 50 remain, numbers 71 to 120, so the top row is <71>.
    for (int number = 1; number <= 120; ++number) hear(chat::kTalk, fmt::format("<{}>", number));
    steps("tap Button_chat");
    auto& list = worldMap()->chatLayer->at<ListView>("ListView_1");
    const auto topText = [&] { return list.item(0)->at("Panel_content").children().at(0)->shownText(); };
    EXPECT_EQ(topText(), "<71>");
    EXPECT_EQ(list.percent(), 100);

    // Three messages with an unknown head, item or gate. Each still takes a row, which pushes out
    // 71, 72 and 73 and leaves <74> on top of 50.
    hear(chat::kOrder, "them|*x", "them", -7);
    hear(chat::kOrder, "them|*99999|*1|*101|*1");
    hear(chat::kBossCall, "1|*help|*99999");
    EXPECT_EQ(list.itemCount(), 50);
    EXPECT_EQ(topText(), "<74>");
    steps("count Button_Help 0");
}

TEST(GuildHall, TheWorldsGuildAndItsPeopleGoByTheirNamesInThePlayersLanguage) {
    // The language is given when a game starts, so this test runs a game of its own.
    drive::Playthrough play{{.language = "cn", .save = "veteran"}};
    drive::runSteps(play,
                    "wait 1.2\nbuilding townhouse\nexpect Text_GuildName 守灯会\ntap Panel_Sign\n"
                    "expect Text_Leader_0 飞燕草夫人\ntap Button_Apply\nexpect ListView/Text_Name 哨笛儿");
    // The sign is lettered like the game's other labels.
    const TextStyle sign = dynamic_cast<const Text&>(*drive::select("Text_GuildName").at(0)).style();
    EXPECT_EQ(sign.font, LABEL_TTFCONFIG.file);
    EXPECT_EQ(sign.size, 23);
    EXPECT_EQ(sign.outline, 2);
}

// The brass corners of a window reach this far along its edges.
constexpr double kBrassCornerReach = 87;

TEST_F(ChatTest, NoEmoticonReachesUnderTheBrassCornersOfItsGrid) {
    steps("tap Button_chat\ntap Button_Face");
    const Node& grid = worldMap()->chatLayer->at("Panel_eps/Panel_bg");
    const Rect window = grid.parent()->worldBounds();
    // Half a unit less than the full reach, so an emoticon that just touches a corner's tip still
    // passes.
    const double inside = kBrassCornerReach - 0.5;
    const Vec2 cornerTips[] = {{window.x + inside, window.y + inside},
                               {window.right() - inside, window.y + inside},
                               {window.x + inside, window.top() - inside},
                               {window.right() - inside, window.top() - inside}};
    for (const auto& child : grid.children()) {
        const auto& emoticon = dynamic_cast<const Widget&>(*child);
        for (const Vec2 tip : cornerTips) EXPECT_FALSE(emoticon.reaches(tip)) << emoticon.name();
    }
}

TEST_F(ChatTest, AHeroIsLentOnceAndRewarded) {
    std::string borrower;
    int playerGateId = 0;
    // The borrower's id and gate are made on the server and carried out through the captured
    // variables, because the call for help below has to name both.
    play.onServer([&](server::Call& call) {
        server::Player& quill = *call.loaded<server::Players>().findByName("Name_Quill");
        borrower = quill.uuid();
        playerGateId = quill.addGate(301).playerGateId;
    });
    // The text of the call holds colour and picture marks, bars included, and must still leave the
    // gate's id readable.
    hear(chat::kBossCall, BossCall{playerGateId, "Help with|ff0000#the dragon#99|richImg#ui/star.png", 63}.write(),
         borrower);
    steps("tap Button_chat\ntap Button_Help");
    // The boss's head fills its shrunken cell as a soldier's head fills any cell: at the cell's width over 90, in the
    // middle.
    const Node& icon = *drive::select("HeadNode/Panel/Panel_HeadIcon").at(0);
    // The cell is 0.84 * 0.65 * 168 = 91.728 wide, so the head is scaled by 91.728 / 90, about
    // 1.019.
    EXPECT_NEAR(icon.width(), 0.84 * 0.65 * 168, 0.01);
    EXPECT_NEAR(icon.at("head").scaleX(), icon.width() / 90, 1e-9);
    EXPECT_NEAR(icon.at("head").x(), icon.width() / 2, 1e-9);
    // Going with nobody chosen sends no request, and a second choice replaces the first, so one
    // mark remains.
    steps(R"(tap Button_Go
             sent Events/choiceHelpWorldBossHero 0
             tap ListView_Player/Text_Level[1]
             tap ListView_Player/Text_Level[2]
             count ListView_Player/Image_Select 1
             tap Button_Go
             holds 1 2300
             holdings)");
    // The client tells the borrower through the chat, so the last frame sent names the hero that
    // was lent.
    const auto lent = HeroLent::read(endpoint->sent.back()["msg"].text()).value();
    EXPECT_EQ(lent.requester, borrower);
    play.onServer([&](server::Call& call) {
        EXPECT_EQ(call.findPlayer(borrower)->state<server::LentHeroes>().loans.at(0).hero.id, lent.playerHeroId);
    });

    // The same hero is offered again straight to the server, past the window, so the refusal is
    // the server's own.
    SendServerMsg({"Events",
                   "choiceHelpWorldBossHero",
                   {{"helpPheroId", lent.playerHeroId}, {"playerGateId", playerGateId}, {"tuuid", borrower}}});
    steps("until {already helped} 2\nholdings");
}

TEST_F(ChatTest, OnlyItsCaptainAnnouncesAWorldBoss) {
    const auto announcements = [&](int playerGateId, const std::string& captain) {
        // Cleared for each gate, so the count covers only what this gate's arrival sent.
        endpoint->sent.clear();
        User->addGate(
            toValue(GateRecord{.playerGateId = playerGateId, .gateId = 301, .x = 900, .y = 900, .tpUUID = captain}));
        SendEventDispatcher(EVENT_GET_NEW_GATE, playerGateId);
        return endpoint->sent.size();
    };
    EXPECT_EQ(announcements(90, "them"), 0);
    EXPECT_EQ(announcements(91, User->getUid()), 1);
}

TEST_F(ChatTest, ConversationsOutliveALoginButNotAChangeOfAccount) {
    openCorrespondence();
    EXPECT_EQ(ChatMessagePrivateData.size(), 1);
    // Only cur_UUID differs between the two openings, so the account alone decides whether
    // conversations are kept.
    cur_UUID = "somebody else";
    openCorrespondence();
    EXPECT_TRUE(ChatMessagePrivateData.empty());
}

// Until a letter is chosen the left page holds its placeholder, which says nothing of how many letters there are.
TEST(Mailbox, ThePlaceholderStandsUntilALetterIsShownAndClaimsNothing) {
    drive::Playthrough play{{.save = "newcomer"}};
    // Replies are held back for a second and the look comes after half of it: the request is out,
    // but no letter can have arrived.
    drive::runSteps(play, "wait 1.2\ndelay 1\nbuilding mailbox\nwait 0.5\nsent Mails/getAllMails 1");
    const auto placeholder = drive::select("defalt_show");
    ASSERT_EQ(placeholder.size(), 1u);
    EXPECT_EQ(drive::textIn(*placeholder.front()), "");
    drive::runSteps(play, "delay 0\nwait 1\ngone defalt_show 0\nexpect Image_left/title \"Welcome to Lanternwick\"");
}

TEST_F(ChatTest, MailThatCameSinceTheLastLookLightsTheMailbox) {
    const auto marks = [] { return worldMap()->town->scenery->getRedPointNewMess("mailbox_light"); };
    steps("building mailbox\nsent Mails/getAllMails\ntap Button_close");
    // The letter is added on the server alone, so the mailbox stays dark until the client next
    // hears from it.
    play.onServer(
        [](server::Call& call) { server::preparePlayer(call.player(), StrToTable("{mails={{title='More'}}}")); });
    EXPECT_FALSE(marks());
    // An hour is skipped and some time run, so that the client sends happenTownEvent; after that
    // the new letter is known.
    steps("forget\nskip 3600\nwait 43\nsent Events/happenTownEvent");
    EXPECT_TRUE(marks());
}

}  // namespace
}  // namespace tess
