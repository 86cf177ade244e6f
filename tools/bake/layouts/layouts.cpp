// Layouts: styles, includes and repeats are written out, so that the game reads plain trees of elements.
#include <pugixml.hpp>

#include <sstream>

#include "bake/pictures/pictures.h"
#include "bake/step.h"
#include "data/strings.h"
#include "data/tables.h"

namespace tess::bake {
namespace {

constexpr std::string_view kStylesFolder = "layouts/styles";
// noteReferences() files its notes under these topics and checkReferences() asks for them again,
// so both have to use the same constants.
constexpr auto kPictureTopic = "layout picture", kTextTopic = "layout text";
// One is counted for each step down to a child, a style or an included layout. Without a limit, a
// layout that includes itself would recurse until the stack ran out.
constexpr int kDeepestNesting = 64;

using Parameters = std::map<std::string, std::string>;

// An element and the file that it stands in.
struct Origin {
    const Source* source;
    pugi::xml_node element;

    int line() const { return source->lineAt(element.offset_debug()); }
    [[noreturn]] void fail(std::string_view message) const { source->fail(line(), message); }
};

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) found.push_back(word);
    return found;
}

std::string includedPath(std::string_view name) {
    return fmt::format("layouts/{}.xml", name);
}

// A layout and all that it includes. Planning runs on every bake, so it scans instead of parsing.
void collectInputs(const Content& content, const Source* source, Sources& inputs) {
    // A null source is a name that find() did not know; it is passed over here and complained of
    // in fill(). The search of `inputs` ends the recursion when files include each other.
    if (!source || std::ranges::find(inputs, source) != inputs.end()) return;
    inputs.push_back(source);
    constexpr std::string_view kMark = "src=";
    const std::string_view text = source->text;
    for (size_t at = text.find(kMark); at != text.npos; at = text.find(kMark, at)) {
        // Steps over the mark and the opening quote: with the mark at 10, the name starts at 15.
        // The min keeps a mark at the very end of the text from making substr() throw.
        at = std::min(at + kMark.size() + 1, text.size());
        const std::string_view name = text.substr(at, text.find_first_of("\"'", at) - at);
        // A name with a parameter in it may turn out to be any that starts alike.
        const size_t parameter = name.find('{');
        if (parameter == name.npos) {
            collectInputs(content, content.find(includedPath(name)), inputs);
            continue;
        }
        // For src="row_{kind}" this is "layouts/row_", so the list may hold more files than the
        // bake will read.
        const std::string start = fmt::format("layouts/{}", name.substr(0, parameter));
        for (const Source* other : content.below("layouts", ".xml")) {
            if (other->path.starts_with(start)) collectInputs(content, other, inputs);
        }
    }
}

// Gives an attribute to an element. What places a node along an axis replaces what a style said of that axis.
void overlay(pugi::xml_node element, const Parameters& attributes) {
    // When a style said x="4" and the element says right="10", the x goes; otherwise both would be
    // written.
    for (const auto& axis : {std::array{"x", "left", "right"}, std::array{"y", "bottom", "top"}}) {
        if (std::ranges::none_of(axis, [&](const char* name) { return attributes.contains(name); })) continue;
        for (const char* name : axis) element.remove_attribute(name);
    }
    if (attributes.contains("size")) {
        for (const char* side : {"w", "h"}) element.remove_attribute(side);
    }
    for (const auto& [name, value] : attributes) {
        // append_attribute() does not look for an attribute of the same name, so the old one has
        // to go first.
        element.remove_attribute(name.c_str());
        element.append_attribute(name.c_str()) = value.c_str();
    }
}

// expand() makes the output elements and fill() gives them their attributes and children; the two
// call each other down the tree. The Origins in styles_ are handles into documents_, which has to
// live as long as they do.
class Expander {
public:
    explicit Expander(const Content& content) : content_(content) {
        for (const Source* source : content.below(kStylesFolder, ".xml")) {
            for (const pugi::xml_node style : parse(*source, "styles").element.children("style")) {
                const Origin origin{source, style};
                // emplace() keeps the first entry, so a second style with the same id, in
                // whichever file, is reported at its own line.
                if (!styles_.emplace(style.attribute("id").value(), origin).second)
                    origin.fail("this style's id is taken");
            }
            for (const pugi::xml_node colour : parse(*source, "styles").element.children("colour")) {
                // Unlike a style, a colour may be given again: the last one read wins.
                colours_[colour.attribute("id").value()] = colour.attribute("value").value();
            }
        }
    }

