/*
 * Stores the content that updates bring and keeps the records about it. missingOf() compares a
 * manifest with the recorded digests, and install() checks an entry's bytes, writes the file and
 * then records its digest, so an update that stops halfway need not fetch finished files again.
 * discardInstalledTables() starts a repair, and recordInstalledVersion() ends it.
 */
#include "net/installed_content.h"

#include <fstream>

#include "base/files.h"
#include "base/md5.h"
#include "base/url.h"
#include "data/constants/game.h"
#include "data/strings.h"
#include "data/tables.h"
#include "engine/io/platform.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

constexpr auto kVersionKey = "ClientVer", kRepairKey = "repairPending";

fs::path storedFile(const std::string& path) {
    return files().writableFolder() / "update" / path;
}

std::string digestKey(std::string path) {
    std::replace(path.begin(), path.end(), '/', '-');
    return "clientmd5:" + path;
}

// Only the bare name is kept: "x/Hero.lua" gives "Hero". The folder is lost, which is why
// isInstallable() compares the path with tableFilePath().
std::optional<std::string> tableNamedBy(const std::string& path) {
    if (!path.ends_with(".lua")) return std::nullopt;
    return fs::path(path).stem();
}

bool hasDigest(const std::string& bytes, std::string digest) {
    for (char& digit : digest) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    return md5Hex(bytes) == digest;
}

bool replaceFile(const fs::path& file, const std::string& bytes) {
    const fs::path beside = file.string() + ".part";
    std::ofstream out(beside, std::ios::binary);
    out << bytes;
    // Closing flushes the stream, so a full disk shows in `out` before the rename. Until the
    // rename the old file is untouched.
    out.close();
    std::error_code error, ignored;
    if (out) fs::rename(beside, file, error);
    fs::remove(beside, ignored);
    return out && !error;
}

}  // namespace

std::vector<ManifestEntry> parseManifest(std::string_view text) {
    std::vector<ManifestEntry> entries;
    // From "a.lua*ab*300|b.lua*cd" one entry of size 300 remains. A negative size becomes 0.
    for (const std::string& entry : Split(text, "|"))
        if (const auto fields = Split(entry, "*"); fields.size() >= 3)
            entries.push_back({fields[0], fields[1], std::max(0, Value(fields[2]).integer())});
    return entries;
}

int installedVersion() {
    return store().getInt(kVersionKey, InitVer);
}

void recordInstalledVersion(int version) {
    store().setInt(kVersionKey, version);
    store().remove(kRepairKey);
    store().flush();
}

std::vector<ManifestEntry> missingOf(std::vector<ManifestEntry> entries) {
    std::erase_if(entries,
                  [](const ManifestEntry& entry) { return entry.digest == store().getString(digestKey(entry.path)); });
    return entries;
}

bool isInstallable(const std::string& path) {
    const auto table = tableNamedBy(path);
    return isPlainRelativePath(path) && (!table || path == tableFilePath(*table));
}

void makeFoldersFor(const std::string& path) {
    std::error_code showsWhenWriting;
    if (isInstallable(path)) fs::create_directories(storedFile(path).parent_path(), showsWhenWriting);
}

bool install(const ManifestEntry& entry, const std::string& bytes) {
    const auto table = tableNamedBy(entry.path);
    if (!isInstallable(entry.path) || !hasDigest(bytes, entry.digest)) return false;
    // Parsed before writing, so that bytes which are no table do not replace the stored file.
    if (table && !parseTableFile(*table, bytes)) return false;
    if (!replaceFile(storedFile(entry.path), bytes)) return false;
    if (table && !LoadDBFile(*table, true)) return false;
    // Recorded last, and in the manifest's own spelling, because missingOf() compares the text
    // exactly.
    store().setString(digestKey(entry.path), entry.digest);
    store().flush();
    return true;
}

void discardInstalledTables() {
    const int version = installedVersion();
    // 3005 becomes 3004, but 3000 stays, as 2999 has another major part; the repair mark covers
    // that case. The test for 0 is needed because -1 / 1000 is also 0.
    if (version > 0 && majorOf(version - 1) == majorOf(version)) store().setInt(kVersionKey, version - 1);
    store().setInt(kRepairKey, 1);
    for (const std::string& table : AllDBdata()) store().setString(digestKey(tableFilePath(table)), "");
    // Flushed before the files go, so that a stop in between still leaves the repair on record.
    store().flush();
    std::error_code absent;
    for (const std::string& table : AllDBdata()) fs::remove(storedFile(tableFilePath(table)), absent);
}

bool repairPending() {
    return store().getInt(kRepairKey) > 0;
}

}  // namespace tess
