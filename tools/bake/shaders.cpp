// Shaders ship as they are written. A fragment program with no vertex program of its own gets that of "Normal".
#include "bake/step.h"

namespace tess::bake {

namespace {

Job shipAs(const Source* source, const std::string& name) {
    return {.inputs = {source},
            .run = [source, name](Outputs& outputs) { outputs.write("res/shader/" + name, source->text); },
            .variant = name};
}

std::vector<Job> planShaders(const Content& content) {
    std::vector<Job> jobs;
    for (const Source* fragment : content.below("shaders", ".fsh")) {
        const std::string name = fragment->stem();
        const Source* vertex = content.find("shaders/" + name + ".vsh");
        if (!vertex) vertex = content.find("shaders/Normal.vsh");
        if (!vertex) fragment->fail(1, "there is no vertex program to go with it");
        jobs.push_back(shipAs(fragment, name + ".fsh"));
        jobs.push_back(shipAs(vertex, name + ".vsh"));
    }
    return jobs;
}

const RegisteredStep registered({.name = "shaders", .code = {"tools/bake/shaders"}, .plan = planShaders});

}  // namespace

}  // namespace tess::bake
