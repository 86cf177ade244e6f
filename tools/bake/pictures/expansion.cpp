/*
 * Walks a drawing's XML and writes plain SVG for it. Each element settles its condition, names and
 * group effects, and is then drawn as a shape, a plain SVG element, a loop or a part, which in
 * turn walk what lies inside. Scopes are chained on the call stack, so a level adds names without
 * touching those around it. Output, chance, current call and silhouette belong to the whole walk,
 * so code that swaps one of the last three for a while must put it back.
 */
#include "bake/pictures/expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/pictures/library.h"
#include "bake/pictures/svg_writer.h"

namespace tess::bake {

namespace {

constexpr int kDeepestNesting = 100;
// The tries form one budget for all spots: 5 spots share 200 tries, and a crowded area ends the
// search with fewer spots.
constexpr int kTriesPerSpot = 40;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

// The capital after "fe" marks a filter primitive, so feBlend counts as SVG while a part may still
// be called feather.
bool isPlainSvg(std::string_view name) {
    const bool isFilterPrimitive = name.size() > 2 && name.starts_with("fe") && std::isupper(name[2]);
    return isFilterPrimitive ||
           isOneOf(name, {"g", "defs", "use", "text", "tspan", "line", "polyline", "linearGradient", "radialGradient",
                          "stop", "pattern", "clipPath", "mask", "filter"});
}

double numberIn(const Scope& scope, std::string_view name) {
    return numbersOf(scope.valueOf(name), 1).front();
}

// SVG applies the last function first, so at="10 20" turn="45" scale="2" gives translate(10 20)
// rotate(45) scale(2): the drawing is scaled, turned about its own origin, then moved.
std::string takeTransform(Parameters& attributes) {
    std::string transform = takeAttribute(attributes, "transform");
    for (const auto& [name, function] : {std::pair{"at", "translate"}, {"turn", "rotate"}, {"scale", "scale"}}) {
        const auto numbers = numbersOf(takeAttribute(attributes, name));
        if (!numbers.empty()) transform += fmt::format(" {}({})", function, fmt::join(numbers, " "));
    }
    return transform;
}

struct Spot {
    double x, y;
};

// Places in a rectangle, from back to front, no two nearer than the gap; fewer when no more fit.
std::vector<Spot> scatteredSpots(int count, const std::vector<double>& area, double gap, Chance& chance) {
    std::vector<Spot> spots;
    for (int tries = count * kTriesPerSpot; tries > 0 && std::ssize(spots) < count; --tries) {
        const Spot spot{chance.between(area[0], area[0] + area[2]), chance.between(area[1], area[1] + area[3])};
        const auto isNear = [&](Spot other) { return std::hypot(other.x - spot.x, other.y - spot.y) < gap; };
        if (std::ranges::none_of(spots, isNear)) spots.push_back(spot);
    }
    // A small y lies further back and has to be drawn first, so that nearer things overlap it.
    std::ranges::sort(spots, {}, &Spot::y);
    return spots;
}

class Expansion {
public:
    explicit Expansion(const Art::Library& library) : library_(library) {}

    std::string run(pugi::xml_node drawing, const Scope& scope) {
        children(drawing, scope);
        return svg_.finish();
    }

private:
    // The element that called the part being drawn, whose children stand in for <children/>.
    struct Call {
        pugi::xml_node element;
        // Null for the outermost call. The chain runs through the stack frames of part, so a Call
        // must not be kept once its part is drawn.
        const Call* outer;
    };
    // While set, every shape is drawn fattened and in one colour: the line round a whole group.
    struct Silhouette {
        double width;
        std::string paint;
    };

    void children(pugi::xml_node parent, const Scope& scope) {
        if (++nesting_ > kDeepestNesting) throw std::runtime_error("a part draws itself without end");
        for (const pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_element) {
                library_.blaming(child, [&] { element(child, scope); });
            } else {
                library_.blaming(child, [&] { svg_.text(substitute(child.value(), scope, chance_)); });
            }
        }
        --nesting_;
    }

