// The <font>s of content/fonts/*.xml become bitmap fonts; see docs/content/fonts.md.
#include <pugixml.hpp>

#include "bake/pictures/art.h"
#include "bake/step.h"

namespace tess::bake {
namespace {

// In shares of the size. The baseline is where the engine puts that of the letters that were not painted.
constexpr double kLineHeight = 1.3, kBaseline = kLineHeight / 2 + 0.34, kBlankWidth = 0.28;
constexpr char kFirstLetter = '!', kLastLetter = '~';

// Paints each letter on a canvas of the same size, crops it to what is visible and packs the crops
// into one picture. The text file then tells where each letter lies in it.
void bakeFont(const Art& art, pugi::xml_node font, Outputs& outputs) {
    const std::filesystem::path path = font.attribute("path").value();
    const int size = font.attribute("size").as_int(), outline = font.attribute("outline").as_int();
    if (path.extension() != ".fnt" || size < 8) art.fail(font, "a font needs a path that ends in .fnt, and a size");
    // The result points into the XML document and is valid only as long as that is.
    const auto hexOf = [&](const char* name) {
        const std::string_view colour = font.attribute(name).value();
        if (colour.size() != 7 || colour[0] != '#') art.fail(font, fmt::format("expected {}=\"#rrggbb\"", name));
        return colour.substr(1);
    };
    const std::filesystem::path image = std::filesystem::path(path).replace_extension(".png");
    const int lineHeight = static_cast<int>(size * kLineHeight);
    // For size 40 this is 80 wide and 52 high, starting at -40 and -39.6, so the drawing has x 0
    // in the middle and y 0 on the baseline.
    const View view = View::scaled(-size, -size * kBaseline, 2 * size, lineHeight);

    Parameters parameters;
    // The drawing can use every attribute of the font as a parameter; "letter" is replaced in each
    // round.
    for (const pugi::xml_attribute attribute : font.attributes()) parameters[attribute.name()] = attribute.value();
    std::vector<Bitmap> letters;
    std::vector<int> tops;
    for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
        // Sums and names are written with these, so they are left to the plain letters.
        const bool reserved = std::string_view("${}").find(letter) != std::string_view::npos;
        parameters["letter"] = reserved ? "" : std::string(1, letter);
        const Bitmap drawn = art.render(font, view, parameters);
        // Cropping loses the height at which the letter sat, so its top is noted first and becomes
        // the yoffset.
        tops.push_back(drawn.visibleBounds().y);
        letters.push_back(drawn.cropped(drawn.visibleBounds()));
    }

    const Atlas atlas = packAtlas(letters);
    std::string text = fmt::format(
        "info size={}\ncommon lineHeight={}\npage id=0 file=\"{}\"\nplain colour={} outlineColour={} outline={}\n"
        "char id=32 xadvance={}\n",
        size, lineHeight, image.filename().string(), hexOf("colour"), hexOf("edge"), outline,
        static_cast<int>(size * kBlankWidth));
    // Places have the order of the letters, so i = 32 is character 33 + 32 = 65, "A".
    for (size_t i = 0; i < letters.size(); ++i) {
        const PixelRect place = atlas.places[i];
        // A letter with nothing painted, such as the reserved ones, gets no entry. With outline 2,
        // a letter 14 wide is set 1 to the left and advances by 12.
        if (place.width <= outline) continue;
        // Neighbours share their outlines.
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={}\n", kFirstLetter + i,
                        place.x, place.y, place.width, place.height, -outline / 2, tops[i], place.width - outline);
    }
    outputs.write("res/" + path.string(), text);
    outputs.write("res/" + image.string(), atlas.page.png());
}

std::vector<Job> planFonts(const Content& content) {
    std::vector<Job> jobs;
    for (const Source* source : content.below("fonts", ".xml")) {
        // The job runs after planning has returned, so it refers to the Content and the Source,
        // and both must outlive it.
        jobs.push_back({.inputs = Art::inputsOf(content, *source), .run = [&content, source](Outputs& outputs) {
                            Art art(content);
                            for (const pugi::xml_node font : art.import(*source).children("font"))
                                bakeFont(art, font, outputs);
                        }});
    }
    return jobs;
}

const RegisteredStep registered({.name = "fonts",
                                 .code = {"tools/bake/fonts", "tools/bake/pictures"},
                                 .plan = planFonts});

}  // namespace
}  // namespace tess::bake
