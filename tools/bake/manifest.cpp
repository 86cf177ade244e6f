/*
 * Composes the texts of the version file and the update list from what was baked, and leaves
 * writing them to the caller.
 */
#include "bake/manifest.h"

#include <fmt/format.h>

#include <cstdlib>

namespace tess::bake {

Outputs updateFiles(const Content& content, const Baked& baked) {
    const Source* source = content.find("version.txt");
    // atoi() gives 0 for text that does not start with a number, so that, a missing file and a
    // zero meet the same error.
    const int version = source ? std::atoi(source->text.c_str()) : 0;
    if (version <= 0) throw BakeError("version.txt", 1, "must hold the content version, a whole number");

    std::vector<std::string> entries;
    for (const auto& [path, file] : baked.files)
        entries.push_back(fmt::format("{}*{}*{}", path, file.digest, file.size));

    Outputs outputs;
    outputs.files["ver.lua"] = fmt::format("clientVer = {}\n", version);
    outputs.files["updatelist.txt"] = fmt::format("{}", fmt::join(entries, "|"));
    return outputs;
}

}  // namespace tess::bake
