#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/owner.h"

namespace tess {

// A GLSL ES 1.00 program and the values of its uniforms. Nodes that share one are drawn together.
// It is given the attributes a_position (vec4), a_texCoord (vec2) and a_color (vec4), and the uniforms
// u_projection (mat4), u_texture and u_time (seconds). All colours are premultiplied by their alpha.
class Shader {
public:
    // Null, and a fault logged once, when a file is missing.
    static Ref<Shader> load(std::string_view vertexFile, std::string_view fragmentFile);
    Shader(std::string name, std::string vertexText, std::string fragmentText);

    // One to four numbers: a float, vec2, vec3 or vec4.
    void setUniform(const std::string& name, std::vector<float> value) { uniforms_[name] = std::move(value); }

private:
    friend class Renderer;
    std::string name_, vertexText_, fragmentText_;
    std::map<std::string, std::vector<float>> uniforms_;
};

}  // namespace tess
