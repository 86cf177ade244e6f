#include "widgets/shaders.h"

#include <map>

#include "engine/draw/shader.h"
#include "engine/scene/node.h"

namespace tess {
namespace {

// One program a name for the whole run, so that a hurt flash reads no file and like nodes are drawn together.
Ref<Shader> shaderNamed(std::string_view name) {
    static std::map<std::string, Ref<Shader>> shaders;
    Ref<Shader>& shader = shaders[std::string(name)];
    if (!shader) shader = Shader::load(fmt::format("res/shader/{}.vsh", name), fmt::format("res/shader/{}.fsh", name));
    return shader;
}

}  // namespace

void SetShader(Node& node, std::string_view name, bool reset) {
    if (reset) ResumeShader(node);
    if (node.shaderName() == name) return;
    node.setShader(shaderNamed(name));
    node.setShaderName(std::string(name));
}

void ResumeShader(Node& node) {
    node.setShader(nullptr);
}

void SetShaderRecursive(Node* node, std::string_view name) {
    if (!node) return;
    if (node->children().empty()) SetShader(*node, name);
    for (const auto& child : node->children()) SetShaderRecursive(child.get(), name);
}

// A button draws its pictures with its own program, and its title without.
void SetButtonShader(Node& button, std::string_view name) {
    SetShader(button, name);
}

}  // namespace tess