    void element(pugi::xml_node node, const Scope& outer) {
        // Settled first, so a skipped element's other attributes are not filled in and use no
        // chance.
        if (const auto condition = node.attribute("if"); condition && !evaluate(condition.value(), outer, chance_))
            return;
        Parameters attributes = attributesOf(node, outer, chance_);
        attributes.erase("if");
        // An each leaves with its attributes whole, because on it a name such as line or glow
        // belongs to the loop and is no effect.
        if (std::string_view(node.name()) == "each") return rounds(node, attributes, outer);

        Scope scope{&outer};
        // These go into the scope and not onto the SVG element, so they hold for this element and
        // all inside it until something deeper sets them again.
        for (const char* inherited : {"line", "ink", "shade"}) {
            if (attributes.contains(inherited)) scope.names[inherited] = takeAttribute(attributes, inherited);
        }
        const auto mirror = numbersOf(takeAttribute(attributes, "mirror"));
        const std::string outline = takeAttribute(attributes, "outline");
        const Parameters group = takeGroupAttributes(attributes, scope);
        // With a mirror and an outline this body is drawn four times. It takes its attributes by
        // value, so each pass starts from the full set.
        const auto draw = [&] { outlined(outline, scope, [&] { body(node, attributes, scope); }); };
        if (!mirror.empty()) {
            // Maps x to 2m - x: with mirror="50" a point at 30 lands at 70. The flip wraps the
            // group's own transform, so the axis is measured in the surrounding coordinates.
            const Parameters mirrored{{"transform", fmt::format("matrix(-1 0 0 1 {} 0)", 2 * mirror.front())}};
            // The copy comes first, and so lies behind, and gives its chance back so that both
            // halves get the same random values.
            rehearse([&] { grouped(mirrored, [&] { grouped(group, draw); }); });
        }
        grouped(group, draw);
    }

    // Takes out what acts on the element as a whole, so that its outline and body fade or blur as
    // one picture.
    Parameters takeGroupAttributes(Parameters& attributes, const Scope& scope) {
        Parameters group;
        if (auto transform = takeTransform(attributes); !transform.empty()) group["transform"] = transform;
        if (attributes.contains("opacity")) group.insert(attributes.extract("opacity"));
        // Blur, glow and shadow set the same filter attribute, so when several are given the
        // shadow wins over the glow and the glow over the blur.
        if (const auto blur = numbersOf(takeAttribute(attributes, "blur")); !blur.empty()) {
            group["filter"] = svg_.blurFilter(blur.front());
        }
        if (const auto glow = wordsOf(takeAttribute(attributes, "glow")); !glow.empty()) {
            group["filter"] = svg_.shadowFilter(0, 0, numbersOf(glow.back(), 1).front(), tint(glow.front(), scope), 2);
        }
        if (attributes.contains("shadow")) {
            const auto n = numbersOf(takeAttribute(attributes, "shadow"), 3);
            group["filter"] = svg_.shadowFilter(n[0], n[1], n[2], tint("ink/50", scope), 1);
        }
        return group;
    }

    void grouped(const Parameters& attributes, const std::function<void()>& draw) {
        if (attributes.empty()) return draw();
        svg_.open("g", attributes);
        draw();
        svg_.close("g");
    }

    // Draws without using up chance, so that the next drawing comes out the same.
    void rehearse(const std::function<void()>& draw) {
        const Chance before = chance_;
        draw();
        chance_ = before;
    }

    // Draws the fattened silhouette first and the real thing on top, so that only a rim shows. An
    // outline of "white 3" names paint and width; "3" alone takes ink.
    void outlined(const std::string& outline, const Scope& scope, const std::function<void()>& draw) {
        const auto words = wordsOf(outline);
        if (words.empty()) return draw();
        const double width = numbersOf(words.back(), 1).front();
        const auto around = silhouette_;
        // Inside another outline the widths add up and the outer paint stays: an inner 3 within an
        // outer 2 is drawn with 5 in the outer paint, so the outer line runs round the inner one
        // too.
        silhouette_ = around ? Silhouette{around->width + width, around->paint}
                             : Silhouette{width, paint(words.size() > 1 ? words.front() : "ink", scope)};
        rehearse(draw);
        silhouette_ = around;
        draw();
    }

    // The names handled here and in element have to stay in step with isBuiltIn; a part with a
    // name caught before the last line would never be drawn by that name.
    void body(pugi::xml_node node, Parameters attributes, const Scope& scope) {
        const std::string_view name = node.name();
        if (isShape(name)) return shape(node, attributes, scope);
        if (name == "with") return children(node, Scope{&scope, attributes});
        if (name == "repeat") return rounds(node, attributes, scope);
        if (name == "scatter") return scatter(node, attributes, scope);
        if (name == "children") return callersChildren(scope);
        if (name == "use" && attributes.contains("part")) {
            const std::string chosen = takeAttribute(attributes, "part");
            if (chosen != "none") part(chosen, node, attributes, scope);
            return;
        }
        if (isPlainSvg(name)) return plain(node, attributes, scope);
        part(name, node, attributes, scope);
    }

