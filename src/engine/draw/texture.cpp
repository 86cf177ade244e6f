/*
 * Turns image files and sheet descriptions into pictures that can be drawn. Pictures::get looks
 * for a sheet frame first, loading the sheet that the index names if need be, and otherwise takes
 * a whole file. Making a texture from a file reads just the size from its head; decode() yields
 * the pixels later, premultiplied. Textures, frames and borders are cached by assetKey, and a
 * cached texture stays until purgeUnused or clear drops it.
 */
#include "engine/draw/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <fstream>

#include "base/files.h"
#include "base/log.h"
#include "engine/draw/renderer.h"

namespace tess {
namespace {

constexpr int kLargestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Past the end of the file get() gives -1, so missing bytes read as 0xff; the caller has to look
// at the stream's state.
int64_t readBigEndian(std::istream& file, int bytes) {
    int64_t value = 0;
    while (bytes-- > 0) value = value << 8 | (file.get() & 0xff);
    return value;
}

// Width and height from the head of a PNG or JPEG file; zeros for anything else.
std::pair<int64_t, int64_t> readImageSize(std::istream& file) {
    constexpr int kPngStart = 0x8950, kJpegStart = 0xffd8, kPngSizeOffset = 16;
    const int64_t start = readBigEndian(file, 2);
    if (start == kPngStart) {
        file.seekg(kPngSizeOffset);
        // Braces evaluate from left to right, so the width, which comes first in the file, is read
        // first.
        return {readBigEndian(file, 4), readBigEndian(file, 4)};
    }
    // Walks from segment to segment of a JPEG until one that holds the size turns up or the file
    // ends.
    while (start == kJpegStart && file) {
        const int64_t marker = readBigEndian(file, 2), length = readBigEndian(file, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            file.ignore(1);
            // JPEG puts the height before the width, hence the local variable.
            const int64_t height = readBigEndian(file, 2);
            return {readBigEndian(file, 2), height};
        }
        // The length includes its own two bytes, which have been read: for 16, another 14 are
        // skipped.
        file.ignore(std::max<int64_t>(length - 2, 0));
    }
    return {0, 0};
}

// The parts are views into `text`, which must outlive them. Empty parts in the middle are kept,
// but a separator at the end adds none: "a,,b," split at commas gives "a", "" and "b".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        parts.push_back(text.substr(0, text.find(separator)));
        text.remove_prefix(std::min(parts.back().size() + 1, text.size()));
    }
    return parts;
}

// The four pixel counts from `first` on.
std::optional<std::array<double, 4>> fourNumbers(const std::vector<std::string_view>& fields, size_t first) {
    if (fields.size() < first + 4) return std::nullopt;
    std::array<double, 4> numbers{};
    for (double& number : numbers) {
        const std::string_view field = fields[first++];
        const auto read = std::from_chars(field.begin(), field.end(), number);
        // The negated range check refuses NaN as well. Whatever follows the number within the
        // field is ignored.
        if (read.ec != std::errc() || !(number >= 0 && number <= kLargestSide)) return std::nullopt;
    }
    return numbers;
}

// Absent or unreadable borders count as none, unlike a frame's area, without which loadSheet gives
// up.
Insets insetsAt(const std::vector<std::string_view>& fields, size_t first) {
    const auto [left, top, right, bottom] = fourNumbers(fields, first).value_or(std::array<double, 4>{});
    return {left, top, right, bottom};
}

}  // namespace

bool Bitmap::savePng(const std::filesystem::path& path) const {
    // A folder that cannot be made shows up below, when saving fails.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The surface borrows the bitmap's bytes without copying or freeing them; they are only read,
    // which is why the const can be cast away.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// --- Texture ---

Ref<Texture> Texture::fromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const auto [width, height] = readImageSize(file);
    // A file that ends within its head has put the stream in a failed state by now. The limits
    // also make the narrowing to int below lossless.
    if (!file || width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        logFaultOnce("{} is not a picture", path.string());
        return nullptr;
    }
    return make<Texture>(path, static_cast<int>(width), static_cast<int>(height));
}

// The parameter has been emptied by the move, so the size comes from bitmap_, which is declared,
// and so initialised, before width_ and height_.
Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)), width_(bitmap_.width), height_(bitmap_.height) {}

Texture::Texture(std::filesystem::path path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height) {}

Texture::~Texture() {
    Renderer::release(*this);
}

// Stale rows run from staleFrom up to but not including staleTo; equal values mean that none are
// waiting. A further edit widens the range: with 10 to 20 waiting, edit(30, 5) makes it 10 to 35,
// including the rows between.
Bitmap& Texture::edit(int firstRow, int rowCount) {
    const bool fresh = upload_.staleFrom == upload_.staleTo;
    upload_.staleFrom = std::max(0, fresh ? firstRow : std::min(upload_.staleFrom, firstRow));
    upload_.staleTo = std::min(height_, std::max(upload_.staleTo, firstRow + rowCount));
    return bitmap_;
}

// Hands the pixels back and leaves the texture's own members as they were.
Bitmap Texture::decode() const {
    Surface loaded(IMG_Load(path_.c_str()), SDL_FreeSurface);
    // Colours from a palette, with or without a transparent one, are spelt out first.
    if (loaded && SDL_ISPIXELFORMAT_INDEXED(loaded->format->format))
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap{loaded ? loaded->w : 0, loaded ? loaded->h : 0, {}};
    bitmap.rgba.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    if (!loaded || SDL_ConvertPixels(bitmap.width, bitmap.height, loaded->format->format, loaded->pixels, loaded->pitch,
                                     SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), bitmap.width * 4) != 0) {
        logFaultOnce("{} cannot be decoded: {}", path_.string(), SDL_GetError());
        // A single clear pixel stands in, so the caller gets a bitmap that it can use even after a
        // failure.
        return {1, 1, {0, 0, 0, 0}};
    }
    // Without an alpha channel every pixel comes out opaque, and multiplying would change nothing.
    if (!SDL_ISPIXELFORMAT_ALPHA(loaded->format->format)) return bitmap;
    for (uint8_t* pixel = bitmap.rgba.data(); pixel != bitmap.rgba.data() + bitmap.rgba.size(); pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and becomes 101, where
        // plain division would give 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return bitmap;
}

