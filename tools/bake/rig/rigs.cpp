// Every <rig> in content/rigs becomes a Spine skeleton with its atlas and page, and its portraits.
#include <fmt/format.h>

#include <algorithm>

#include "bake/pictures/library.h"
#include "bake/rig/portrait.h"
#include "bake/rig/spine_writer.h"
#include "bake/step.h"

namespace tess::bake {

namespace {

// In an animation's name it marks an attack; as an event it lands the blow.
constexpr std::string_view kAttack = "ATTACK";

Motion checkedMotion(const Art& art, const Design& design, std::string_view name, pugi::xml_node animation) {
    Motion motion = motionOf(art, design, animation);
    // Looks for the word anywhere in the name, so "ATTACK_2" needs the event as well, and the
    // event's name has to match exactly.
    if (name.find(kAttack) != name.npos && !std::ranges::count(motion.events, kAttack, &Motion::Event::name))
        art.fail(animation, fmt::format("{} has no \"{}\" event, so its blow would never land", name, kAttack));
    return motion;
}

// The game numbers the variants of a borrowed animation from 1.
std::string borrowedName(std::string_view prefix, std::string_view name) {
    // Only an underscore and a single digit at the end count as a number: "WALK_2" keeps its name
    // and "WALK" becomes "WALK_1", each behind the prefix.
    const bool isNumbered = name.size() > 2 && name[name.size() - 2] == '_' && std::isdigit(name.back());
    return fmt::format("{}{}{}", prefix, name, isNumbered ? "" : "_1");
}

// A lender's bones may sit elsewhere than the borrower's.
Motion refitted(Motion motion, const Design& lender, const Design& borrower) {
    for (Motion::Frame& frame : motion.frames)
        for (size_t i = 0; i < borrower.bones.size(); ++i) {
            // Shifts add to the setup, so the difference puts the bone where the lender had it:
            // with setups at -90 and -80, the move gets -10. The indices match because the lender
            // is the borrower's design extended, which keeps its bones in order.
            frame.stance.moves[i].x += lender.bones[i].setup.x - borrower.bones[i].setup.x;
            frame.stance.moves[i].y += lender.bones[i].setup.y - borrower.bones[i].setup.y;
        }
    return motion;
}

ByName<Motion> motionsOf(const RigFile& file, const Design& design) {
    ByName<Motion> motions;
    // A rig that borrows gets the borrowed animations only; its own are left out.
    if (design.borrowings.empty())
        for (const auto& [name, animation] : design.animations)
            motions[name] = checkedMotion(file.art(), design, name, animation);
    for (const pugi::xml_node borrowing : design.borrowings) {
        const Design lender = file.extended(design, borrowing);
        // A motion's showings are matched to slots by index, so a slot added by the lender would
        // put them out of step with the borrower's.
        if (lender.slots.size() != design.slots.size()) file.art().fail(borrowing, "the plan has slots of its own");
        for (const std::string& name : wordsOf(lender.text("animations"), ",")) {
            const auto animation = lender.animations.find(name);
            if (animation == lender.animations.end()) file.art().fail(borrowing, "there is no animation " + name);
            // If two borrowings arrive at the same name, the later one wins.
            motions[borrowedName(lender.text("prefix"), name)] =
                refitted(checkedMotion(file.art(), lender, name, animation->second), lender, design);
        }
    }
    return motions;
}

void bakeSkeleton(const RigFile& file, const Design& design, Outputs& outputs) {
    const std::string path = "res/" + design.text("path");
    // One wardrobe serves the skeleton, the atlas and the page, so that all three speak of the
    // same pictures.
    const Wardrobe wardrobe(file, design);
    outputs.write(path + ".json", spineJson(design, wardrobe, motionsOf(file, design)));
    // The atlas names its page without folders: "res/units/wolf" gives "wolf.png". The leading
    // "res/" means that there is always a slash to find.
    outputs.write(path + ".atlas", wardrobe.atlasText(path.substr(path.rfind('/') + 1) + ".png"));
    outputs.write(path + ".png", wardrobe.page().png());
}

void bakeRig(const Content& content, const Source& source, size_t index, Outputs& outputs) {
    const RigFile file(content, source);
    const auto rigs = file.rigs();
    // The jobs are planned from a count in the raw text, which can be higher than the number of
    // rigs parsed.
    if (index >= rigs.size()) return;
    const Design design = file.design(rigs[index]);
    // Without a path there is no skeleton, but the portraits are still drawn.
    if (design.parameters.contains("path"))
        file.art().library().blaming(design.element, [&] { bakeSkeleton(file, design, outputs); });
    for (const pugi::xml_node element : design.portraits) {
        // Each portrait starts from the rig's finished design, so what one changes does not reach
        // the next.
        const Design sitter = file.extended(design, element);
        file.art().library().blaming(
            element, [&] { outputs.write("res/" + sitter.text("file"), portraitOf(file, sitter).png()); });
    }
}

// Counted in the text, since planning runs on every bake. One in a comment counts too, and its job does nothing.
size_t rigCount(const std::string& text) {
    constexpr std::string_view kTag = "<rig";
    size_t count = 0;
    for (size_t at = 0; (at = text.find(kTag, at)) != text.npos;) {
        at += kTag.size();
        // Skips the tag of the "rigs" element, which begins the same way. At the very end of the
        // text the index is still valid and reads a null character.
        count += text[at] != 's';
    }
    return count;
}

// One job a rig.
std::vector<Job> planRigs(const Content& content) {
    std::vector<Job> jobs;
    for (const Source* source : content.below("rigs", ".xml")) {
        const Sources inputs = Art::inputsOf(content, *source);
        // The jobs run later and hold the content by reference and the source by pointer, so both
        // must outlive them. The index tells apart the jobs of one source.
        for (size_t index = 0, count = rigCount(source->text); index < count; ++index)
            jobs.push_back(
                {.inputs = inputs,
                 .run = [&content, source, index](Outputs& outputs) { bakeRig(content, *source, index, outputs); },
                 .variant = std::to_string(index)});
    }
    return jobs;
}

// Nothing here calls planRigs() by name; this object hands it over when the program's statics are
// initialised.
const RegisteredStep registered({.name = "rigs", .code = {"tools/bake/rig", "tools/bake/pictures"}, .plan = planRigs});

}  // namespace

}  // namespace tess::bake
