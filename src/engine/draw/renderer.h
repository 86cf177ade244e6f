#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/draw/draw_list.h"

namespace tess {

// Draws lists with OpenGL ES 2. It lives within the life of the current GL context.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the frame and draws the list into `viewport` (pixels, origin bottom left).
    void render(const DrawList& list, Rect viewport, double seconds);
    // What was drawn there.
    Bitmap readPixels(Rect viewport) const;

    // Lets go of the GL copy of a texture that is being destroyed.
    static void release(const Texture& texture);
    // Beyond this, the files that have gone undrawn the longest leave the GPU, to be read again when next needed.
    static constexpr size_t kTextureBudget = 180 << 20;
    static size_t residentBytes();

private:
    struct Program {
        unsigned name = 0;
        int projection = -1, time = -1;
    };

    const Program& program(const Shader& shader);
    void keepToBudget();
    // Decodes side by side the files that this list draws for the first time.
    void decodeFirstDrawn(const DrawList& list);
    void bind(const Texture& texture);
    void use(const Shader& shader, Size screen, double seconds);
    void applyStencil(const DrawList::Stencil& stencil, bool fresh);

    unsigned serial_, vertexBuffer_ = 0, indexBuffer_ = 0;
    Ref<Shader> plain_, mixer_, stencilWriter_;
    std::map<std::string, Program> programs_;
    std::unordered_map<const Texture*, Bitmap> decoded_;
};

}  // namespace tess
