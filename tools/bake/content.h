#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tess::bake {

// What is wrong with a source. It reads "content/art/x.svg:12: message"; line 0 stands for the whole file.
struct BakeError : std::runtime_error {
    BakeError(std::string_view sourcePath, int line, std::string_view message);
};

// One file of the content folder.
struct Source {
    std::string path;  // from the content folder: "art/ui/kit.svg"
    std::string text;
    std::string digest;

    // The line, counted from 1, that a byte of the text lies on.
    int lineAt(std::ptrdiff_t offset) const;
    [[noreturn]] void fail(int line, std::string_view message) const { throw BakeError(path, line, message); }
    // The path without its first folder and its extension: "ui/kit".
    std::string stem() const;
};

using Sources = std::vector<const Source*>;

// The whole content folder, read once.
class Content {
public:
    Content() = default;
    explicit Content(const std::filesystem::path& folder);

    const Source& add(std::string path, std::string text);
    const Source* find(std::string_view path) const;
    // The files at any depth below a folder, in order of their paths: below("layouts", ".xml").
    Sources below(std::string_view folder, std::string_view ending = "") const;

private:
    std::map<std::string, Source, std::less<>> sources_;
};

}  // namespace tess::bake
