/*
 * Folds rig XML into a flat Design and draws markup with that design's parameters. A RigFile first
 * collects the plans from the documents in its library; then it lays an element's plans, its
 * children and its attributes over a Design, in that order, so that what comes later overrides
 * what came before. Extending works the same way on a copy that already holds a rig. Bones are
 * only appended or changed, so bone indices stored on the way stay good, while slots can be
 * inserted in the middle and are referred to by name until the folding is over.
 */
#include "bake/rig/design.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/pictures/library.h"

namespace tess::bake {

namespace {

// Caps the rounds of substitution for one parameter, so that parameters naming each other in a
// circle still come to an end.
constexpr int kDeepestReference = 16;
constexpr int kProbePixels = 160;

template <class Named>
auto findNamed(Named& list, std::string_view name) {
    return std::ranges::find_if(list, [&](const auto& item) { return item.name == name; });
}

template <class Named>
int indexOf(const Named& list, std::string_view name, std::string_view kind) {
    const auto found = findNamed(list, name);
    if (found == list.end()) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    return static_cast<int>(found - list.begin());
}

// "3 2 0.25" is an amount of 3, about 2 seconds a swing, and a phase counted in whole swings: a
// quarter starts it at its peak. The seconds divide the duration later on, so they must be above
// zero.
Design::Wave waveOf(std::string_view text) {
    const auto numbers = numbersOf(text, 2);
    if (numbers[1] <= 0) throw std::runtime_error("a swing has to take some time");
    return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

// Changes just the field it is given, so an element that names a known bone again leaves the
// bone's other fields as they were.
void setField(Design::Bone& bone, std::string_view field, std::string_view value) {
    const auto number = [&](size_t index) { return numbersOf(value, index + 1)[index]; };
    if (field == "at") {
        bone.setup.x = number(0);
        bone.setup.y = number(1);
    } else if (field == "turn") {
        bone.setup.turn = number(0);
    } else if (field == "scale") {
        bone.setup.scaleX = bone.setup.scaleY = number(0);
    } else if (field == "reach") {
        // Kept as a name, not an index, because the target may be a bone that comes later. It is
        // looked up when a stance is settled.
        bone.reach = value;
    } else if (field == "length") {
        bone.length = number(0);
    } else if (field == "upright") {
        bone.upright = value == "yes";
    } else if (field == "loose") {
        bone.loose = number(0);
    } else if (field == "sway") {
        bone.sway = waveOf(value);
    } else if (field == "bob") {
        bone.bob = waveOf(value);
    } else if (field != "name" && field != "parent") {
        // "name" and "parent" get past this test because addBone() has dealt with them already.
        throw std::runtime_error(fmt::format("a bone has no \"{}\"", field));
    }
}

// Naming a known bone changes it.
void addBone(Design& design, pugi::xml_node element) {
    const std::string name = element.attribute("name").value();
    if (findNamed(design.bones, name) == design.bones.end()) design.bones.emplace_back().name = name;
    const int index = design.boneIndex(name);
    Design::Bone& bone = design.bones[index];
    if (const auto parent = element.attribute("parent")) bone.parent = design.boneIndex(parent.value());
    // Stance::matrices() places the bones in one pass and reads the parent's matrix on the way, so
    // a parent needs the lower index. This also stops a bone from being its own parent; a bone
    // without one has -1 and passes.
    if (bone.parent >= index) throw std::runtime_error("a bone has to come after its parent");
    for (const pugi::xml_attribute field : element.attributes()) setField(bone, field.name(), field.value());
}

std::string markupIn(pugi::xml_node element) {
    std::ostringstream markup;
    for (const pugi::xml_node child : element.children()) child.print(markup, "", pugi::format_raw);
    return markup.str();
}

void addSlot(Design& design, pugi::xml_node element) {
    const std::string name = element.attribute("name").value();
    if (findNamed(design.slots, name) != design.slots.end()) throw std::runtime_error("the slot is there already");
    const auto under = element.attribute("under");
    // Slots are painted in list order, so going in before another slot means lying beneath it:
    // with Body and Head there, a Hair under Head gives Body, Hair, Head.
    design.slots.insert(under ? design.slots.begin() + design.slotIndex(under.value()) : design.slots.end(),
                        {.name = name,
                         .bone = design.boneIndex(element.attribute("bone").value()),
                         .tag = element.attribute("tag").as_string(name.c_str()),
                         .as = element.attribute("as").as_string("usual"),
                         .variants = wordsOf(element.attribute("variants").value()),
                         .hidden = element.attribute("hidden").as_bool(),
                         .additive = element.attribute("additive").as_bool()});
    // An empty slot element leaves a drawing that was laid for this name earlier in place.
    if (element.first_child()) design.drawings[name] = markupIn(element);
}

void addChild(Design& design, pugi::xml_node child) {
    const std::string_view kind = child.name();
    const std::string name = child.attribute("name").value();
    if (kind == "bone") {
        addBone(design, child);
    } else if (kind == "slot") {
        addSlot(design, child);
    } else if (kind == "wear") {
        // One drawing can go to several slots. Their names are not checked here, since a slot may
        // still be added by a later layer; extended() checks them at the end.
        for (const std::string& slot : wordsOf(child.attribute("slot").value()))
            design.drawings[slot] = markupIn(child);
    } else if (kind == "pose") {
        // The design keeps handles to XML nodes, not copies, so the parsed documents have to
        // outlive it.
        design.poses[name] = child;
    } else if (kind == "animation") {
        // A name with commas, such as "WALK_1,WALK_2", files the same element under each of its
        // parts.
        for (const std::string& alias : wordsOf(name, ",")) design.animations[alias] = child;
    } else if (kind == "set") {
        design.sets.push_back(child);
    } else if (kind == "borrow") {
        design.borrowings.push_back(child);
    } else if (kind == "portrait") {
        design.portraits.push_back(child);
    } else {
        throw std::runtime_error(fmt::format("<{}> does not belong in a rig", kind));
    }
}

// One parameter may be written in terms of others: sleeve="$cloth-10".
Parameters resolved(const Parameters& parameters) {
    Scope scope{nullptr, parameters};
    Chance chance;
    // Values are replaced within the scope itself, so a parameter that comes later in the order
    // sees the earlier ones already worked out.
    for (auto& [name, value] : scope.names)
        for (int depth = 0; depth < kDeepestReference && value.find('$') != value.npos; ++depth)
            value = substitute(value, scope, chance);
    return scope.names;
}

}  // namespace

bool namesASlot(std::string_view attribute) {
    // The name must not be empty. The cast is needed because std::isupper() is undefined for
    // negative characters.
    return std::isupper(static_cast<unsigned char>(attribute.front()));
}

int Design::boneIndex(std::string_view name) const {
    return indexOf(bones, name, "bone");
}

int Design::slotIndex(std::string_view name) const {
    return indexOf(slots, name, "slot");
}

std::string Design::text(std::string_view name, std::string_view otherwise) const {
    // With the id "wolf", "units/#" becomes "units/wolf"; without an id the "#" stays. References
    // with "$" are not resolved here, only in draw().
    const auto found = parameters.find(name), id = parameters.find("id");
    std::string text;
    for (const char letter : found == parameters.end() ? otherwise : found->second)
        text += letter == '#' && id != parameters.end() ? id->second : std::string(1, letter);
    return text;
}

double Design::number(std::string_view name, double otherwise) const {
    return parameters.contains(name) ? numbersOf(text(name), 1).front() : otherwise;
}

// The root is initialised through art_, so art_ has to be declared before it. The source is held
// by reference and must outlive this object.
RigFile::RigFile(const Content& content, const Source& source)
    : source_(source), art_(content), root_(art_.import(source)) {
    for (const Art::Library::Document& document : art_.library().documents) learnPlans(document.xml.document_element());
}

void RigFile::learnPlans(pugi::xml_node root) {
    for (const pugi::xml_node plan : root.children("plan"))
        if (!plans_.emplace(plan.attribute("name").value(), plan).second) art_.fail(plan, "the name is taken");
}

std::vector<pugi::xml_node> RigFile::rigs() const {
    const auto rigs = root_.children("rig");
    return {rigs.begin(), rigs.end()};
}

Design RigFile::design(pugi::xml_node rig) const {
    Design design;
    design.element = rig;
    return extended(std::move(design), rig);
}

Design RigFile::extended(Design design, pugi::xml_node element) const {
    layOver(design, element);
    // Only now are all layers in place, so a drawing for a slot that no layer has added can be
    // told from one that merely came early.
    for (const auto& worn : design.drawings) art_.library().blaming(element, [&] { design.slotIndex(worn.first); });
    return design;
}

void RigFile::layOver(Design& design, pugi::xml_node element) const {
    for (const std::string& name : wordsOf(element.attribute("from").value())) {
        const auto plan = plans_.find(name);
        if (plan == plans_.end()) art_.fail(element, fmt::format("there is no plan \"{}\"", name));
        // The name goes into the set before the plan is laid, so plans that lead back to each
        // other do not recurse without end. A design that is extended keeps its set, so a plan the
        // rig has already taken is not laid a second time over the rig's own changes.
        if (design.plans.insert(name).second) layOver(design, plan->second);
    }
    for (const pugi::xml_node child : element.children())
        art_.library().blaming(child, [&] { addChild(design, child); });
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (!namesASlot(attribute.name())) {
            design.parameters[attribute.name()] = attribute.value();
            continue;
        }
        // Replaces whatever the slot wore before, with one use element for each word. An empty
        // value leaves the slot with empty markup.
        std::string& markup = design.drawings[attribute.name()] = "";
        for (const std::string& part : wordsOf(attribute.value())) markup += fmt::format("<use part=\"{}\"/>", part);
    }
}

Bitmap RigFile::draw(const Design& design, std::string_view markup, const View& view) const {
    return art_.render(markup, source_, source_.lineAt(design.element.offset_debug()), view,
                       resolved(design.parameters));
}

Rect RigFile::extentOf(const Design& design, std::string_view markup, Rect area) const {
    // Draws the area coarsely and turns the bounds in pixels back into units, with a pixel to
    // spare on each side for edges that fall within one. For an area 800 wide from -400, a step is
    // 5; bounds from pixel 60, 40 wide, give -105 and a width of 210 instead of -100 and 200.
    const double step = std::max(area.width, area.height) / kProbePixels;
    const PixelRect seen =
        draw(design, markup, View::scaled(area.x, area.y, area.width, area.height, 1 / step)).visibleBounds();
    return {area.x + (seen.x - 1) * step, area.y + (seen.y - 1) * step, (seen.width + 2) * step,
            (seen.height + 2) * step};
}

}  // namespace tess::bake
