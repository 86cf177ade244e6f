/*
 * Holds the content folder in memory as a map from path to text and digest. The constructor fills
 * it through add, and find and below hand out pointers into the map. These stay valid as more
 * sources are added, but not after the Content is gone.
 */
#include "bake/content.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/files.h"
#include "base/md5.h"

namespace tess::bake {

namespace fs = std::filesystem;

BakeError::BakeError(std::string_view sourcePath, int line, std::string_view message)
    : std::runtime_error(line > 0 ? fmt::format("content/{}:{}: {}", sourcePath, line, message)
                                  : fmt::format("content/{}: {}", sourcePath, message)) {}

int Source::lineAt(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

std::string Source::stem() const {
    return fs::path(path.substr(path.find('/') + 1)).replace_extension().string();
}

Content::Content(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        auto text = readFile(entry.path());
        if (!text) throw BakeError(path, 0, "cannot be read");
        add(path, std::move(*text));
    }
}

const Source& Content::add(std::string path, std::string text) {
    std::string digest = md5Hex(text);
    return sources_[path] = Source{path, std::move(text), std::move(digest)};
}

const Source* Content::find(std::string_view path) const {
    const auto found = sources_.find(path);
    return found == sources_.end() ? nullptr : &found->second;
}

Sources Content::below(std::string_view folder, std::string_view ending) const {
    // The slash keeps "art2/x.svg" out of below("art"). All paths with the prefix are neighbours
    // in the map, so the walk stops at the first without it.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    Sources found;
    for (auto it = sources_.lower_bound(prefix); it != sources_.end() && it->first.starts_with(prefix); ++it) {
        if (it->first.ends_with(ending)) found.push_back(&it->second);
    }
    return found;
}

}  // namespace tess::bake
