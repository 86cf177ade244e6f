/*
 * Holds an flock on the folder itself, so no lock file is left behind.
 */
#include "base/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace tess {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    // True only when it made the folder; one that was there keeps its permissions.
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and the lock
    // with it.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
    // A file system without locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw std::runtime_error("another copy is using " + folder.string());
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace tess
