/*
 * Checks what a KeyValueStore still holds after a kill, over a damaged file and on a full disk.
 * Each test but the damaged one writes with one store and reads the file back through a new one,
 * so that only what reached the disk counts. FullDisk limits writing for as long as it lives,
 * which makes the blocks' scopes part of the tests.
 */
#include "engine/io/key_value_store.h"

#include <csignal>
#include <fstream>

#include "base/locations.h"
#include "tests/support/faults.h"
#include "tests/support/full_disk.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

TEST(KeyValueStore, AKillKeepsWhatWasFlushedAndNothingElse) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "new" / "store.db";
    // A zero byte, both quotes and a byte that is not UTF-8, with the length given because of the
    // zero.
    const std::string bytes("a\0'\"\xff", 5);
    const auto writeAndDie = [&] {
        KeyValueStore store(file);
        store.setInt("volume", -7);
        store.setString("bytes", bytes);
        store.setString("gone", "soon");
        store.flush();
        store.remove("gone");
        store.flush();
        store.setInt("volume", 99);
        std::raise(SIGKILL);
    };
    // The writer runs in a child process. SIGKILL cannot be caught and runs no destructor, so the
    // unflushed 99 is lost and -7 remains.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const KeyValueStore store(file);
    EXPECT_EQ(store.getInt("volume"), -7);
    EXPECT_EQ(store.getString("bytes"), bytes);
    EXPECT_EQ(store.getString("gone", "absent"), "absent");
    // The key exists but its bytes are no number, so the fallback is returned.
    EXPECT_EQ(store.getInt("bytes", 60), 60);
    // Files that the store keeps beside the database must be as private as the database itself.
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
}

TEST(KeyValueStore, ADamagedFileIsNamedAndTheRunGoesOn) {
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "store.db") << std::string(4096, 'x');
    KeyValueStore store(folder.path() / "store.db");
    expectFault("store.db");
    store.setInt("volume", 3);
    store.flush();
    EXPECT_EQ(store.getInt("volume"), 3);
}

// The disk fills during play: the changes wait in memory, one line says so, and nothing is lost once there is room.
TEST(KeyValueStore, OnAFullDiskChangesWaitUntilThereIsRoom) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "store.db";
    const std::string large(200'000, 'k');
    {
        KeyValueStore store(file);
        store.setString("account", "ann");
        store.setString("gone", "soon");
        store.flush();
        {
            // The limit is the present size of the write-ahead log, so the log cannot grow.
            const FullDisk full(fs::file_size(file.string() + "-wal"));
            store.setString("large", large);
            store.remove("gone");
            for (int frame = 0; frame < 5; ++frame) store.flush();
            store.setString("volume", "3");
            store.flush();
            EXPECT_EQ(store.getString("large"), large);
        }
        // Six flushes failed, but one complaint is all that may be heard.
        EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("store.db")));
        store.flush();
    }
    const KeyValueStore store(file);
    EXPECT_EQ(store.getString("account"), "ann");
    EXPECT_EQ(store.getString("large"), large);
    EXPECT_EQ(store.getInt("volume"), 3);
    EXPECT_FALSE(store.has("gone"));
}

// Started on a full disk, the player is still who they were, though nothing of this run is kept.
TEST(KeyValueStore, OnAFullDiskAtTheStartWhatWasSavedIsRead) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "store.db";
    // No flush here: closing the store at the end of the statement saves the change.
    KeyValueStore(file).setString("account", "ann");
    {
        const FullDisk full(0);
        // Declared after full, so the store also closes while the disk has no room, and "bob" is
        // not written then either.
        KeyValueStore store(file);
        EXPECT_EQ(store.getString("account"), "ann");
        store.setString("account", "bob");
        store.flush();
    }
    expectFault("store.db");
    EXPECT_EQ(KeyValueStore(file).getString("account"), "ann");
}

}  // namespace
}  // namespace tess
