/*
 * Turns asset names into paths by trying the search folders in order, the first regular file
 * winning, and reads whole files into memory.
 */
#include "base/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/locations.h"

namespace tess {
namespace fs = std::filesystem;
namespace {

// A path such as "a/res/" has an empty last part, and resolve needs that part to be "res".
fs::path withoutTrailingSlash(const fs::path& folder) {
    return folder.has_filename() ? folder : folder.parent_path();
}

// Names come from tables and replies too, so none may lead out of the search paths.
bool staysInside(const fs::path& name) {
    // Compares whole parts of the path, so "a..b.png" passes and "a/../b" does not.
    return name.is_relative() && std::ranges::find(name, "..") == name.end();
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened like a file, so that alone proves nothing.
    if (!file || !fs::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Files::addSearchPathFront(const fs::path& folder) {
    searchPaths_.insert(searchPaths_.begin(), withoutTrailingSlash(folder));
}

void Files::addSearchPathBack(const fs::path& folder) {
    searchPaths_.push_back(withoutTrailingSlash(folder));
}

std::optional<fs::path> Files::resolve(std::string_view name) const {
    if (name.empty() || !staysInside(name)) return std::nullopt;
    for (const fs::path& folder : searchPaths_) {
        // With the folder "/g/res", the name "res/a.png" is tried from "/g" and "a.png" from
        // "/g/res"; both give "/g/res/a.png".
        const bool namesFolder = name.starts_with(folder.filename().string() + '/');
        fs::path candidate = (namesFolder ? folder.parent_path() : folder) / name;
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = resolve(name);
    return path ? readFile(*path) : std::nullopt;
}

Files Files::shipped() {
    Files shipped;
    shipped.addSearchPathBack(shippedFolder() / "src");
    shipped.addSearchPathBack(shippedFolder() / "res");
    return shipped;
}

Files& files() {
    // Made on the first call, so it does not depend on the order in which globals are initialised.
    static Files instance = Files::shipped();
    return instance;
}

std::string_view assetKey(std::string_view name) {
    return name.starts_with("res/") ? name.substr(4) : name;
}

}  // namespace tess
