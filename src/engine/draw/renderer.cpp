/*
 * Draws a DrawList with OpenGL ES 2 and manages the textures and programs this takes. For each
 * frame, render decodes the files needed for the first time on several threads, then sets scissor,
 * stencil, program and textures batch by batch, and finally frees textures over the budget.
 * Programs are built at first use, textures uploaded at first bind. A texture remembers the serial
 * of the renderer that uploaded it, so one from an earlier context is uploaded again. All of it
 * except the decoding needs the thread that has the GL context.
 */
#include "engine/draw/renderer.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <atomic>
#include <thread>

#include "base/log.h"
#include "engine/draw/shader.h"

namespace tess {
namespace {

constexpr unsigned kMostDecoders = 8;

constexpr const char* kVertexText = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_unit;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_unit;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_unit = a_unit;
})";

// GL ES 2 leaves high precision optional in fragment shaders, hence the fallback.
constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
)";
constexpr const char* kPlainFragment = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";
// GL ES 2 does not promise that a sampler array can be indexed by a varying, so each unit has its
// own branch. The unit may arrive slightly off after interpolation, such as 2.9999 for 3, so the
// limits lie halfway between. The array size must match DrawList::kTexturesPerCall.
constexpr const char* kMixedFragment = R"(
uniform sampler2D u_textures[8];
varying float v_unit;
vec4 pixel() {
    if (v_unit < 0.5) return texture2D(u_textures[0], v_texCoord);
    if (v_unit < 1.5) return texture2D(u_textures[1], v_texCoord);
    if (v_unit < 2.5) return texture2D(u_textures[2], v_texCoord);
    if (v_unit < 3.5) return texture2D(u_textures[3], v_texCoord);
    if (v_unit < 4.5) return texture2D(u_textures[4], v_texCoord);
    if (v_unit < 5.5) return texture2D(u_textures[5], v_texCoord);
    if (v_unit < 6.5) return texture2D(u_textures[6], v_texCoord);
    return texture2D(u_textures[7], v_texCoord);
}
void main() { gl_FragColor = pixel() * v_color; })";
// A discarded pixel leaves the stencil buffer as it is, so only those above the threshold are
// marked. Reading u_texture suffices, because a batch that writes a stencil never mixes textures.
constexpr const char* kStencilFragment = R"(
uniform float u_threshold;
void main() {
    if (texture2D(u_texture, v_texCoord).a * v_color.a <= u_threshold) discard;
    gl_FragColor = vec4(0.0);
})";

// The same locations are bound in every program, so the vertex layout is described just once, in
// the constructor.
enum Attribute : GLuint { kPosition, kTexCoord, kColour, kUnit };

// Which renderer's context is current; 0 when there is none.
unsigned liveSerial = 0;

// The textures that it holds, with the frame in which each was last drawn.
struct Residents {
    std::unordered_map<const Texture*, uint64_t> lastDrawn;
    size_t bytes = 0;
    uint64_t frame = 0;
};
// Never destroyed, so a texture released while the program ends still finds it.
Residents& residents() {
    static Residents& instance = *new Residents;
    return instance;
}

size_t bytesOf(const Texture& texture) {
    // Four bytes per pixel: 1024 by 1024 takes 4194304. The cast comes first so that the product
    // is not computed in int.
    return static_cast<size_t>(texture.width()) * texture.height() * 4;
}

GLuint compile(GLenum kind, const std::string& text, std::string& errors) {
    const GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // The log may hold mere warnings; program prints it only if linking fails.
    errors += log;
    return shader;
}

// Two triangles per quad: the second quad gives 4, 5, 6, 4, 6, 7. The 16384 quads end at index
// 65535, the highest that GLushort holds, which is why a batch stops at 65536 vertices.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (int first = 0; first < 65536; first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    return indices;
}

// Rounds the edges and derives the size from them, so clips that meet on the screen meet in pixels
// too. With 800 units across 1000 pixels, an edge at 333 falls on pixel 416 for both neighbours.
void scissor(Rect clip, Size screen, Rect viewport) {
    const auto x = [&](double at) { return std::lround(viewport.x + at / screen.width * viewport.width); };
    const auto y = [&](double at) { return std::lround(viewport.y + at / screen.height * viewport.height); };
    glScissor(x(clip.x), y(clip.y), x(clip.right()) - x(clip.x), y(clip.top()) - y(clip.y));
}

}  // namespace

