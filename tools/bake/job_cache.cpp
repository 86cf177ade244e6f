/*
 * Stores outputs as single strings, in files that are replaced whole. Every name and body is
 * written with its length in front, and a full stop ends the bundle, so a shortened file is
 * recognised. The cache keeps one such bundle per key; finding an entry renews its time, by which
 * prune later decides what to drop.
 */
#include "bake/job_cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>

#include "base/files.h"

namespace tess::bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEntryExtension = ".baked";

// "ab" becomes "2:ab". As the length is known, the field may hold any bytes, colons included.
void putField(std::string& bytes, std::string_view field) {
    bytes += fmt::format("{}:{}", field.size(), field);
}

std::optional<std::string> takeField(std::string_view& bytes) {
    size_t size = 0;
    const auto [colon, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), size);
    const size_t start = colon - bytes.data() + 1;
    // Comparing with what is left, instead of adding start and size, cannot overflow on a huge
    // length.
    if (error != std::errc{} || start > bytes.size() || size > bytes.size() - start) return std::nullopt;
    std::string field(bytes.substr(start, size));
    bytes.remove_prefix(start + size);
    return field;
}

}  // namespace

void writeWhole(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The thread's number keeps two writers of one path from sharing a draft. The draft lies
    // beside its target because a rename replaces a file in one move only within a file system.
    const fs::path draft = fmt::format("{}.{}.draft", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk may show only now and the check must follow.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(draft, path);
}

std::string bundle(const Outputs& outputs) {
    std::string bytes;
    const auto put = [&](char kind, std::string_view name, std::string_view body) {
        bytes += kind;
        putField(bytes, name);
        putField(bytes, body);
    };
    for (const auto& [path, body] : outputs.files) put('f', path, body);
    for (const Note& note : outputs.notes) put('n', note.topic, note.text);
    return bytes + '.';
}

std::optional<Outputs> unbundle(std::string_view bytes) {
    Outputs outputs;
    // The last byte is left for the end mark. "." alone gives empty outputs, while an empty string
    // gives nothing.
    while (bytes.size() > 1) {
        const char kind = bytes.front();
        bytes.remove_prefix(1);
        auto name = takeField(bytes);
        auto body = takeField(bytes);
        if (!name || !body) return std::nullopt;
        if (kind == 'f') {
            outputs.files[*name] = std::move(*body);
        } else {
            outputs.note(std::move(*name), std::move(*body));
        }
    }
    if (bytes != ".") return std::nullopt;
    return outputs;
}

fs::path JobCache::usualFolder() {
    // Set but empty, this variable still wins and turns the cache off.
    if (const char* chosen = std::getenv("TESSARIL_BAKE_CACHE")) return chosen;
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
        return fs::path(caches) / "tessaril-bake";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache/tessaril-bake";
    return {};
}

fs::path JobCache::entry(const std::string& key) const {
    return folder_ / (key + std::string(kEntryExtension));
}

std::optional<Outputs> JobCache::find(const std::string& key) const {
    const auto bytes = folder_.empty() ? std::nullopt : readFile(entry(key));
    if (!bytes) return std::nullopt;
    std::error_code ignored;
    // Marks the entry as just used. Failing to do so is harmless, as the entry then only looks
    // older to prune.
    fs::last_write_time(entry(key), fs::file_time_type::clock::now(), ignored);
    return unbundle(*bytes);
}

void JobCache::keep(const std::string& key, const Outputs& outputs) const {
    if (folder_.empty()) return;
    try {
        writeWhole(entry(key), bundle(outputs));
    } catch (const std::runtime_error&) {
        // A full or read-only cache folder is no reason to fail a bake.
    }
}

void JobCache::prune(uintmax_t limitBytes) const {
    struct Entry {
        fs::file_time_type used;
        uintmax_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(folder_, error)) {
        // Drafts end in ".draft" and are passed over.
        if (file.path().extension() != kEntryExtension) continue;
        Entry found{file.last_write_time(error), file.file_size(error), file.path()};
        if (!error) entries.push_back(std::move(found));
    }
    // Newest first. With a limit of 100 and sizes 60, 30 and 20, the total reaches 60, 90 and 110,
    // so the third goes, and so does everything older.
    std::ranges::sort(entries, std::greater{}, &Entry::used);
    uintmax_t total = 0;
    for (const Entry& found : entries) {
        total += found.size;
        if (total > limitBytes) fs::remove(found.path, error);
    }
}

}  // namespace tess::bake
