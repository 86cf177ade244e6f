#pragma once

#include <filesystem>

namespace tess {

// Keeps other copies of the program out of a data folder for as long as it lives, or the program does.
class FolderLock {
public:
    // Makes the folder if need be, for its owner only. Throws when another holds it. The empty path locks nothing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace tess