Renderer::Renderer()
    : plain_(make<Shader>("plain", kVertexText, std::string(kFragmentHead) + kPlainFragment)),
      mixer_(make<Shader>("mixed", kVertexText, std::string(kFragmentHead) + kMixedFragment)),
      stencilWriter_(make<Shader>("stencil", kVertexText, std::string(kFragmentHead) + kStencilFragment)) {
    // Counts from 1, because serial 0 stands for no renderer.
    static unsigned renderers = 0;
    liveSerial = serial_ = ++renderers;

    const auto indices = quadIndices();
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    // Both buffers stay bound from here on: render refills and draws from them without binding
    // them again.
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);

    using Vertex = DrawList::Vertex;
    const auto describe = [](Attribute attribute, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Integer types are normalised, so colour bytes 0 to 255 reach the shader as 0 to 1.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(kColour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    describe(kUnit, 1, GL_FLOAT, offsetof(Vertex, unit));
    glEnable(GL_BLEND);
    // Fits premultiplied colours. An additive quad has alpha 0, so what lies beneath is kept in
    // full and the quad's light is added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Set up once here, so that threads that decode find the decoders ready.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Its GL objects go with the context.
Renderer::~Renderer() {
    // From now on release does nothing, as the names went with the context. The next renderer must
    // be made after this has run, or its serial and residents would be wiped.
    liveSerial = 0;
    residents() = {};
}

void Renderer::release(const Texture& texture) {
    // A name from another context could belong to a different texture in this one.
    if (liveSerial == 0 || texture.upload_.renderer != liveSerial) return;
    glDeleteTextures(1, &texture.upload_.name);
    // Makes the next bind upload the texture anew.
    texture.upload_.renderer = 0;
    residents().lastDrawn.erase(&texture);
    residents().bytes -= bytesOf(texture);
}

size_t Renderer::residentBytes() {
    return residents().bytes;
}

// Frees the textures that have gone undrawn for longest until the budget is met. In frame 10, one
// last drawn in frame 7 goes before one from frame 9.
void Renderer::keepToBudget() {
    const uint64_t frame = residents().frame++;
    while (residents().bytes > kTextureBudget) {
        // Starting from the current frame spares whatever was drawn in it, even if the budget
        // stays exceeded.
        std::pair<const Texture*, uint64_t> oldest{nullptr, frame};
        for (const auto& [texture, drawn] : residents().lastDrawn) {
            // Only textures with a file are given up; bind can decode them again.
            if (drawn < oldest.second && !texture->path_.empty()) oldest = {texture, drawn};
        }
        if (!oldest.first) return;
        release(*oldest.first);
    }
}

void Renderer::render(const DrawList& list, Rect viewport, double seconds) {
    // Clearing obeys scissor and colour mask, and the last frame may have left both restricted.
    // This way the area around the viewport turns black too.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glViewport(std::lround(viewport.x), std::lround(viewport.y), std::lround(viewport.width),
               std::lround(viewport.height));

    decodeFirstDrawn(list);
    // Starting from null makes the first batch of the frame call use, which passes on the new time
    // and screen size.
    const Shader* inUse = nullptr;
    int newestStencil = 0;
    for (const auto& batch : std::span(list.batches_).first(list.used_)) {
        scissor(batch.clip, list.screen_, viewport);
        // Serials grow within a frame, so only a stencil not met before is wiped. After outer 1
        // and inner 2, the return to 1 keeps the outer mask. The scissor is set first, as it
        // bounds the wipe.
        applyStencil(batch.stencil, batch.stencil.serial > newestStencil);
        newestStencil = std::max(newestStencil, batch.stencil.serial);
        // Such a batch comes from beginStencil and is there only for the wipe above.
        if (batch.vertices.empty()) continue;

        const Shader* shader = batch.shader ? batch.shader : (batch.textureCount > 1 ? mixer_ : plain_).get();
        // While a stencil is written, the writer replaces even the batch's own shader.
        if (batch.stencil.writing) {
            stencilWriter_->setUniform("u_threshold", {batch.stencil.threshold});
            shader = stencilWriter_.get();
        }
        // Two stencils in a row use the same program but may have different thresholds, so a
        // writing batch always sets its uniforms again.
        if (std::exchange(inUse, shader) != shader || batch.stencil.writing) use(*shader, list.screen_, seconds);
        for (int unit = 0; unit < batch.textureCount; ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            bind(*batch.textures[unit]);
        }
        glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(DrawList::Vertex), batch.vertices.data(),
                     GL_STREAM_DRAW);
        // Four vertices become six indices: 3 quads have 12 vertices and draw 18 indices from the
        // start of the shared buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    // Whatever was decoded ahead has been uploaded by now.
    decoded_.clear();
    keepToBudget();
}

// Decodes the files that this frame needs and the context lacks, so that bind finds them in
// decoded_ instead of decoding one after another.
void Renderer::decodeFirstDrawn(const DrawList& list) {
    std::vector<const Texture*> files;
    for (const auto& batch : std::span(list.batches_).first(list.used_)) {
        for (const Texture* texture : std::span(batch.textures).first(batch.textureCount)) {
            if (texture->upload_.renderer != serial_ && !texture->path_.empty()) files.push_back(texture);
        }
    }
    // A texture can occur in several batches; without this it would be decoded more than once.
    std::ranges::sort(files);
    files.erase(std::unique(files.begin(), files.end()), files.end());
    // A single file gains nothing from threads and is left to bind.
    if (files.size() < 2) return;
    std::vector<Bitmap> bitmaps(files.size());
    std::atomic<size_t> next = 0;
    const auto decodeNext = [&] {
        // The atomic counter hands each index to one thread, and each writes only its own slot of
        // a vector that no longer grows.
        for (size_t n; (n = next++) < files.size();) bitmaps[n] = files[n]->decode();
    };
    // With more than eight, the leak checker of the sanitizer build sometimes fails at the program's end, as it reads
    // the storage of the threads.
    const size_t threads =
        std::clamp<size_t>(std::min(kMostDecoders, std::thread::hardware_concurrency()), 1, files.size());
    // This thread decodes as well, so 3 files on 4 cores take two workers. An unknown core count
    // of 0 is raised to 1, which means no workers.
    std::vector<std::jthread> workers(threads - 1);
    for (std::jthread& worker : workers) worker = std::jthread(decodeNext);
    decodeNext();
    // Destroying the threads joins them; the bitmaps are complete only after that.
    workers.clear();
    for (size_t n = 0; n < files.size(); ++n) decoded_.emplace(files[n], std::move(bitmaps[n]));
}

void Renderer::applyStencil(const DrawList::Stencil& stencil, bool fresh) {
    const bool shows = !stencil.writing;
    glColorMask(shows, shows, shows, shows);
    if (stencil.depth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // Depth 2 owns bit 2, and ownBit * 2 - 1 = 3 covers it together with the outer bit.
    const GLuint ownBit = 1u << (stencil.depth - 1);
    // The mask also governs glClear, so a fresh stencil wipes its own bit and leaves those of the
    // outer ones.
    glStencilMask(shows ? 0 : ownBit);
    if (fresh) glClear(GL_STENCIL_BUFFER_BIT);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // All bits up to this depth must match: inside a normal stencil, an inverted one shows where
    // the lowest two bits are 01.
    if (shows) return glStencilFunc(GL_EQUAL, stencil.wanted, ownBit * 2 - 1);
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(ownBit), ownBit);
}

const Renderer::Program& Renderer::program(const Shader& shader) {
    // Programs are kept by name, so shaders of the same name share the one built first.
    if (const auto built = programs_.find(shader.name_); built != programs_.end()) return built->second;

    std::string errors;
    const GLuint name = glCreateProgram();
    for (const GLuint part : {compile(GL_VERTEX_SHADER, shader.vertexText_, errors),
                              compile(GL_FRAGMENT_SHADER, shader.fragmentText_, errors)}) {
        glAttachShader(name, part);
        // GL keeps the shader alive while it is attached, so it goes with the program.
        glDeleteShader(part);
    }
    // Locations take effect only at linking, so they are bound before it.
    glBindAttribLocation(name, kPosition, "a_position");
    glBindAttribLocation(name, kTexCoord, "a_texCoord");
    glBindAttribLocation(name, kColour, "a_color");
    glBindAttribLocation(name, kUnit, "a_unit");
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        logFault("shader {} does not build: {}", shader.name_, errors);
        glDeleteProgram(name);
        return programs_[shader.name_] = &shader == plain_.get() ? Program{} : program(*plain_);
    }
    constexpr GLint kUnits[DrawList::kTexturesPerCall] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUseProgram(name);
    // Needs the program in use. A shader without u_textures yields location -1, which GL ignores.
    glUniform1iv(glGetUniformLocation(name, "u_textures"), DrawList::kTexturesPerCall, kUnits);
    return programs_[shader.name_] = {name, glGetUniformLocation(name, "u_projection"),
                                      glGetUniformLocation(name, "u_time")};
}

