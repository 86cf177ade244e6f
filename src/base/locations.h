#pragma once

#include <filesystem>

namespace tess {

// The baked content that ships with the programs: "assets" beside their "bin", holding "src/" and "res/".
std::filesystem::path shippedFolder();

// Where this user's saves go unless an option says otherwise: "tessaril" in $XDG_DATA_HOME or in ~/.local/share.
std::filesystem::path userDataFolder();

// A fresh folder under the system's temporary one, removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tess
