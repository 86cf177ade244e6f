/*
 * Turns art files into bitmaps and writes them as loose images, as packed sheets or as both. Each
 * art file is one job: PictureReader walks its elements and renders the pictures, then bakeArtFile
 * sorts them into files. The jobs share no state; they leave notes under two topics, from which
 * the index is gathered, frame names are compared across files and PictureNames answers lookups.
 */
#include "bake/pictures/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

#include "bake/pictures/library.h"
#include "bake/pictures/shapes.h"
#include "base/files.h"

namespace tess::bake {

namespace {

constexpr const char* kIndexTopic = "picture index";
constexpr const char* kFrameTopic = "frame";

// Walks the outer elements of an art file. What they set, a picture's size included, passes inward.
class PictureReader {
public:
    // Keeps only a view of the filter, so its text has to outlive the reader.
    PictureReader(const Content& content, std::string_view filter) : art_(content), filter_(filter) {}

    std::vector<Picture> read(const Source& source) {
        const pugi::xml_node root = art_.import(source);
        if (std::string_view(root.name()) != "art") art_.fail(root, "an art file starts with <art>");
        visit(root, {});
        // Moves the list out, so a reader serves for one file.
        return std::move(pictures_);
    }

private:
    void visit(pugi::xml_node node, Parameters settings) {
        const std::string_view kind = node.name();
        if (kind == "import" || kind == "palette" || kind == "part") return;
        art_.library().blaming(node, [&] {
            Parameters attributes = attributesOf(node, Scope{&art_.library().palette, settings}, chance_);
            // A sheet's path is renamed before it passes inward, otherwise pictures without a path
            // of their own would inherit the sheet's.
            if (kind == "sheet") attributes["sheet"] = takeAttribute(attributes, "path");
            std::vector<Parameters> rounds{attributes};
            if (kind == "each" || kind == "repeat") {
                rounds = takeRounds(kind, attributes);
            } else if (kind != "art" && kind != "sheet" && kind != "with" && kind != "picture") {
                throw std::runtime_error(fmt::format("<{}> belongs in a picture or a part", kind));
            }
            for (Parameters& round : rounds) {
                // insert leaves existing keys alone, so what an element or round sets itself wins
                // over what it inherits: a picture with size="32" inside a sheet with size="64" is
                // drawn at 32.
                round.insert(settings.begin(), settings.end());
                if (kind == "picture") return draw(node, round);
                for (const pugi::xml_node child : node.children()) visit(child, round);
            }
        });
    }

    // Takes out the settings that steer the baking; what remains goes to the drawing as its
    // parameters. The settings are a copy, so the next picture still finds them all.
    void draw(pugi::xml_node node, Parameters settings) {
        Picture picture{.sheet = takeAttribute(settings, "sheet")};
        picture.isLoose = picture.sheet.empty() || takeAttribute(settings, "loose") == "yes";
        const std::string folder = takeAttribute(settings, "folder");
        // Several paths name the same bitmap, which is drawn once. The folder is put in front as
        // it stands, so it needs its own slash: "ui/" and "ok.png" give "ui/ok.png".
        for (const std::string& path : wordsOf(takeAttribute(settings, "path"))) picture.paths.push_back(folder + path);
        if (picture.paths.empty()) throw std::runtime_error("a picture needs a path");
        // Stands before the filter, so a filtered run still notices a clash with a picture it
        // leaves out.
        keepDistinct(picture, settings);
        if (std::ranges::none_of(picture.paths, [&](const auto& path) { return path.find(filter_) != path.npos; }))
            return;

        const View view = takeView(settings);
        picture.slice = insetsOf(takeAttribute(settings, "slice"), view);
        picture.bitmap = art_.render(node, view, settings);
        pictures_.push_back(std::move(picture));
    }