    void part(std::string_view name, pugi::xml_node caller, const Parameters& arguments, const Scope& outer) {
        const auto found = library_.parts.find(name);
        if (found == library_.parts.end()) throw std::runtime_error(fmt::format("no part is called \"{}\"", name));
        Scope scope{&outer, arguments};
        for (const pugi::xml_attribute preset : found->second.attributes()) {
            const std::string_view key = preset.name();
            // Asks the caller's element and not the arguments, because element has already taken
            // some attributes out. With line="3" on the caller, a default line="1" would otherwise
            // land in the inner scope and hide the 3.
            if (key == "name" || caller.attribute(preset.name())) continue;
            // Filled in one by one, so a later default can use an earlier one as well as the
            // arguments.
            scope.names[preset.name()] = substitute(preset.value(), scope, chance_);
        }
        const Call call{caller, call_};
        call_ = &call;
        children(found->second, scope);
        call_ = call.outer;
    }

    void callersChildren(const Scope& scope) {
        if (!call_) return;
        // While the caller's children are drawn the next outer call is the current one, so a
        // children element among them means that call's children. Otherwise it would stand for
        // itself and run into the nesting limit.
        const Call* call = std::exchange(call_, call_->outer);
        children(call->element, scope);
        call_ = call;
    }

    void rounds(pugi::xml_node node, Parameters attributes, const Scope& scope) {
        const auto all = takeRounds(node.name(), attributes);
        const bool moves = std::string_view(node.name()) == "repeat";
        const auto step = numbersOf(moves ? takeAttribute(attributes, "step", "0 0") : "0 0", 2);
        const double spin = numbersOf(moves ? takeAttribute(attributes, "spin", "0") : "0", 1).front();
        for (size_t i = 0; i < all.size(); ++i) {
            Parameters group;
            // The first round stays in place and needs no group. With step="10 0" and spin="15"
            // the third round, i = 2, gets translate(20 0) rotate(30).
            if (i > 0 && (step[0] || step[1] || spin)) {
                group["transform"] = fmt::format("translate({} {}) rotate({})", step[0] * i, step[1] * i, spin * i);
            }
            grouped(group, [&] { children(node, Scope{&scope, all[i]}); });
        }
    }

    void scatter(pugi::xml_node node, Parameters attributes, const Scope& scope) {
        const auto take = [&](const char* name, const char* otherwise, size_t count) {
            return numbersOf(takeAttribute(attributes, name, otherwise), count);
        };
        const auto area = take("d", "", 4), sizes = take("sizes", "1 1", 2), seed = take("seed", "", 0);
        const double tilt = take("tilt", "0", 1).front(), gap = take("gap", "0", 1).front();
        const Chance before = chance_;
        // A seed gives the scatter its own run of chance, and the old state returns at the end, so
        // neither side is disturbed when the other changes.
        if (!seed.empty()) chance_ = Chance(static_cast<uint32_t>(seed.front()));
        int index = 0;
        for (const Spot spot : scatteredSpots(static_cast<int>(take("n", "", 1).front()), area, gap, chance_)) {
            const double size = chance_.between(sizes[0], sizes[1]), turn = chance_.between(-tilt, tilt);
            // Children are drawn with the spot as their origin; x and y tell where it lies in the
            // area's coordinates. The share t runs from 0 at the top to 1 at the bottom: d="0 100
            // 400 200" and y = 150 give 0.25.
            const Scope round{&scope,
                              {{"i", std::to_string(index++)},
                               {"x", std::to_string(spot.x)},
                               {"y", std::to_string(spot.y)},
                               {"t", std::to_string(area[3] ? (spot.y - area[1]) / area[3] : 0)}}};
            const auto place =
                fmt::format("translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.3f})", spot.x, spot.y, turn, size);
            grouped({{"transform", place}}, [&] { children(node, round); });
        }
        if (!seed.empty()) chance_ = before;
    }

    void shape(pugi::xml_node node, Parameters attributes, const Scope& scope) {
        const Shape shape = takeShape(node.name(), attributes);
        const std::string shadedColour = attributes.contains("c") ? attributes["c"] : "";
        applyStyle(attributes, scope);
        // A bare shape is one path with fill and stroke. A shaded or filled one is built in
        // layers: the ground, the children clipped to it, and the line last, so that nothing
        // covers the line.
        if (silhouette_ || (shadedColour.empty() && !node.first_child())) {
            svg_.path(shape, attributes);
            // What lies inside adds nothing to a silhouette, but it has to draw its share of chance.
            if (node.first_child()) grouped({{"display", "none"}}, [&] { children(node, scope); });
            return;
        }
        if (shadedColour.empty()) {
            Parameters ground = attributes;
            ground["stroke"] = "none";
            svg_.path(shape, ground);
        } else {
            svg_.shaded(shape, Paint::parse(shadedColour, scope), numberIn(scope, "shade"));
        }
        if (node.first_child()) {
            svg_.openClip(shape);
            children(node, scope);
            svg_.close("g");
        }
        attributes["fill"] = "none";
        if (attributes.contains("stroke")) svg_.path(shape, attributes);
    }