    std::string bake(const Source& source, Outputs& outputs) {
        pugi::xml_document baked;
        const Origin root = parse(source, "layout");
        expand(root, baked, declaredParameters(root), 0);
        // Has to follow expand(): before it, names may still hold {parameters}, and there is no
        // "from" to tell their place.
        noteReferences(baked.first_child(), outputs);
        std::ostringstream text;
        baked.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return text.str();
    }

private:
    Origin parse(const Source& source, const char* rootName) {
        // Entries of a std::map stay where they are, so elements handed out earlier remain valid
        // while more files are parsed.
        auto [entry, fresh] = documents_.try_emplace(&source);
        if (fresh) {
            const auto result = entry->second.load_buffer(source.text.data(), source.text.size());
            if (!result) source.fail(source.lineAt(result.offset), result.description());
        }
        // Checked on each call, since an include may name a file that was already parsed as
        // styles.
        if (!entry->second.child(rootName)) source.fail(1, fmt::format("the outermost element must be <{}>", rootName));
        return {&source, entry->second.child(rootName)};
    }

    static std::string substitute(std::string text, const Parameters& parameters, const Origin& origin) {
        for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
            // Without a closing brace this is npos and the name runs to the end of the text. The
            // test below refuses that before replace() is reached.
            const size_t close = text.find('}', open);
            const auto found = parameters.find(text.substr(open + 1, close - open - 1));
            if (close == text.npos || found == parameters.end()) origin.fail("no such parameter in \"" + text + '"');
            text.replace(open, close - open + 1, found->second);
            // Goes on behind the inserted value, so braces inside a value stay as they are and
            // cannot loop. "{a}-{b}" with a = "xy" becomes "xy-{b}", and the search resumes at 2.
            open += found->second.size();
        }
        return text;
    }

    // Writes an element below `parent`: once, or once for each entry of its "repeat".
    void expand(const Origin& origin, pugi::xml_node parent, Parameters parameters, int depth) {
        const auto writeOne = [&] {
            const std::string_view kind = origin.element.name();
            // An include becomes a plain "node": the layout that it names adds attributes and
            // children to it, but no element of its own.
            pugi::xml_node element = parent.append_child(kind == "include" ? "node" : kind.data());
            fill(origin, element, parameters, depth);
            // Comes last, to replace any "from" that the source gave. Children of an included
            // layout get the included file's path here, since their Origin holds that file.
            overlay(element, {{"from", fmt::format("{}:{}", origin.source->path, origin.line())}});
        };
        const auto entries = words(substitute(origin.element.attribute("repeat").value(), parameters, origin));
        if (entries.empty()) return writeOne();
        // "3" gives 1, 2, 3 as both "i" and "each"; "gold iron" gives i = 1, 2 with each = gold,
        // iron. A lone word that is no number counts as 0 and is refused below.
        const int count = entries.size() == 1 ? std::atoi(entries[0].c_str()) : static_cast<int>(entries.size());
        if (count < 1 || count > 500) origin.fail("\"repeat\" takes a count or several words");
        for (int i = 1; i <= count; ++i) {
            // `parameters` is this call's own copy, so both names reach the element and its
            // children but not its siblings. A repeat inside a repeat hides the outer values.
            parameters["i"] = std::to_string(i);
            parameters["each"] = entries.size() == 1 ? parameters["i"] : entries[i - 1];
            writeOne();
        }
    }

    // Adds the attributes and children of an element, a style or an included layout to `element`.
    void fill(const Origin& origin, pugi::xml_node element, const Parameters& parameters, int depth) {
        if (depth > kDeepestNesting) origin.fail("a style or a layout contains itself");
        Parameters attributes;
        for (const auto attribute : origin.element.attributes()) {
            attributes[attribute.name()] = substitute(attribute.value(), parameters, origin);
        }
        // Removes the attribute as it reads it, so that it is not written to the output.
        const auto take = [&](const std::string& name) {
            auto taken = attributes.extract(name);
            return taken ? std::optional(taken.mapped()) : std::nullopt;
        };
        for (const char* own : {"id", "params", "repeat"}) take(own);

        // The included layout comes first, then the styles as named, and each overlays those
        // before it: with style="a b", b wins over a. The element's own attributes follow and win
        // over them all.
        std::vector<Origin> bases;
        if (const auto name = take("src")) {
            const Source* included = content_.find(includedPath(*name));
            if (!included) origin.fail("there is no " + includedPath(*name));
            bases.push_back(parse(*included, "layout"));
        }
        for (const std::string& name : words(take("style").value_or(""))) {
            if (!styles_.contains(name)) origin.fail("there is no style \"" + name + '"');
            bases.push_back(styles_.at(name));
        }
        for (const Origin& base : bases) {
            // A base sees the parameters that it declares, not those of this element. An attribute
            // of a declared name is used up as its value, so neither the output nor a later base
            // gets it.
            Parameters given = declaredParameters(base);
            for (auto& [name, value] : given) value = take(name).value_or(value);
            fill(base, element, given, depth + 1);
        }

        if (const auto at = take("at")) {
            const auto xy = words(*at);
            if (xy.size() != 2) origin.fail("\"at\" takes an x and a y");
            // insert() leaves what is there: at="10 20" with x="5" gives x = 5 and y = 20.
            attributes.insert({{"x", xy[0]}, {"y", xy[1]}});
        }
        // Runs after substitution, so a parameter may carry a colour's name. A value that names no
        // known colour stays as written.
        for (const char* name : {"colour", "outlineColour", "glow", "shadow", "ground", "tint"}) {
            const auto found = attributes.find(name);
            if (found != attributes.end() && colours_.contains(found->second))
                found->second = colours_.at(found->second);
        }
        overlay(element, attributes);
        // pugixml's default parsing drops comments and blank text, so an ordinary comment does not
        // end up here as a fault.
        for (const pugi::xml_node child : origin.element.children()) {
            if (child.type() != pugi::node_element) origin.fail("text belongs in an attribute");
            // What is written inside an include uses the parameters of the file that it stands in,
            // not those given to the included layout.
            expand({origin.source, child}, element, parameters, depth + 1);
        }
    }

    // params="title colour=ink" declares two, with "" and "ink" for whoever gives none.
    static Parameters declaredParameters(const Origin& origin) {
        Parameters declared;
        for (const std::string& word : words(origin.element.attribute("params").value())) {
            const size_t equals = word.find('=');
            // Without "=", substr(0, npos) is the whole word. As words end at blanks, a default
            // cannot contain one.
            declared[word.substr(0, equals)] = equals == word.npos ? "" : word.substr(equals + 1);
        }
        return declared;
    }

    // Leaves word of the pictures and texts that it names, for the check of the whole content.
    static void noteReferences(pugi::xml_node element, Outputs& outputs) {
        for (const auto attribute : element.attributes()) {
            const std::string_view name = attribute.name(), value = attribute.value();
            const auto note = [&](const char* topic) {
                // The value, a tab, then path:line; checkReferences() takes it apart in the same
                // way.
                outputs.note(topic, fmt::format("{}\t{}", value, element.attribute("from").value()));
            };
            if (value.ends_with(".png") || value.ends_with(".jpg")) note(kPictureTopic);
            if ((name == "key" || name == "hint") && !value.empty()) note(kTextTopic);
        }
        for (const pugi::xml_node child : element.children()) noteReferences(child, outputs);
    }

    const Content& content_;
    std::map<const Source*, pugi::xml_document> documents_;
    std::map<std::string, Origin> styles_;
    Parameters colours_;
};