    // A sheet with `distinct="name"` holds no two pictures that are drawn with the same value of that name, so that
    // no two of its frames show the same thing.
    void keepDistinct(const Picture& picture, Parameters& settings) {
        const std::string name = takeAttribute(settings, "distinct");
        if (name.empty()) return;
        // Looked up and not taken out, because the drawing itself needs the value.
        const auto value = settings.find(name);
        if (value == settings.end()) throw std::runtime_error(fmt::format("the sheet asks for a distinct {}", name));
        // On a clash try_emplace keeps the earlier entry, which lets the message name the picture
        // that had the value first.
        const auto [first, isNew] = drawnWith_.try_emplace({picture.sheet, value->second}, picture.paths.front());
        if (!isNew) {
            throw std::runtime_error(
                fmt::format("{} has the {} {} of {}", picture.paths.front(), name, value->second, first->second));
        }
    }

    // One number in size makes a square. Without a view the drawing units equal the pixels; a view
    // of two numbers starts at 0 0. So size="128 64" view="100 50" shows the area 0 0 100 50 on
    // 128 by 64 pixels.
    static View takeView(Parameters& settings) {
        const auto size = numbersOf(takeAttribute(settings, "size"));
        if (size.empty()) throw std::runtime_error("a picture needs a size");
        auto area = numbersOf(takeAttribute(settings, "view"));
        if (area.empty()) area = {size.front(), size.back()};
        if (area.size() == 2) area.insert(area.begin(), {0, 0});
        if (area.size() != 4) throw std::runtime_error("a view is \"width height\" or \"x y width height\"");
        return {area[0], area[1], area[2], area[3], static_cast<int>(size.front()), static_cast<int>(size.back())};
    }

    static std::vector<int> insetsOf(const std::string& text, const View& view) {
        const auto given = numbersOf(text);
        if (given.empty()) return {};
        std::vector<int> insets;
        // Given numbers repeat round the four sides: "8" gives 8 8 8 8 and "8 4" gives 8 4 8 4.
        // Sides 0 and 2 eat into the width, 1 and 3 into the height, and at least one pixel has to
        // remain between them.
        for (size_t side = 0; side < 4; ++side) insets.push_back(static_cast<int>(given[side % given.size()]));
        if (insets[0] + insets[2] >= view.pixelWidth || insets[1] + insets[3] >= view.pixelHeight) {
            throw std::runtime_error("the slice leaves no middle");
        }
        return insets;
    }

