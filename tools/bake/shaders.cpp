// Shaders ship as they are written.
#include "bake/step.h"

namespace tess::bake {

namespace {

constexpr std::string_view kFolder = "shaders";

std::vector<Job> planShaders(const Content& content) {
    std::vector<Job> jobs;
    for (const Source* source : content.below(kFolder)) {
        jobs.push_back({.inputs = {source}, .run = [source](Outputs& outputs) {
                            outputs.write("res/shader" + source->path.substr(kFolder.size()), source->text);
                        }});
    }
    return jobs;
}

const RegisteredStep registered({.name = "shaders", .code = {"tools/bake/shaders"}, .plan = planShaders});

}  // namespace

}  // namespace tess::bake
