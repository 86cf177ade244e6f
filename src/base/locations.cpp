/*
 * Works out where the shipped assets and the user's data lie, and makes temporary folders that
 * vanish with their object.
 */
#include "base/locations.h"

#include <cstdlib>
#include <system_error>

namespace tess {

std::filesystem::path shippedFolder() {
    // "/opt/t/bin/game" leads to "/opt/t/assets", whatever the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::filesystem::path userDataFolder() {
    // Set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "tessaril";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/tessaril";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tessaril-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so path_ is taken afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tess
