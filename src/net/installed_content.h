#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What content updates have put on this device: the files under the writable "update/" and the store's records.
namespace tess {

struct ManifestEntry {
    std::string path, digest;
    // 0 when the manifest gives no number.
    int64_t size = 0;
};

// The entries of "path*digest*size|path*digest*size"; one with fewer fields is skipped.
std::vector<ManifestEntry> parseManifest(std::string_view text);

int installedVersion();
void recordInstalledVersion(int version);
// A different major part needs a different program.
constexpr int majorOf(int version) {
    return version / 1000;
}

// The entries of which the device has no copy with that digest, stored or shipped.
std::vector<ManifestEntry> missingOf(std::vector<ManifestEntry> entries);

// Whether an entry names a place inside the update folder and, for a table, the one where tables are read.
bool isInstallable(const std::string& path);
void makeFoldersFor(const std::string& path);
// Checks the bytes, stores them and records the digest. When it gives false the old copy is as it was.
bool install(const ManifestEntry& entry, const std::string& bytes);

// Removes the stored tables, so that the next update fetches all of them.
void discardInstalledTables();
// From then until an update has completed.
bool repairPending();

}  // namespace tess