Picture Picture::whole(Ref<Texture> texture) {
    if (!texture) return {};
    // Measured before the move below empties `texture`.
    const Rect area{0, 0, static_cast<double>(texture->width()), static_cast<double>(texture->height())};
    return {std::move(texture), area, {}};
}

// --- Pictures ---

Pictures& pictures() {
    // Never destroyed, so the cache does not run texture destructors, which call the renderer,
    // while the program exits.
    static Pictures& instance = *new Pictures;
    return instance;
}

Picture Pictures::get(std::string_view name) {
    if (name.empty()) return {};
    if (const Frame* frame = findFrame(name)) {
        Ref<Texture> sheet = texture(frame->image);
        // A frame whose image cannot be had gives an empty picture; a file of the same name is not
        // tried.
        return sheet ? Picture{std::move(sheet), frame->area, frame->slice} : Picture{};
    }
    Picture picture = Picture::whole(texture(name));
    // This relies on findFrame having run above, since that reads the index which fills slices_.
    if (const auto slice = slices_.find(assetKey(name)); slice != slices_.end()) picture.slice = slice->second;
    return picture;
}

bool Pictures::exists(std::string_view name) {
    // Asking about a frame may load its sheet. For a file, being there is enough; its contents are
    // not looked at.
    return hasFrame(name) || textures_.contains(assetKey(name)) || files().exists(name);
}

Ref<Texture> Pictures::texture(std::string_view file) {
    if (const auto cached = textures_.find(assetKey(file)); cached != textures_.end()) return cached->second;
    const auto path = files().resolve(file);
    if (!path) logFaultOnce("missing picture {}", file);
    Ref<Texture> loaded = path ? Texture::fromFile(*path) : nullptr;
    // Failures are not cached, so a file that turns up later is found by the next call.
    if (loaded) textures_.emplace(assetKey(file), loaded);
    return loaded;
}

// The first line names the image; each further line holds a frame's name, x, y, width, height and,
// optionally, four borders, separated by tabs.
bool Pictures::loadSheet(std::string_view file) {
    const auto text = files().read(file);
    if (!text) return false;
    const auto malformed = [file] {
        logFaultOnce("{} is not a sheet", file);
        return false;
    };

    constexpr std::string_view kHead = "sheet ";
    const auto lines = split(*text, '\n');
    if (lines.empty() || !lines[0].starts_with(kHead)) return malformed();
    const std::string sheet(assetKey(file));
    // The image is looked for beside the sheet: "ui/a.plist" with the line "sheet b.png" leads to
    // "ui/b.png".
    const std::string image = std::filesystem::path(sheet).replace_filename(lines[0].substr(kHead.size()));
    // Gathered apart, so that a malformed line, even a blank one, leaves frames_ untouched.
    ByName<Frame> frames;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const auto fields = split(line, '\t');
        const auto area = fourNumbers(fields, 1);
        if (!area) return malformed();
        const auto [x, y, width, height] = *area;
        frames.emplace(assetKey(fields[0]), Frame{sheet, image, {x, y, width, height}, insetsAt(fields, 5)});
    }
    // A name that another sheet has already given is taken over by this one.
    for (auto& [name, frame] : frames) frames_[name] = std::move(frame);
    return true;
}

void Pictures::unloadSheet(std::string_view file) {
    // Names since taken over by another sheet stay. A removed frame that the index lists comes
    // back with its sheet at the next lookup.
    std::erase_if(frames_, [sheet = assetKey(file)](const auto& frame) { return frame.second.sheet == sheet; });
}

bool Pictures::hasFrame(std::string_view name) {
    return findFrame(name) != nullptr;
}

// The pointer holds until the frame is erased; growth of the map does not move its elements.
const Pictures::Frame* Pictures::findFrame(std::string_view name) {
    readIndex();
    name = assetKey(name);
    auto frame = frames_.find(name);
    if (frame == frames_.end()) {
        const auto sheet = sheetOfFrame_.find(name);
        if (sheet != sheetOfFrame_.end() && loadSheet(sheet->second)) frame = frames_.find(name);
    }
    return frame == frames_.end() ? nullptr : &frame->second;
}

void Pictures::readIndex() {
    // Marked as read beforehand, so an absent index is not sought again until clear().
    if (std::exchange(indexRead_, true)) return;
    const std::string index = files().read("pictures.index").value_or("");
    for (const std::string_view line : split(index, '\n')) {
        const auto fields = split(line, '\t');
        if (fields.size() < 3) continue;
        if (fields[0] == "frame") sheetOfFrame_.emplace(assetKey(fields[1]), fields[2]);
        if (fields[0] == "slice") slices_.emplace(assetKey(fields[1]), insetsAt(fields, 2));
    }
}

void Pictures::purgeUnused() {
    // A count of one means that the cache alone holds the texture; a Picture kept anywhere counts
    // as a user.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// This resets indexRead_ too, so the next lookup reads the index afresh. Textures still held
// elsewhere live on, but are no longer handed out.
void Pictures::clear() {
    *this = {};
}

}  // namespace tess