std::vector<Job> planLayouts(const Content& content) {
    std::vector<Job> jobs;
    const Sources styles = content.below(kStylesFolder, ".xml");
    for (const Source* source : content.below("layouts", ".xml")) {
        // A file whose name starts with "_" is there only to be included.
        if (source->path.starts_with(kStylesFolder) || source->path[source->path.rfind('/') + 1] == '_') continue;
        Sources inputs;
        collectInputs(content, source, inputs);
        // The Expander reads all style files, whether a layout uses them or not, so each is an
        // input of every layout.
        for (const Source* style : styles) collectInputs(content, style, inputs);
        // The job holds on to `content` and `source`, which must outlive it. Each run makes its
        // own Expander, so jobs share no parsed documents.
        jobs.push_back({.inputs = inputs, .run = [&content, source](Outputs& outputs) {
                            outputs.write("res/" + source->stem() + ".csb", Expander(content).bake(*source, outputs));
                        }});
    }
    return jobs;
}

void checkReferences(const Content&, const Baked& baked, Problems& problems) {
    const auto check = [&](const char* topic, std::string_view kind, const auto& exists) {
        const auto notes = baked.notesOn(topic);
        // Elements written by a repeat leave equal notes; the set merges them into one problem and
        // puts the problems in a fixed order.
        for (const std::string& note : std::set(notes.begin(), notes.end())) {
            const auto nameAndPlace = Split(note, "\t"), fileAndLine = Split(nameAndPlace[1], ":");
            if (exists(nameAndPlace[0])) continue;
            problems.emplace_back(fileAndLine[0], std::stoi(fileAndLine[1]),
                                  fmt::format("there is no {} {}", kind, nameAndPlace[0]));
        }
    };
    const PictureNames pictures(baked);
    // Without a text table this is empty, and each key that was noted is reported.
    const std::string texts = baked.read(tableFilePath("Text")).value_or("");
    check(kPictureTopic, "picture", [&](const std::string& name) { return pictures.contains(name); });
    // The quotes on both sides keep "shop" from being found in code="shop_title".
    check(kTextTopic, "text", [&](const std::string& key) { return texts.find("code=\"" + key + '"') != texts.npos; });
}

const RegisteredStep registered(
    {.name = "layouts", .code = {"tools/bake/layouts"}, .plan = planLayouts, .check = checkReferences});

}  // namespace
}  // namespace tess::bake
