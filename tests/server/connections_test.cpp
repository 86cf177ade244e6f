#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <random>

#include "base/locations.h"
#include "base/url.h"
#include "rules/signing.h"
#include "server/server_thread.h"

namespace tess::server {
namespace {

using namespace std::chrono_literals;

// Plain bytes over loopback, from a chosen address of it. Every read gives up after a few seconds.
class RawClient {
public:
    explicit RawClient(const std::string& server, const char* from = "127.0.0.1", int receiveBuffer = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 5};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in own{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &own.sin_addr);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&own), sizeof own), 0);
        const Url url = Url::split(server);
        sockaddr_in there{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.port))};
        inet_pton(AF_INET, url.host.c_str(), &there.sin_addr);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&there), sizeof there), 0);
    }
    ~RawClient() { close(socket_); }

    void patience(std::chrono::milliseconds time) {
        const timeval patience{.tv_sec = time.count() / 1000, .tv_usec = time.count() % 1000 * 1000};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }

    void send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(sent);
        }
    }
    void stopSending() { shutdown(socket_, SHUT_WR); }
    void get(const std::string& target, const std::string& fields = "") {
        send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + fields + "\r\n");
    }

    // The status of the next answer, with its head read; 0 when the connection ends first.
    int status() {
        while (received_.find("\r\n\r\n") == std::string::npos)
            if (!receive()) return 0;
        const size_t end = received_.find("\r\n\r\n") + 4;
        const std::string head = received_.substr(0, end);
        received_.erase(0, end);
        return head.starts_with("HTTP/1.1 ") ? std::stoi(head.substr(9, 3)) : -1;
    }
    // Whether the connection was reset rather than closed or silent, as of the last read.
    bool wasReset() const { return lastError_ == ECONNRESET; }
    // What arrives until the server closes the connection or goes silent, read at that pace.
    std::string rest(std::chrono::milliseconds pace = 0ms) {
        while (receive()) std::this_thread::sleep_for(pace);
        return std::exchange(received_, {});
    }

private:
    bool receive() {
        char piece[65536];
        const ssize_t length = recv(socket_, piece, sizeof piece, 0);
        lastError_ = length < 0 ? errno : 0;
        if (length <= 0) return false;
        received_.append(piece, length);
        return true;
    }

    int socket_, lastError_ = 0;
    std::string received_;
};

class Connections : public testing::Test {
protected:
    void startServer(ConnectionLimits limits = {}) {
        std::ofstream(updates.path() / "ver.lua") << "clientVer = 4301";
        server.emplace(Settings{.updateFolder = updates.path(), .plantSeeds = false}, 0, limits);
    }
    // Puts an update file "big.bin" of so many bytes of noise in the folder that the server serves, and returns them.
    std::string publishBigFile(size_t size) const {
        std::string bytes(size, 0);
        std::mt19937 dice(7);
        std::ranges::generate(bytes, [&] { return static_cast<char>(dice()); });
        std::ofstream(updates.path() / "big.bin", std::ios::binary) << bytes;
        return bytes;
    }
    const std::string& address() const { return server ? server->address() : otherAddress; }

    // Of a new connection's request for the version.
    int statusOfNew(const char* from = "127.0.0.1") {
        RawClient client(address(), from);
        client.get("/update/ver.lua", "Connection: close\r\n");
        const int status = client.status();
        if (status == 200) {
            EXPECT_EQ(client.rest(), "clientVer = 4301");
        }
        return status;
    }

    const TemporaryFolder updates;
    std::optional<ServerThread> server;
    // Of a server that a test runs by itself.
    std::string otherAddress;
};

