/*
 * Keeps the list of registered steps and the files that jobs hand in. Steps add themselves during
 * static initialisation, and registeredSteps gives the list sorted by name. Outputs::write checks
 * a path before it accepts the bytes.
 */
#include "bake/step.h"

#include <algorithm>

#include "base/files.h"

namespace tess::bake {

namespace {

std::vector<Step>& steps() {
    // Made on first use, since steps in other files may register before this file's own statics
    // exist.
    static std::vector<Step> all;
    return all;
}

// The manifest parts its entries with '|' and '*'.
bool isShippedPath(const std::string& path) {
    return (path.starts_with("res/") || path.starts_with("src/")) && path.find("..") == std::string::npos &&
           path.find_first_of("|*\t\n") == std::string::npos;
}

}  // namespace

void Outputs::write(std::string path, std::string bytes) {
    if (!isShippedPath(path)) throw std::runtime_error("\"" + path + "\" is no path under res/ or src/");
    // emplace does not overwrite, so the first file stays and the second is reported.
    if (!files.emplace(path, std::move(bytes)).second) throw std::runtime_error(path + " is made twice");
}

std::optional<std::string> Baked::read(std::string_view path) const {
    return has(path) ? readFile(folder / path) : std::nullopt;
}

std::vector<std::string> Baked::notesOn(std::string_view topic) const {
    std::vector<std::string> texts;
    for (const Note& note : notes) {
        if (note.topic == topic) texts.push_back(note.text);
    }
    return texts;
}

RegisteredStep::RegisteredStep(Step step) {
    // Sorted insertion makes the order independent of which file is initialised first.
    steps().insert(std::ranges::upper_bound(steps(), step.name, {}, &Step::name), std::move(step));
}

const std::vector<Step>& registeredSteps() {
    return steps();
}

}  // namespace tess::bake
