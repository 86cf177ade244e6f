#include <fmt/format.h>

#include <span>

#include "bake/baker.h"
#include "bake/job_cache.h"

namespace {

using namespace tess::bake;

constexpr const char* kUsage = "usage: tessaril-bake CONTENT OUT\n";

int bakeAll(const char* content, const char* out) {
    const BakeReport report = bakeContent(registeredSteps(), {content, out, JobCache::usualFolder()});
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.jobsRun + report.jobsFromCache + report.filesRemoved > 0) {
        fmt::print("{} baked, {} from the cache, {} removed\n", report.jobsRun, report.jobsFromCache,
                   report.filesRemoved);
    }
    return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::span<char*> arguments(argv + 1, argc - 1);
    if (arguments.size() == 2 && arguments[0][0] != '-') return bakeAll(arguments[0], arguments[1]);
    fmt::print(stderr, kUsage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
