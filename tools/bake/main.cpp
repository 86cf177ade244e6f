/*
 * Bakes a content folder into an out folder, or draws the pictures of one art file on a single
 * sheet for a look. main() tells the two apart by the number of arguments and by the first of
 * them. The exit code is 0 for success, 1 for errors in the work and 2 for a wrong command line.
 */
#include <fmt/format.h>

#include <span>

#include "bake/baker.h"
#include "bake/job_cache.h"
#include "bake/pictures/pictures.h"

namespace {

using namespace tess::bake;

constexpr const char* kUsage =
    "usage: tessaril-bake CONTENT OUT\n"
    "       tessaril-bake --preview content/art/FILE.svg OUT.png [TEXT-IN-PATH]\n";

int bakeAll(const char* content, const char* out) {
    const BakeReport report = bakeContent(registeredSteps(), {content, out, JobCache::usualFolder()});
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    // A bake that had nothing to do prints nothing.
    if (report.jobsRun + report.jobsFromCache + report.filesRemoved > 0) {
        fmt::print("{} baked, {} from the cache, {} removed\n", report.jobsRun, report.jobsFromCache,
                   report.filesRemoved);
    }
    return report.errors.empty() ? 0 : 1;
}

int preview(const char* file, const char* out, const char* filter) {
    const std::string path = std::filesystem::absolute(file).lexically_normal().string();
    // The last "/art/" splits the path: /work/content/art/ui/a.svg gives the content folder
    // /work/content and the source "art/ui/a.svg". The path was made absolute first, so that a
    // bare file name works from inside the art folder too.
    const size_t artFolder = path.rfind("/art/");
    if (artFolder == path.npos) throw std::runtime_error(path + " is not in an art folder");
    const Content content(path.substr(0, artFolder));
    const Source* source = content.find(path.substr(artFolder + 1));
    if (!source) throw std::runtime_error("there is no " + path);
    writeWhole(out, contactSheet(drawPictures(content, *source, filter)).png());
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::span<char*> arguments(argv + 1, argc - 1);
    if (arguments.size() == 2 && arguments[0][0] != '-') return bakeAll(arguments[0], arguments[1]);
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[0] == std::string_view("--preview")) {
        return preview(arguments[1], arguments[2], arguments.size() == 4 ? arguments[3] : "");
    }
    fmt::print(stderr, kUsage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
