/*
 * Takes the client through content updates, from the version question to the files on disk.
 * publish fills a temporary folder that a server thread hands out, start enters the scene, and
 * agreeToUpdate and agreeToDownload answer its two questions in that order. The server answers
 * from its own thread, so waiting for it goes by the real clock while the stage is ticked. The
 * outcome is read from the update folder, the store, the installed version and the texts on
 * screen.
 */
#include <fstream>
#include <thread>

#include "base/md5.h"
#include "data/tables.h"
#include "net/endpoints.h"
#include "net/installed_content.h"
#include "server/server_thread.h"
#include "tests/support/game_test.h"

namespace tess {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const std::string kTable = "src/app/include/Shop.lua", kPicture = "res/new/a b.bin";
// The length is given because the bytes begin with a NUL, at which a plain C string would end. The
// CR LF pair would betray a copy made in text mode.
const std::string kRows = "return {{id=77}}", kBytes("\0\xff\r\n", 4);

// The update scene against a real server on loopback.
class UpdateTest : public GameTest {
protected:
    UpdateTest() {
        // Members are built before the constructor's body runs, so the server already has its
        // address and key here.
        useServerAt(server_.address());
        app_key = server_.appKey();
    }

    static fs::path stored(const std::string& path) { return files().writableFolder() / "update" / path; }
    static void write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on file when
        // write returns. An existing file is replaced.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void put(const std::string& path, const std::string& bytes) { write(published_.path() / path, bytes); }
    // Entries are joined by "|" and their fields by "*". Publishing kRows as kTable gives
    // "two*fields|src/app/include/Shop.lua*<md5>*16*more": an entry of two fields that names no
    // published file, then path, hash, size and one extra field. The map sorts by path, so
    // kPicture is listed ahead of kTable.
    void publish(int version, const std::map<std::string, std::string>& content) {
        std::string manifest = "two*fields";
        for (const auto& [path, bytes] : content) {
            manifest += fmt::format("|{}*{}*{}*more", path, md5Hex(bytes), bytes.size());
            put(path, bytes);
        }
        put("updatelist.txt", manifest);
        put("ver.lua", fmt::format("clientVer = {}\n", version));
    }

    static bool until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            stage().tick();
            std::this_thread::yield();
        }
        // Asked once more after the loop, so a condition met by the last tick before the deadline
        // still counts.
        return condition();
    }
    static bool untilShown(const std::string& text) {
        return until([&] { return std::ranges::count(shownTexts(), text) > 0; });
    }
    static bool untilScene(const std::string& name) {
        return until([&] { return stage().scene()->name() == name; });
    }
    static void start() {
        // The counter is global and would carry over when a test enters the scene more than once;
        // the test of failing files expects an exact count in each round.
        NetRetryTimes = 0;
        App->enterScene("UpdateScene");
        stage().tick();
    }
    static void agreeToUpdate() {
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(untilShown(L("Txt_smallVer_update")));
        run(0.5);
        tap("Button_sure");
    }
    static void agreeToDownload(size_t bytes) {
        // The size is in units of 1000 bytes, cut to two decimals: 20 bytes show as 0.02 and 16
        // bytes as 0.01. The text therefore tells a full download from a resumed one.
        ASSERT_TRUE(untilShown(L("Txt_down_file_kb", std::floor(bytes / 10.0) / 100)));
        run(0.5);
        tap("Button_Ok");
    }

private:
    static Files updatedFirst() {
        Files source = files();
        // The updated src folder is searched first, so a downloaded table wins over the shipped
        // one of the same name.
        source.addSearchPathFront(stored("src"));
        return source;
    }

    // The order of these members matters. scope_ refers to clientTables_, and server_ takes its
    // folder from published_; destruction runs backwards, so the server goes before the folder it
    // serves.
    TableStore clientTables_{updatedFirst()};
    TablesScope scope_{clientTables_};
    TemporaryFolder published_;
    server::ServerThread server_{server::Settings{.updateFolder = published_.path(), .plantSeeds = false}};
};

TEST_F(UpdateTest, AnInterruptedUpdateResumes) {
    publish(4301, {{kPicture, kBytes}, {kTable, kRows}});
    start();
    agreeToUpdate();
    agreeToDownload(kBytes.size() + kRows.size());
    // The picture is listed first, so the update is broken off between the two files: one is
    // stored, and the version has not moved yet.
    ASSERT_TRUE(until([] { return fs::exists(stored(kPicture)); }));
    EXPECT_EQ(installedVersion(), 4300);

    start();
    agreeToUpdate();
    // Only the table's 16 bytes are asked for now, as the picture from the first run is kept.
    agreeToDownload(kRows.size());
    ASSERT_TRUE(untilShown(L("Version") + device().getVersion() + "-4301"));
    EXPECT_EQ(readFile(stored(kPicture)), kBytes);
    // The record's key is the path with its slashes turned into dashes.
    EXPECT_EQ(store().getString("clientmd5:src-app-include-Shop.lua"), md5Hex(kRows));
    EXPECT_TRUE(GetAllDB("Shop").has(77));
    EXPECT_EQ(ClientVer, 4300);
    EXPECT_TRUE(untilScene("StartScene"));
}

TEST_F(UpdateTest, AListedFileWithoutARecordIsFetchedThoughTheGameShipsIt) {
    const std::string shipped = "res/shader/Gray.fsh", bytes = files().read(shipped).value_or("");
    ASSERT_FALSE(bytes.empty());
    // The published bytes equal the shipped ones, so comparing contents would find nothing to
    // fetch; what sets this file apart is that no hash is recorded for it.
    publish(4301, {{shipped, bytes}});
    start();
    agreeToUpdate();
    agreeToDownload(bytes.size());
    EXPECT_TRUE(untilShown(L("txt_downloader_state") + "completed"));
    EXPECT_EQ(readFile(stored(shipped)), bytes);
}