void Renderer::use(const Shader& shader, Size screen, double seconds) {
    // Comes before glUseProgram, since building a program puts another one in use.
    const Program& built = program(shader);
    glUseProgram(built.name);
    const auto perX = static_cast<GLfloat>(2 / screen.width), perY = static_cast<GLfloat>(2 / screen.height);
    // Column by column, this maps 0 to -1 and the full width or height to 1: at 800 wide, x = 800
    // gives 800 * 0.0025 - 1 = 1.
    const GLfloat projection[] = {perX, 0, 0, 0, 0, perY, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(built.projection, 1, GL_FALSE, projection);
    // Starting over every hour keeps the value small enough for a float to advance smoothly: 3661
    // becomes 61.
    glUniform1f(built.time, static_cast<GLfloat>(std::fmod(seconds, 3600)));
    for (const auto& [name, value] : shader.uniforms_) {
        const std::array setters = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
        // A value of one to four floats picks its setter by size; other sizes are skipped.
        if (value.empty() || value.size() > setters.size()) continue;
        setters[value.size() - 1](glGetUniformLocation(built.name, name.c_str()), 1, value.data());
    }
}

// Binds the texture to the active unit, uploading all of it the first time and later only the rows
// that changed.
void Renderer::bind(const Texture& texture) {
    Texture::Upload& upload = texture.upload_;
    const bool fresh = upload.renderer != serial_;
    residents().lastDrawn[&texture] = residents().frame;
    if (fresh) glGenTextures(1, &upload.name);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    if (fresh) {
        upload.renderer = serial_;
        residents().bytes += bytesOf(texture);
        const auto early = decoded_.find(&texture);
        // Held in a variable of its own because bitmap below may refer to it until the upload is
        // done.
        const Bitmap decoded = texture.path_.empty() || early != decoded_.end() ? Bitmap{} : texture.decode();
        const Bitmap& bitmap = texture.path_.empty()     ? texture.bitmap_
                               : early != decoded_.end() ? early->second
                                                         : decoded;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.rgba.data());
        // GL ES 2 needs clamping for textures whose sides are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else if (upload.staleFrom < upload.staleTo) {
        // The end row is exclusive: from 10 to 14 sends four rows.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, upload.staleFrom, texture.width(), upload.staleTo - upload.staleFrom,
                        GL_RGBA, GL_UNSIGNED_BYTE, texture.bitmap_.pixel(0, upload.staleFrom));
    }
    upload.staleFrom = upload.staleTo = 0;
    // A fresh texture needs its filter set in any case, as GL's default expects mipmaps, which are
    // not made here.
    if (std::exchange(upload.nearest, texture.nearest_) != texture.nearest_ || fresh) {
        const GLint filter = texture.nearest_ ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

Bitmap Renderer::readPixels(Rect viewport) const {
    Bitmap shot{static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height)), {}};
    shot.rgba.resize(static_cast<size_t>(shot.width) * shot.height * 4);
    glReadPixels(std::lround(viewport.x), std::lround(viewport.y), shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 shot.rgba.data());
    // GL delivers the bottom row first, so rows are swapped end for end. With a height of 5, rows
    // 0 and 4 and rows 1 and 3 change places and row 2 stays.
    for (int y = 0; y < shot.height / 2; ++y) {
        std::swap_ranges(shot.pixel(0, y), shot.pixel(0, y + 1), shot.pixel(0, shot.height - 1 - y));
    }
    // Makes the picture opaque, whatever alpha was read back.
    for (size_t alpha = 3; alpha < shot.rgba.size(); alpha += 4) shot.rgba[alpha] = 255;
    return shot;
}

}  // namespace tess
