/*
 * Gathers the palettes and parts of art files into one Library, and draws elements with its help.
 * The constructor fills in defaults and the shared art, import() adds a file and all that it
 * imports, and render() has a drawing expanded to SVG and then rasterised. A file has to be
 * imported before a drawing that needs its parts is rendered. inputsOf() follows the same imports
 * by scanning text, without an Art. attributesOf() and takeRounds() turn the attributes of an
 * element into values, for one element or for each round of a loop.
 */
#include "bake/pictures/art.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/pictures/expansion.h"
#include "bake/pictures/library.h"
#include "bake/pictures/raster.h"
#include "bake/pictures/shapes.h"

namespace tess::bake {

namespace {

constexpr std::string_view kSharedArt = "art/shared.svg";

// An import is written from content/art, or from content/ for a file of another folder.
const Source* findImport(const Content& content, std::string_view file) {
    // A file in art/ hides one of the same name directly in content/.
    const Source* source = content.find("art/" + std::string(file));
    return source ? source : content.find(file);
}

// Every bake asks this of every file, so it scans the text and leaves parsing, and complaining, to the job.
void addWithImports(const Content& content, const Source* source, Sources& inputs) {
    // Ends the recursion for files that import each other. A null source is an import that was not
    // found, which import() reports with its line.
    if (!source || std::ranges::count(inputs, source)) return;
    inputs.push_back(source);
    const std::string_view text = source->text;
    for (size_t at = 0; (at = text.find("<import", at)) != text.npos; ++at) {
        // Cutting at the quotes makes the second piece of <import file="ui/frame.svg"/> the file
        // name.
        const auto pieces = wordsOf(text.substr(at, text.find('>', at) - at), "\"'");
        if (pieces.size() > 1) addWithImports(content, findImport(content, pieces[1]), inputs);
    }
}

}  // namespace

// Pixels are rounded up and the view is widened to match, so the scale stays exact: a width of
// 10.3 at 2 pixels per unit gives 21 pixels and a view 10.5 wide.
View View::scaled(double x, double y, double width, double height, double pixelsPerUnit) {
    const int across = static_cast<int>(std::ceil(width * pixelsPerUnit));
    const int down = static_cast<int>(std::ceil(height * pixelsPerUnit));
    return {x, y, across / pixelsPerUnit, down / pixelsPerUnit, across, down};
}

void Art::Library::fail(pugi::xml_node where, std::string_view message) const {
    for (const Document& document : documents) {
        // Nodes do not know their file, so it is found by the document at their root. Markup made
        // by a program belongs to none of these; it gets a plain error, to which render() adds the
        // caller's line.
        if (where.root() == document.xml) document.source->fail(document.source->lineAt(where.offset_debug()), message);
    }
    throw std::runtime_error(std::string(message));
}

Parameters attributesOf(pugi::xml_node element, const Scope& scope, Chance& chance) {
    Parameters attributes;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // pugixml accepts an attribute that is given twice, so this has to refuse it.
        if (!attributes.emplace(attribute.name(), substitute(attribute.value(), scope, chance)).second) {
            throw std::runtime_error(fmt::format("{} is given twice", attribute.name()));
        }
    }
    return attributes;
}