TEST_F(UpdateTest, AFileThatKeepsFailingEndsInTheFatalBoxWithTheOldCopyIntact) {
    // Each fault is laid over a good publication: bytes that don't match the listed hash, a
    // matching hash on Lua that doesn't parse, and a folder with something in it where the .part
    // file would go. The listed size is 16 bytes in all three cases, so the same download question
    // fits.
    const std::function<void()> faults[] = {
        [&] { put(kTable, "return {{id=66}}"); },
        [&] {
            publish(4301, {{kTable, "return {{id=66,,"}});
        },
        [&] { fs::create_directories(stored(kTable + ".part") / "in the way"); },
    };
    write(stored(kTable), "return {{id=1}}");
    for (const auto& fault : faults) {
        publish(4301, {{kTable, "return {{id=77}}"}});
        fault();
        start();
        agreeToUpdate();
        agreeToDownload(kRows.size());
        ASSERT_TRUE(untilShown(L("Txt_downloaded_lua_file_wrong")));
        // The count ends one past the limit: the try that exceeds it brings up the box.
        EXPECT_EQ(NetRetryTimes, NetConnectMaxNum + 1);
        EXPECT_EQ(readFile(stored(kTable)), "return {{id=1}}");
        EXPECT_EQ(installedVersion(), 4300);
    }
    run(0.5);
    tap("Button_sure");
    EXPECT_TRUE(device().quitting());
}

TEST_F(UpdateTest, NothingIsMadeForAPathThatLeavesItsPlace) {
    const std::string absolute = files().writableFolder() / "out/x";
    // A path that climbs out, an absolute one, one that climbs by backslashes, and a Lua file
    // under res instead of src.
    for (const std::string& path : std::vector<std::string>{"../out/x", absolute, "res\\..\\x/y", "res/Shop.lua"}) {
        publish(4301, {});
        // The manifest is written by hand because publish would also store the file, and for these
        // paths that could land outside the published folder.
        put("updatelist.txt", path + "*" + md5Hex("") + "*10");
        start();
        agreeToUpdate();
        agreeToDownload(10);
        EXPECT_TRUE(untilShown(L("Txt_downloaded_lua_file_wrong"))) << path;
        // Not even the update folder may have been created.
        EXPECT_TRUE(fs::is_empty(files().writableFolder())) << path;
    }
}

TEST_F(UpdateTest, ARepairFetchesTheTablesAgainWithinItsMajorVersion) {
    // The stored version equals the published one and the recorded hash matches the published
    // table, so neither calls for a download; FixClientConfig does.
    store().setInt("ClientVer", 5000);
    store().setString("clientmd5:src-app-include-Shop.lua", md5Hex(kRows));
    write(stored(kTable), "damaged");
    publish(5000, {{kTable, kRows}});
    FixClientConfig = 1;
    start();
    // The damaged table is gone after the scene's first tick, before either question has been
    // answered.
    EXPECT_FALSE(fs::exists(stored(kTable)));
    agreeToUpdate();
    agreeToDownload(kRows.size());
    ASSERT_TRUE(untilScene("StartScene"));
    EXPECT_EQ(readFile(stored(kTable)), kRows);
    EXPECT_EQ(installedVersion(), 5000);
    EXPECT_FALSE(repairPending());
}

TEST_F(UpdateTest, AMajorUpdateSendsThePlayerToTheWebPage) {
    // Stands in for the device, keeps the address it is asked to open and reports success if that
    // isn't empty. The test holds its own pointer to read it afterwards.
    struct Phone : Device {
        int getNetType() const override { return 0; }
        bool openAddress(const std::string& url) override { return !(opened = url).empty(); }
        std::string opened;
    };
    const auto phone = std::make_shared<Phone>();
    platform().device = phone;
    GameWeb = "http://example.org/";
    publish(5000, {});
    start();
    for (const char* question : {"Txt_bigVer_update", "Txt_net_check"}) {
        ASSERT_TRUE(untilShown(L(question)));
        run(0.5);
        tap("Button_sure");
    }
    EXPECT_EQ(phone->opened, GameWeb);
}

// The music is read as the scene comes up, before the first picture, and the title music plays.
TEST_F(UpdateTest, TheMusicIsReadAtEntry) {
    size_t bytes = 0;
    for (const char* music : {"battle", "bgm", "bgm_map", "bgm2"})
        bytes += files().read(fmt::format("res/music/{}.mp3", music)).value_or("").size();
    // Without this, missing music files would make the sum 0 and the comparison below would pass
    // whatever was kept.
    ASSERT_GT(bytes, 0u);
    start();
    EXPECT_GE(audio().keptBytes(), bytes);
    EXPECT_THAT(playing(), Contains(HasSubstr("music/bgm.mp3")));
}

TEST_F(UpdateTest, OnlyAUsableVersionFileLeadsOn) {
    // Nothing is published yet, so there is no ver.lua to be had. The two files tried afterwards,
    // one without a number and one below 4300, lead on to StartScene without storing a version.
    start();
    EXPECT_TRUE(untilShown(L("Connection Failed")));
    for (const char* notNewer : {"clientVer = ", "clientVer = 4299"}) {
        put("ver.lua", notNewer);
        start();
        EXPECT_TRUE(untilScene("StartScene"));
        EXPECT_FALSE(store().has("ClientVer"));
    }
}

}  // namespace
}  // namespace tess
