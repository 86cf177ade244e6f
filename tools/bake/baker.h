#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/step.h"

namespace tess::bake {

struct BakeFolders {
    std::filesystem::path content;  // its parent is the repository, where the steps' code is looked for
    std::filesystem::path out;
    std::filesystem::path cache;  // may be empty
};

struct BakeReport {
    int jobsRun = 0;
    int jobsFromCache = 0;
    int filesRemoved = 0;
    std::vector<std::string> errors;
};

// Brings "res/" and "src/" of the out folder, and the update manifest beside them, up to date with the content.
BakeReport bakeContent(const std::vector<Step>& steps, const BakeFolders& folders);

}  // namespace tess::bake
