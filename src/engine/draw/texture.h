#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "base/owner.h"

namespace tess {

// Rows of RGBA bytes, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    bool savePng(const std::filesystem::path& path) const;
};

// Pixels to draw with. A file is decoded when it is first drawn, so play without pictures never pays for it.
class Texture {
public:
    // Null, and a fault that names the file, when it is no PNG or JPEG.
    static Ref<Texture> fromFile(const std::filesystem::path& path);
    // Colours in the bitmap are premultiplied by their alpha.
    explicit Texture(Bitmap bitmap);
    Texture(std::filesystem::path path, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Hard pixels instead of blending between neighbours.
    void setNearest(bool nearest) { nearest_ = nearest; }

    // For a texture made from a bitmap: the pixels, of which the given rows are about to be changed.
    Bitmap& edit(int firstRow, int rowCount);

private:
    friend class Renderer;
    Bitmap decode() const;

    std::filesystem::path path_;
    Bitmap bitmap_;
    int width_, height_;
    bool nearest_ = false;

    // The renderer's copy.
    struct Upload {
        unsigned name = 0, renderer = 0;
        bool nearest = false;
        int staleFrom = 0, staleTo = 0;
    };
    mutable Upload upload_;
};

// A rectangle of a texture: a whole file or one frame of a sheet.
struct Picture {
    Ref<Texture> texture;
    Rect area;     // in pixels, y from the texture's top
    Insets slice;  // the borders that keep their size when it is stretched; none for a plain picture

    static Picture whole(Ref<Texture> texture);
    Size size() const { return area.size(); }
    bool sliced() const { return slice != Insets{}; }
    explicit operator bool() const { return texture != nullptr; }
};

// The textures and sheet frames loaded so far, by name.
class Pictures {
public:
    // The sheet frame of that name, else the file. A missing one is a fault, logged once, and an empty
    // picture; the empty name is just the empty picture.
    Picture get(std::string_view name);
    bool exists(std::string_view name);
    // Null, and a fault logged once, when the file is missing or no picture.
    Ref<Texture> texture(std::string_view file);

    // Makes the frames of a ".plist" sheet the ones that their names stand for. False when the sheet is
    // absent (not a fault) or malformed. A frame whose name is unique needs no such call.
    bool loadSheet(std::string_view file);
    void unloadSheet(std::string_view file);
    bool hasFrame(std::string_view name);

    // Frees the textures that no node uses.
    void purgeUnused();
    // Forgets everything that was read, so that updated files take effect.
    void clear();

private:
    struct Frame {
        std::string sheet, image;
        Rect area;
        Insets slice;
    };
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    const Frame* findFrame(std::string_view name);
    void readIndex();

    ByName<Ref<Texture>> textures_;
    ByName<Frame> frames_;
    ByName<std::string> sheetOfFrame_;
    ByName<Insets> slices_;
    bool indexRead_ = false;
};

Pictures& pictures();

}  // namespace tess