TEST_F(Connections, AnOversizedHeadIsRefusedAndTheServerServesOn) {
    // Of so many bytes each, line ends included.
    const auto shortFields = [](int count, size_t length = 11) {
        std::string fields;
        for (int n = 0; n < count; ++n) fields += fmt::format("X-{:04}: {}\r\n", n, std::string(length - 10, 'b'));
        return fields;
    };
    const auto emptyFields = [](int count) {
        std::string fields;
        for (int n = 0; n < count; ++n) fields += "a:\r\n";
        return fields;
    };
    std::string bigFields;
    for (int n = 0; n < 100; ++n) bigFields += fmt::format("X-{}: {}\r\n", n, std::string(6 << 10, 'b'));
    struct Case {
        const char* what;
        std::string target, fields;
        int status;
    };
    const auto field = [](size_t name, size_t value) {
        return fmt::format("{}: {}\r\n", std::string(name, 'n'), std::string(value, 'v'));
    };
    const auto version = [](size_t query) { return fmt::format("/update/ver.lua?{}", std::string(query, 'q')); };
    const std::vector<Case> cases = {
        {"a field of 64 KiB", "/update/ver.lua", field(3, 65534), 431},
        {"a field name of 70,000 bytes", "/update/ver.lua", field(70'000, 1), 431},
        {"a field of 9 KiB", "/update/ver.lua", field(3, 9 << 10), 431},
        {"a request line of 260 KiB", version(260 << 10), "", 414},
        {"a request line of 600 KiB", version(600 << 10), "", 414},
        {"a head of 600 KiB in fields of 6 KiB", "/update/ver.lua", bigFields, 431},
        {"fields of 30 KB in all", "/update/ver.lua", shortFields(99, 300), 200},
        {"fields of 40 KB in all", "/update/ver.lua", shortFields(99, 400), 431},
        // With the host.
        {"100 fields", "/update/ver.lua", shortFields(99), 200},
        {"101 fields", "/update/ver.lua", shortFields(100), 431},
        {"5,000 empty fields", "/update/ver.lua", emptyFields(5000), 431},
        {"a request line of 250 KiB", version(250 << 10), shortFields(99), 200},
    };
    startServer();
    for (const auto& [what, target, fields, status] : cases) {
        SCOPED_TRACE(what);
        RawClient client(address());
        client.get(target, fields);
        EXPECT_EQ(client.status(), status);
        EXPECT_EQ(statusOfNew(), 200);
    }
}

TEST_F(Connections, AFileArrivesWholeAndAReaderThatStopsIsCutOff) {
    const std::string bytes = publishBigFile(24 << 20);
    startServer({.stalledReader = 300ms});

    RawClient reader(address());
    reader.get("/update/big.bin", "Connection: close\r\n");
    ASSERT_EQ(reader.status(), 200);
    EXPECT_TRUE(reader.rest() == bytes);

    RawClient staller(address(), "127.0.0.1", 64 << 10);
    staller.get("/update/big.bin");
    std::this_thread::sleep_for(1500ms);
    ASSERT_EQ(staller.status(), 200);
    EXPECT_LT(staller.rest().size(), bytes.size());
    EXPECT_EQ(statusOfNew(), 200);
}

TEST_F(Connections, AClientThatStopsSendingOnceItHasAskedGetsTheWholeAnswer) {
    const std::string bytes = publishBigFile(2 << 20);
    startServer();

    for (const char* fields : {"", "Connection: close\r\n"}) {
        SCOPED_TRACE(fields);
        RawClient reader(address(), "127.0.0.1", 64 << 10);
        reader.get("/update/big.bin", fields);
        reader.stopSending();
        // Slowly, so that the server has read the end while it still holds much of the answer.
        std::this_thread::sleep_for(300ms);
        ASSERT_EQ(reader.status(), 200);
        EXPECT_TRUE(reader.rest(5ms) == bytes);
        EXPECT_FALSE(reader.wasReset());
    }
}

TEST_F(Connections, ATransferCodingOtherThanChunkedIsRefusedAndWhatFollowsIsNotAnswered) {
    const std::string smuggled = "GET /update/ver.lua HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    struct Case {
        const char* fields;
        int status;
    };
    const Case cases[] = {
        {"Transfer-Encoding: xchunked\r\n", 501},
        {"Transfer-Encoding: chunked, gzip\r\n", 501},
        {"Transfer-Encoding: gzip\r\n", 501},
        // Not HTTP.
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", 0},
        // A body, which no request has.
        {"Transfer-Encoding: chunked\r\n", 0},
        {"Content-Length: 5\r\n", 0},
    };
    startServer();
    for (const auto& [fields, status] : cases) {
        SCOPED_TRACE(fields);
        RawClient client(address());
        client.send(fmt::format("GET /update/ver.lua HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", fields) +
                    "5\r\nhello\r\n0\r\n\r\n" + smuggled);
        EXPECT_EQ(client.status(), status);
        EXPECT_EQ(client.rest().find("HTTP/1.1"), std::string::npos);
        EXPECT_EQ(statusOfNew(), 200);
    }
}

TEST_F(Connections, AHalfSentHeadHoldsLittleAndNotForLong) {
    startServer({.wholeRequest = 1000ms});
    // Heads that do not end: fields that go past what any head may hold, and long request lines, which take a share
    // of what all of them may hold together.
    RawClient fields(address());
    fields.send("GET /update/ver.lua HTTP/1.1\r\n");
    for (int n = 0; n < 66; ++n) fields.send(fmt::format("X-{:02}: {}\r\n", n, std::string(4000, 'v')));
    EXPECT_EQ(fields.status(), 431);
    EXPECT_EQ(statusOfNew(), 200);
    // A field that never ends, after lines that the server has parsed and a byte of it that tells the last of them
    // whole.
    RawClient endless(address());
    endless.send("GET /update/ver.lua HTTP/1.1\r\nHost: 127.0.0.1\r\nX");
    std::this_thread::sleep_for(100ms);
    for (int n = 0; n < 10; ++n) endless.send(std::string(4000, 'v'));
    EXPECT_EQ(endless.status(), 431);
    std::vector<std::unique_ptr<RawClient>> lines;
    for (int n = 0; n < 160; ++n) {
        const std::string from = fmt::format("127.0.0.{}", 2 + n % 8);
        lines.push_back(std::make_unique<RawClient>(address(), from.c_str()));
        lines.back()->send("GET /update/ver.lua?" + std::string(20 << 10, 'q'));
    }

    const auto start = std::chrono::steady_clock::now();
    std::map<int, int> statuses;
    for (const auto& line : lines) {
        line->patience(3s);
        ++statuses[line->status()];
    }
    EXPECT_EQ(statusOfNew(), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_GE(statuses[503], 20);
    // The others, for taking too long.
    EXPECT_EQ(statuses[0] + statuses[503], 160);
}

TEST_F(Connections, OneAddressHoldsAFewLongHeadsAndTheRestOfTheWorldIsHeard) {
    startServer();
    // Whole, in fields that take it past what a head may hold for nothing.
    const auto statusOfLong = [&](const char* from) {
        RawClient client(address(), from);
        client.get("/update/ver.lua",
                   fmt::format("X-A: {0}\r\nX-B: {0}\r\nX-C: {0}\r\nConnection: close\r\n", std::string(8000, 'v')));
        return client.status();
    };
    // More heads that never end than all addresses together may hold.
    std::vector<std::unique_ptr<RawClient>> heads;
    for (int n = 0; n < 120; ++n) {
        heads.push_back(std::make_unique<RawClient>(address(), "127.0.0.2"));
        heads.back()->send("GET /update/ver.lua HTTP/1.1\r\nX-Long: " + std::string(20 << 10, 'q'));
    }
    // Once one more from there is turned away, the server has heard as many of those as it holds.
    int status = 200;
    for (int tries = 0; tries < 50 && status == 200; ++tries) status = statusOfLong("127.0.0.2");
    EXPECT_EQ(status, 503);

    EXPECT_EQ(statusOfLong("127.0.0.3"), 200);
    EXPECT_EQ(statusOfNew("127.0.0.2"), 200);

    // Heads of short lines, 256 bytes each, after a request line of 255, so that each piece of 4 KiB that the server
    // reads ends a byte into a line: the parser takes every whole line of it, and keeps the head's bytes itself.
    std::vector<std::unique_ptr<RawClient>> lined;
    for (int n = 0; n < 4; ++n) {
        lined.push_back(std::make_unique<RawClient>(address(), "127.0.0.4"));
        std::string head = fmt::format("GET /update/ver.lua?{} HTTP/1.1\r\n", std::string(224, 'q'));
        for (int line = 0; line < 80; ++line) head += fmt::format("X-{:04}: {}\r\n", line, std::string(246, 'v'));
        ASSERT_EQ(head.size() % 256, 255);
        lined.back()->send(head);
    }
    status = 200;
    for (int tries = 0; tries < 20 && status == 200; ++tries) status = statusOfLong("127.0.0.4");
    EXPECT_EQ(status, 503);
}

TEST_F(Connections, AStalledReaderIsResetAndTheKernelKeepsLittleForIt) {
    publishBigFile(2 << 20);
    startServer({.stalledReader = 300ms});

    RawClient staller(address(), "127.0.0.1", 64 << 10);
    for (int asks = 0; asks < 8; ++asks) staller.get("/update/big.bin");
    std::this_thread::sleep_for(1500ms);
    // All that it gets now is what the kernels held for it when the server gave up.
    ASSERT_EQ(staller.status(), 200);
    EXPECT_LT(staller.rest().size(), 1 << 20);
    EXPECT_TRUE(staller.wasReset());
    EXPECT_EQ(statusOfNew(), 200);
}

TEST_F(Connections, PastTheLimitsAConnectionIsRefusedAndChatCounts) {
    // The chat keeps only a connection signed by a player, who is made before the server's thread starts.
    std::ofstream(updates.path() / "ver.lua") << "clientVer = 4301";
    Server world(Settings{.updateFolder = updates.path(), .plantSeeds = false});
    const std::string guest = world.accounts().createGuest().uuid;
    world.accounts().logIn(guest, "");
    Listener listener(world, "127.0.0.1:0", {.inAll = 4, .fromOneAddress = 3});
    otherAddress = listener.address();
    struct Serving {
        Listener& listener;
        std::thread thread{[this] { listener.run(); }};
        ~Serving() {
            listener.stop();
            thread.join();
        }
    } serving{listener};

    const std::string upgrade =
        "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    const int64_t now = std::time(nullptr);
    auto chat = std::make_unique<RawClient>(address());
    chat->get(fmt::format("/chat?uuid={}&tm={}&token={}", urlEncode(guest), now, requestToken(world.appKey(), "", now)),
              upgrade);
    ASSERT_EQ(chat->status(), 101);
    RawClient second(address()), third(address());
    second.get("/update/ver.lua");
    EXPECT_EQ(second.status(), 200);
    third.get("/update/ver.lua");
    EXPECT_EQ(third.status(), 200);

    EXPECT_EQ(statusOfNew(), 503) << "a fourth from one address";
    RawClient elsewhere(address(), "127.0.0.2");
    elsewhere.get("/update/ver.lua");
    EXPECT_EQ(elsewhere.status(), 200);
    EXPECT_EQ(RawClient(address(), "127.0.0.3").status(), 503) << "a fifth in all, before it asks";

    chat.reset();
    int status = 503;
    for (int tries = 0; tries < 100 && status == 503; ++tries) {
        std::this_thread::sleep_for(20ms);
        status = statusOfNew();
    }
    EXPECT_EQ(status, 200);
}

}  // namespace
}  // namespace tess::server
