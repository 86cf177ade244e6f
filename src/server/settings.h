#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/locations.h"

namespace tess::server {

struct Settings {
    // Holds "server.db" and "app.key", both or neither: with one alone, or an empty database, the server does not
    // start. Without a folder, the world lasts as long as the server.
    std::filesystem::path dataFolder;
    // Holds "ver.lua", "updatelist.txt" and the files that it lists.
    std::filesystem::path updateFolder = shippedFolder();
    // Without one, the key is the data folder's, which is made at random on the first run.
    std::string appKey;

    // Milliseconds since 1970; without one, the real time.
    std::function<int64_t()> clock;
    // Makes all chance repeat, account ids included: for tests and scripted play only.
    std::optional<uint64_t> seed;
    // Hashing a credential takes 2 to this power KiB of memory, and time to match. Tests use kCheapHashing.
    int hashingCost = 16;
    // Whether the world gets its seeds: the first other players, guilds and so on.
    bool plantSeeds = true;
    // How many accounts one address may register, and how many roles it may make, at once; as many again come back
    // to it over each hour. Load tests of many guests from one machine raise it.
    int newcomersPerAddress = 20;
    // While the disk of the data folder has less free room than this, no account or role is made, so that what is
    // left goes to the players who have one.
    uint64_t keptFreeOnDisk = 128 << 20;

    static constexpr int kCheapHashing = 1;
};

}  // namespace tess::server
