#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/locations.h"
#include "base/log.h"
#include "server/handlers.h"
#include "server/player/player.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_server.h"

namespace tess::server {
namespace {

constexpr int kItem = 101;

// Writes to two tables, so that half a request would show.
const Schema kSchema("CREATE TABLE IF NOT EXISTS receipts (n INTEGER)");

void earn(Call& call) {
    call.db().run("INSERT INTO receipts VALUES (?)", 1);
    call.player().give(kItem, 1);
}

const Handlers kHandlers("Test", {{"earn", earn}});

class Durability : public ServerTest {
protected:
    Durability() {
        settings.dataFolder = folder.path();
        ann = newPlayer("Ann");
        edit(ann, [](Call& call) { call.player().pay(kItem, call.player().count(kItem)); });
    }
    ~Durability() override { restart(); }

    bool earnOne() { return send(ann, "Test", "earn")["code"] == "success"; }

    // What the next server finds on the disk.
    int storedEarnings() {
        restart();
        int held = 0;
        edit(ann, [&](Call& call) {
            held = call.player().count(kItem);
            EXPECT_EQ(std::ssize(call.db().rows("SELECT n FROM receipts")), held);
            EXPECT_EQ(call.db().rows("PRAGMA integrity_check")[0][0].text(), "ok");
        });
        restart();
        return held;
    }

    // Runs a server in another process and kills it a little after so many successes. Returns how many it reported.
    int earnUntilKilled(int successes, int microseconds) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            server().accounts().logIn(ann.uuid, ann.token);
            while (earnOne() && write(ends[1], "+", 1) == 1) {
            }
            _exit(1);
        }
        close(ends[1]);
        int reported = 0;
        for (char mark; read(ends[0], &mark, 1) == 1;) {
            if (++reported != successes) continue;
            usleep(microseconds);
            kill(child, SIGKILL);
        }
        close(ends[0]);
        waitpid(child, nullptr, 0);
        EXPECT_GE(reported, successes);
        return reported;
    }

    const TemporaryFolder folder;
    Login ann;
};

TEST_F(Durability, AKilledServerKeepsEverythingThatItAcknowledged) {
    int stored = storedEarnings();
    for (int round = 0; round < 8; ++round) {
        const int acknowledged = stored + earnUntilKilled(dice().between(1, 20), dice().between(0, 2000));
        stored = storedEarnings();
        // The last request may have been stored and not yet answered.
        EXPECT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1));
    }
}

// So that a power loss too keeps what was acknowledged: SQLite's FULL.
TEST_F(Durability, EachCommitIsFlushedToTheDisk) {
    static constexpr int kFull = 2;
    edit(ann, [](Call& call) { EXPECT_EQ(call.db().first("PRAGMA synchronous")->front().whole(), kFull); });
}

TEST_F(Durability, EachFullDiskIsOneLineWhenItBeginsAndOneWhenItEnds) {
    std::vector<std::string> lines;
    setLogSink(
        [&](std::string_view line, bool fault) { lines.push_back(fmt::format("{}{}", fault ? "FAULT: " : "", line)); });
    int acknowledged = 0;
    for (int episode = 0; episode < 2; ++episode) {
        {
            const FullDisk full(file_size(folder.path() / "server.db-wal") + 50'000);
            for (int tries = 0; tries < 30; ++tries) acknowledged += earnOne();
            EXPECT_EQ(send(ann, "Account", "playerInfo")["code"], "success") << "reading needs no room";
            EXPECT_FALSE(earnOne());
        }
        EXPECT_TRUE(earnOne());
        ++acknowledged;
        EXPECT_TRUE(earnOne());
        ++acknowledged;
    }
    setLogSink({});
    std::erase_if(lines, [](const std::string& line) { return line.find("store the world") == std::string::npos; });
    const auto began = testing::StartsWith("FAULT: The server cannot store the world: ");
    const auto ended = "The server can store the world again.";
    EXPECT_THAT(lines, testing::ElementsAre(began, ended, began, ended));
    EXPECT_THAT(takeFaults(), testing::SizeIs(2));
    EXPECT_THAT(acknowledged, testing::Gt(4));
    EXPECT_EQ(storedEarnings(), acknowledged);
}

TEST_F(Durability, ADamagedRoleIsNamedOnceAndLeftAsItIs) {
    edit({}, [&](Call& call) { call.db().run("UPDATE players SET state = '{\"lev' WHERE uuid = ?", ann.uuid); });
    for (int tries = 0; tries < 3; ++tries) EXPECT_FALSE(earnOne());
    EXPECT_THAT(takeFaults(), testing::ElementsAre(fmt::format(
                                  "The stored role of {} is damaged, and the server cannot read it", ann.uuid)));
    edit({}, [&](Call& call) {
        EXPECT_EQ(call.db().first("SELECT state FROM players WHERE uuid = ?", ann.uuid)->front().text(), "{\"lev");
    });
}

}  // namespace
}  // namespace tess::server
