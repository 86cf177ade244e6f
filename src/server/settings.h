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

    static constexpr int kCheapHashing = 1;
};

}  // namespace tess::server
