#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "bake/step.h"

namespace tess::bake {

// Replaces a file in one move, making its folders first, so that no reader ever sees half of it.
void writeWhole(const std::filesystem::path& path, std::string_view bytes);

// Outputs as one string and back; nothing comes back from a damaged one.
std::string bundle(const Outputs& outputs);
std::optional<Outputs> unbundle(std::string_view bytes);

// The outputs of jobs by the digest of all that went into them, shared by every build folder of a user.
// It only saves time: whatever goes wrong with it, the job is simply run.
class JobCache {
public:
    // With an empty path nothing is kept.
    explicit JobCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // $TESSARIL_BAKE_CACHE, or else tessaril-bake in the user's cache folder.
    static std::filesystem::path usualFolder();

    std::optional<Outputs> find(const std::string& key) const;
    void keep(const std::string& key, const Outputs& outputs) const;
    // Drops the entries unused for longest until the rest fit the limit.
    void prune(uintmax_t limitBytes = uintmax_t{512} << 20) const;

private:
    std::filesystem::path entry(const std::string& key) const;

    std::filesystem::path folder_;
};

}  // namespace tess::bake