    Art art_;
    std::string_view filter_;
    Chance chance_;
    std::vector<Picture> pictures_;
    // The first picture drawn with each sheet and distinct value.
    std::map<std::pair<std::string, std::string>, std::string> drawnWith_;
};

std::string insetFields(const Picture& picture) {
    return picture.slice.empty() ? "" : fmt::format("\t{}", fmt::join(picture.slice, "\t"));
}

void writeLoose(const Picture& picture, Outputs& outputs) {
    // Holds one encoding per format, so a picture with three .png paths is encoded once and
    // written three times.
    std::map<bool, std::string> encoded;
    for (const std::string& path : picture.paths) {
        const bool isJpeg = path.ends_with(".jpg");
        if (!isJpeg && !path.ends_with(".png")) throw std::runtime_error(path + " ends in neither .png nor .jpg");
        if (!encoded.contains(isJpeg)) encoded[isJpeg] = isJpeg ? picture.bitmap.jpeg() : picture.bitmap.png();
        outputs.write("res/" + path, encoded[isJpeg]);
        if (!picture.slice.empty()) outputs.note(kIndexTopic, "slice\t" + path + insetFields(picture));
    }
}

void writeSheet(const std::string& sheet, const std::vector<const Picture*>& frames, const Source& source,
                Outputs& outputs) {
    std::vector<Bitmap> bitmaps;
    for (const Picture* frame : frames) bitmaps.push_back(frame->bitmap);
    const Atlas atlas = packAtlas(bitmaps);
    // The page lies beside the listing under the same name: "ui/icons.sheet" gets "ui/icons.png".
    // The listing gives only the file name, so the two have to stay in one folder.
    const auto page = std::filesystem::path(sheet).replace_extension(".png");

    std::string listing = fmt::format("sheet {}\n", page.filename().string());
    for (size_t i = 0; i < frames.size(); ++i) {
        // Places are matched to frames by index, so the bitmaps must be handed over in the order
        // of the frames.
        const auto [x, y, width, height] = atlas.places[i];
        // Each further path of a picture becomes a line of its own with the same rectangle, so
        // extra names take no room on the page.
        for (const std::string& name : frames[i]->paths) {
            listing += fmt::format("{}\t{}\t{}\t{}\t{}{}\n", name, x, y, width, height, insetFields(*frames[i]));
            outputs.note(kIndexTopic, fmt::format("frame\t{}\t{}", name, sheet));
            // The tab parts name from source; checkFramesAreUnique and PictureNames both split the
            // note there.
            outputs.note(kFrameTopic, name + '\t' + source.path);
        }
    }
    outputs.write("res/" + sheet, listing);
    outputs.write("res/" + page.string(), atlas.page.png());
}

void bakeArtFile(const Content& content, const Source& source, Outputs& outputs) {
    const std::vector<Picture> pictures = drawPictures(content, source);
    std::map<std::string, std::vector<const Picture*>> sheets;
    for (const Picture& picture : pictures) {
        if (picture.isLoose) writeLoose(picture, outputs);
        // A picture can be loose and on a sheet at once. The pointers hold because the vector does
        // not change until the sheets are written, and the map handles the sheets in order of
        // name.
        if (!picture.sheet.empty()) sheets[picture.sheet].push_back(&picture);
    }
    for (const auto& [sheet, frames] : sheets) writeSheet(sheet, frames, source, outputs);
}

std::vector<Job> planPictures(const Content& content) {
    std::vector<Job> jobs;
    for (const Source* source : content.below("art", ".svg")) {
        // The job keeps a reference to the content and a pointer to the source, so both have to
        // live until it has run.
        jobs.push_back({.inputs = Art::inputsOf(content, *source),
                        .run = [&content, source](Outputs& outputs) { bakeArtFile(content, *source, outputs); }});
    }
    return jobs;
}

void gatherIndex(const Content&, const Baked& baked, Outputs& outputs) {
    std::string index;
    for (const std::string& line : baked.notesOn(kIndexTopic)) index += line + '\n';
    outputs.write("res/pictures.index", index);
}

void checkFramesAreUnique(const Content&, const Baked& baked, Problems& problems) {
    std::map<std::string, std::string> makers;
    for (const std::string& note : baked.notesOn(kFrameTopic)) {
        const auto fields = wordsOf(note, "\t");
        // The first maker of a name stays in the map, so a third file with the same frame is also
        // reported against the first. Frames are looked up by name without their sheet, so a name
        // may occur only once in all art files.
        if (const auto [first, isNew] = makers.emplace(fields[0], fields[1]); !isNew) {
            problems.emplace_back(fields[1], 0,
                                  fmt::format("frame {} is also in content/{}", fields[0], first->second));
        }
    }
}

// planPictures, gatherIndex and checkFramesAreUnique are reached only through this object.
const RegisteredStep registered({.name = "pictures",
                                 .code = {"tools/bake/pictures"},
                                 .plan = planPictures,
                                 .gather = gatherIndex,
                                 .check = checkFramesAreUnique});

}  // namespace

std::vector<Picture> drawPictures(const Content& content, const Source& source, std::string_view filter) {
    // Each call has a reader of its own, so distinct values are compared within one art file and
    // not across files.
    return PictureReader(content, filter).read(source);
}

PictureNames::PictureNames(const Baked& baked) : baked_(baked) {
    for (const std::string& note : baked.notesOn(kFrameTopic)) frames_.push_back(note.substr(0, note.find('\t')));
    // contains searches by halving, which needs the names in order.
    std::ranges::sort(frames_);
}

bool PictureNames::contains(std::string_view name) const {
    const std::string key(assetKey(name));
    // A name counts if it was baked as a file of its own or is a frame on a sheet, so callers need
    // not know which of the two it is.
    return baked_.has("res/" + key) || std::ranges::binary_search(frames_, key);
}

}  // namespace tess::bake