std::vector<Parameters> takeRounds(std::string_view element, Parameters& attributes) {
    std::vector<Parameters> rounds;
    if (element == "repeat") {
        const int count = static_cast<int>(numbersOf(takeAttribute(attributes, "n"), 1).front());
        const int first = static_cast<int>(numbersOf(takeAttribute(attributes, "from", "0"), 1).front());
        const std::string counter = takeAttribute(attributes, "as", "i");
        // n="3" from="5" gives i = 5, 6, 7 and t = 0, 0.5, 1. The max() avoids dividing by zero
        // when n is 1, where t is 0. A count of zero or less gives no rounds.
        for (int i = 0; i < count; ++i) {
            rounds.push_back(
                {{counter, std::to_string(first + i)}, {"t", std::to_string(i / std::max(1.0, count - 1.0))}});
        }
        return rounds;
    }
    for (const auto& [name, list] : attributes) {
        // A semicolon anywhere makes it the separator, so that entries can hold blanks: "a b; c d"
        // is two values, "a b c" is three.
        const auto values = list.find(';') == list.npos ? wordsOf(list, " \t\r\n") : wordsOf(list, ";");
        if (!rounds.empty() && values.size() != rounds.size()) throw std::runtime_error("the lists differ in length");
        rounds.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            // Joining the words again trims the value and leaves single blanks inside it.
            rounds[i][name] = fmt::format("{}", fmt::join(wordsOf(values[i], " \t\r\n"), " "));
            // emplace() does not replace, so a list that is itself called "i" keeps its own
            // values.
            rounds[i].emplace("i", std::to_string(i));
        }
    }
    return rounds;
}

Art::Art(const Content& content) : library_(new Library{content}) {
    // Set before the import, so that the shared art can replace these defaults.
    library_->palette.names = {{"ink", "#2b1d16"}, {"line", "3"}, {"shade", "1"}};
    if (const Source* shared = content.find(kSharedArt)) import(*shared);
}

// Defined here because unique_ptr needs the whole of Library to delete it, and the header only
// declares it.
Art::~Art() = default;

Sources Art::inputsOf(const Content& content, const Source& source) {
    Sources inputs;
    addWithImports(content, &source, inputs);
    // Listed even when nothing imports it, since the constructor reads it for each Art.
    addWithImports(content, content.find(kSharedArt), inputs);
    return inputs;
}

pugi::xml_node Art::import(const Source& source) {
    // A file counts as known before its own imports are followed, so a circle of imports ends
    // here. Its palettes are not applied a second time either.
    const auto known = std::ranges::find(library_->documents, &source, &Library::Document::source);
    if (known != library_->documents.end()) return known->xml.document_element();

    Library::Document& document = library_->documents.emplace_back(&source);
    if (const auto parsed = document.xml.load_buffer(source.text.data(), source.text.size()); !parsed) {
        source.fail(source.lineAt(parsed.offset), parsed.description());
    }
    const pugi::xml_node root = document.xml.document_element();
    // Goes in document order and later entries replace earlier ones, so a file can override a
    // colour or part by defining it below the import.
    for (const pugi::xml_node child : root.children()) {
        const std::string_view kind = child.name();
        if (kind == "import") {
            const Source* imported = findImport(library_->content, child.attribute("file").value());
            if (!imported) fail(child, "there is no such file to import");
            import(*imported);
        } else if (kind == "palette") {
            for (const auto colour : child.attributes()) library_->palette.names[colour.name()] = colour.value();
        } else if (kind == "part") {
            const std::string name = child.attribute("name").value();
            if (name.empty() || isBuiltIn(name)) fail(child, fmt::format("a part cannot be called \"{}\"", name));
            library_->parts[name] = child;
        }
    }
    return root;
}

Bitmap Art::render(pugi::xml_node drawing, const View& view, const Parameters& parameters) const {
    return library_->blaming(drawing,
                             [&] { return rasterise(expandToSvg(*library_, drawing, view, parameters), view); });
}

Bitmap Art::render(std::string_view markup, const Source& source, int line, const View& view,
                   const Parameters& parameters) const {
    pugi::xml_document xml;
    // parse_fragment allows several elements side by side, without one root. The document itself
    // then serves as the drawing, as render() draws the children of what it is given.
    const auto parsed = xml.load_buffer(markup.data(), markup.size(), pugi::parse_default | pugi::parse_fragment);
    if (!parsed) source.fail(line, parsed.description());
    try {
        return render(xml, view, parameters);
    } catch (const BakeError&) {
        // This error already names its file and line; the plain ones below get the caller's.
        throw;
    } catch (const std::runtime_error& error) {
        source.fail(line, error.what());
    }
}

void Art::fail(pugi::xml_node where, std::string_view message) const {
    library_->fail(where, message);
}

}  // namespace tess::bake
