/*
 * Reads painted fonts line by line and hands out a TextRun for each character. load() keeps every
 * font that parsed, under its resolved path, so later calls share it. parse() fills the letters
 * and the style for unpainted characters, and run() picks between the two.
 */
#include "engine/text/bitmap_font.h"

#include <charconv>
#include <sstream>

#include "base/files.h"
#include "base/log.h"

namespace tess {
namespace {

// A line such as `char id=65 x=0 y=0`.
struct Fields {
    // Only a view: the line must outlive this and every text taken from it.
    std::string_view line;

    bool is(std::string_view kind) const { return line.substr(0, line.find(' ')) == kind; }
    std::string_view text(std::string_view key) const {
        // The leading space keeps a key from matching the tail of a longer one, and the "=" from
        // matching its beginning: "x" finds neither "max=" nor "xoffset=".
        const size_t start = line.find(fmt::format(" {}=", key));
        if (start == line.npos) return {};
        const std::string_view rest = line.substr(start + key.size() + 2);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }
    // Gives 0 for a key that is missing or has no number. Reading stops at the first character
    // that is no digit, so "12.5" gives 12.
    int whole(std::string_view key, int base = 10) const {
        const std::string_view digits = text(key);
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
        return value;
    }
    double operator[](std::string_view key) const { return whole(key); }
};

}  // namespace

Ref<const BitmapFont> BitmapFont::load(std::string_view file) {
    // Never destroyed, so the fonts in it outlast other static objects at exit.
    static auto& loaded = *new std::map<std::filesystem::path, Ref<const BitmapFont>>;
    const auto path = files().resolve(file);
    if (path && loaded.contains(*path)) return loaded[*path];

    const auto font = make<BitmapFont>();
    if (const auto text = files().read(file); path && text && font->parse(file, *text)) return loaded[*path] = font;
    logFaultOnce("{} is missing or no bitmap font", file);
    // A fresh font, since the failed one may hold some letters. It is not kept, so the next call
    // tries the file again.
    return make<BitmapFont>();
}

bool BitmapFont::parse(std::string_view file, const std::string& text) {
    Picture page;
    double lineHeight = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const Fields fields{line};
        if (fields.is("info")) plain_.size = std::abs(fields["size"]);
        if (fields.is("common")) lineHeight = fields["lineHeight"];
        if (fields.is("page"))
            page = pictures().get(std::filesystem::path(file).replace_filename(fields.text("file")).string());
        if (fields.is("plain")) {
            plain_.colour = Colour::hex(fields.whole("colour", 16));
            plain_.outlineColour = Colour::hex(fields.whole("outlineColour", 16));
            plain_.outline = fields["outline"];
        }
        if (!fields.is("char")) continue;
        // The page and the line height must come before the first letter, which needs both.
        if (!page || lineHeight <= 0) return false;
        const char32_t code = fields.whole("id");
        const double width = fields["width"], height = fields["height"];
        // The picture may be only an area of its texture, so the letter's position is added to
        // that area's corner.
        const Rect area{page.area.x + fields["x"], page.area.y + fields["y"], width, height};
        // The file gives yoffset downwards from the top of the line, and the place counts from the
        // bottom: line height 40, yoffset 6 and height 24 give 10. A repeated id replaces the
        // earlier letter.
        letters_[code] = {.text = {code},
                          .picture = {page.texture, area, {}},
                          .cell = {fields["xadvance"], lineHeight},
                          .place = {fields["xoffset"], lineHeight - fields["yoffset"] - height, width, height}};
    }
    return !letters_.empty();
}

TextRun BitmapFont::run(char32_t code) const {
    const auto painted = letters_.find(code);
    return painted != letters_.end() ? painted->second : TextRun{.text = {code}, .style = plain_};
}

}  // namespace tess
