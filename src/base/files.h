#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// The bytes of a file on disk, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Finds assets by name along ordered search paths. "res/x" and "x" name the same asset.
class Files {
public:
    // With the shipped "src/" and "res/" as its search paths.
    static Files shipped();

    // Later look-ups try a front path before, and a back path after, those added so far.
    void addSearchPathFront(const std::filesystem::path& folder);
    void addSearchPathBack(const std::filesystem::path& folder);

    // The file that a name stands for. "res/x" is looked for as "x" in the search paths that end in "res",
    // "src/x" likewise, so that a copy in an earlier path shadows both spellings.
    std::optional<std::filesystem::path> resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return resolve(name).has_value(); }
    std::optional<std::string> read(std::string_view name) const;

    // Where the game may keep files of its own.
    const std::filesystem::path& writableFolder() const { return writableFolder_; }
    void setWritableFolder(std::filesystem::path folder) { writableFolder_ = std::move(folder); }

private:
    std::vector<std::filesystem::path> searchPaths_;
    std::filesystem::path writableFolder_;
};

// The client's files. They start as the shipped ones.
Files& files();

// An asset's name without the optional "res/" in front: the key under which caches keep it.
std::string_view assetKey(std::string_view name);

}  // namespace tess