    void plain(pugi::xml_node node, Parameters attributes, const Scope& scope) {
        const std::string_view name = node.name();
        const bool isText = name == "text";
        if (name == "g") {
            paintAttributes(attributes, scope);
        } else {
            // Text paints its stroke under its fill, which hides the inner half: a line of 2 is
            // stroked 4 wide so that 2 stay visible. A width written in s is not doubled.
            const Scope doubled{&scope, {{"line", std::to_string(2 * numberIn(scope, "line"))}}};
            applyStyle(attributes, isText ? doubled : scope);
        }
        if (isText) attributes.emplace("paint-order", "stroke");
        svg_.open(name, attributes);
        children(node, scope);
        svg_.close(name);
    }

    // Turns c, f and s into fill and stroke.
    void applyStyle(Parameters& attributes, const Scope& scope) {
        // Has to come before c and f: they keep the stroke set here but replace the fill of none.
        if (const std::string stroke = takeAttribute(attributes, "s"); !stroke.empty()) {
            // The last space parts colour from width unless it lies inside a gradient: "leaf 3"
            // and "v(sky white) 3" have a width, "v(sky white)" has none.
            const size_t space = stroke.rfind(' ');
            const bool hasWidth = space != stroke.npos && stroke.find(')', space) == stroke.npos;
            attributes["stroke"] = hasWidth ? stroke.substr(0, space) : stroke;
            attributes["stroke-width"] = hasWidth ? stroke.substr(space + 1) : scope.valueOf("line");
            attributes.emplace("fill", "none");
        }
        for (const char* shorthand : {"c", "f"}) {
            if (!attributes.contains(shorthand)) continue;
            attributes["fill"] = takeAttribute(attributes, shorthand);
            if (numberIn(scope, "line") <= 0) continue;
            attributes.emplace("stroke", "ink");
            attributes.emplace("stroke-width", scope.valueOf("line"));
        }
        // Comes before the silhouette, whose paint is already a finished SVG value and must not be
        // parsed again.
        paintAttributes(attributes, scope);
        if (silhouette_) {
            const double own = numbersOf(takeAttribute(attributes, "stroke-width", "0"), 1).front();
            // Half of a stroke lies outside the edge, so the width counts twice: an own stroke of
            // 2 and a silhouette of 3 make 8, which reaches 3 beyond the own line.
            attributes["stroke-width"] = std::to_string(own + 2 * silhouette_->width);
            attributes["stroke"] = silhouette_->paint;
            // A missing fill reads as empty here and is painted too, since SVG fills by default;
            // only a fill of none stays hollow.
            if (attributes["fill"] != "none") attributes["fill"] = silhouette_->paint;
        }
    }

    void paintAttributes(Parameters& attributes, const Scope& scope) {
        for (auto& [name, value] : attributes) {
            if (isOneOf(name, {"fill", "stroke", "stop-color", "flood-color"})) value = paint(value, scope);
        }
    }

    std::string paint(const std::string& text, const Scope& scope) {
        return text == "none" || text.starts_with("url(") ? text : svg_.reference(Paint::parse(text, scope));
    }

    static Tint tint(std::string_view text, const Scope& scope) { return Paint::parse(text, scope).stops.front().tint; }

    const Art::Library& library_;
    SvgWriter svg_;
    Chance chance_;
    const Call* call_ = nullptr;
    std::optional<Silhouette> silhouette_;
    int nesting_ = 0;
};

}  // namespace

bool isBuiltIn(std::string_view element) {
    return isShape(element) || isPlainSvg(element) ||
           isOneOf(element, {"with", "each", "repeat", "scatter", "children"});
}

std::string expandToSvg(const Art::Library& library, pugi::xml_node drawing, const View& view,
                        const Parameters& parameters) {
    // Names are sought in the parameters, then here, then in the palette. W and H are the view's
    // size in drawing units, not in pixels.
    const Scope canvas{&library.palette, {{"W", fmt::format("{}", view.width)}, {"H", fmt::format("{}", view.height)}}};
    return Expansion(library).run(drawing, Scope{&canvas, parameters});
}

}  // namespace tess::bake
