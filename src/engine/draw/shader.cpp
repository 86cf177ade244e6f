/*
 * Reads a shader's two source texts and joins their file names into its name; no GL call is made
 * here, so loading reports a missing file but not a mistake in the GLSL.
 */
#include "engine/draw/shader.h"

#include "base/files.h"
#include "base/log.h"

namespace tess {

Ref<Shader> Shader::load(std::string_view vertexFile, std::string_view fragmentFile) {
    auto vertex = files().read(vertexFile), fragment = files().read(fragmentFile);
    if (!vertex || !fragment) {
        // If both are missing, the vertex file is the one named.
        logFaultOnce("missing shader {}", vertex ? fragmentFile : vertexFile);
        return nullptr;
    }
    return make<Shader>(fmt::format("{} + {}", vertexFile, fragmentFile), std::move(*vertex), std::move(*fragment));
}

Shader::Shader(std::string name, std::string vertexText, std::string fragmentText)
    : name_(std::move(name)), vertexText_(std::move(vertexText)), fragmentText_(std::move(fragmentText)) {}

}  // namespace tess
