#include "engine/io/key_value_store.h"

#include <csignal>
#include <fstream>

#include "base/locations.h"
#include "tests/support/faults.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

TEST(KeyValueStore, AKillKeepsWhatWasFlushedAndNothingElse) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "new" / "store.db";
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
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const KeyValueStore store(file);
    EXPECT_EQ(store.getInt("volume"), -7);
    EXPECT_EQ(store.getString("bytes"), bytes);
    EXPECT_EQ(store.getString("gone", "absent"), "absent");
    EXPECT_EQ(store.getInt("bytes", 60), 60);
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

}  // namespace
}  // namespace tess
