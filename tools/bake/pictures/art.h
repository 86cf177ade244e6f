#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bake/content.h"
#include "bake/pictures/bitmap.h"

namespace pugi {
class xml_node;
}

namespace tess::bake {

// Values for the $names of a drawing. They hide palette colours of the same name, in every part that it uses.
using Parameters = std::map<std::string, std::string, std::less<>>;

// The rectangle of a drawing that is rendered (SVG's units, y down), and the size in pixels that it gets.
struct View {
    double x = 0, y = 0, width = 0, height = 0;
    int pixelWidth = 0, pixelHeight = 0;

    static View scaled(double x, double y, double width, double height, double pixelsPerUnit = 1);
};

// The palettes and parts of some art files, and the means to draw with them; docs/content/art.md has the language.
// One Art serves one thread. Every fault in a source is thrown as a BakeError.
class Art {
public:
    // Starts with art/shared.svg.
    explicit Art(const Content& content);
    ~Art();

    // What a job that imports this file has to list as its inputs: the file, all it imports, and art/shared.svg.
    static Sources inputsOf(const Content& content, const Source& source);

    // Learns the <palette>s and <part>s of an XML file, and of those that it <import>s. Other elements are left to
    // the caller: the root element is returned, and lives as long as this does.
    pugi::xml_node import(const Source& source);

    // Draws the children of an element of an imported file.
    Bitmap render(pugi::xml_node drawing, const View& view, const Parameters& parameters = {}) const;
    // Draws markup made by a program, such as `<hair-long hair="ember"/>`. Faults in it are laid at `source`'s line.
    Bitmap render(std::string_view markup, const Source& source, int line, const View& view,
                  const Parameters& parameters = {}) const;

    // Throws a BakeError with the file and line of an element of an imported file.
    [[noreturn]] void fail(pugi::xml_node where, std::string_view message) const;

    struct Library;
    const Library& library() const { return *library_; }

private:
    std::unique_ptr<Library> library_;
};

}  // namespace tess::bake
