#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/art.h"
#include "base/geometry.h"

namespace tess::bake {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// A place relative to a parent, as in a drawing: y runs down and a turn is clockwise.
struct Placement {
    double turn = 0, x = 0, y = 0, scaleX = 1, scaleY = 1;

    // Turns and shifts add up, scales multiply.
    Placement plus(const Placement& other) const {
        return {turn + other.turn, x + other.x, y + other.y, scaleX * other.scaleX, scaleY * other.scaleY};
    }
};

// A rig with all that it takes from its plans folded in; docs/content/rigs.md explains the elements.
struct Design {
    // A swing to and fro that goes on beside whatever the keys say.
    struct Wave {
        double amount = 0, seconds = 1, phase = 0;
    };
    struct Bone {
        std::string name;
        int parent = -1;
        Placement setup;
        std::string reach;  // the bone that it points at and stretches to
        double length = 1;
        bool upright = false;
        double loose = 0;
        Wave sway, bob;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string tag, as;
        std::vector<std::string> variants;
        bool hidden = false, additive = false;
    };

    pugi::xml_node element;
    std::set<std::string> plans;  // each is laid once, however many ways lead to it
    Parameters parameters;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    ByName<std::string> drawings;  // markup, by slot
    ByName<pugi::xml_node> poses, animations;
    std::vector<pugi::xml_node> sets, borrowings, portraits;

    // These throw std::runtime_error for an unknown name.
    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;
    // A parameter, or `otherwise`; "#" in it stands for the parameter `id`.
    std::string text(std::string_view name, std::string_view otherwise = "") const;
    double number(std::string_view name, double otherwise) const;
};

// Slots, unlike bones and parameters, are written with a capital.
bool namesASlot(std::string_view attribute);

// The plans and rigs of one file and of those that it imports.
class RigFile {
public:
    RigFile(const Content& content, const Source& source);

    std::vector<pugi::xml_node> rigs() const;
    Design design(pugi::xml_node rig) const;
    // A design with a further element (a set, a borrowing, a portrait) laid over it.
    Design extended(Design design, pugi::xml_node element) const;

    // Draws markup with a design's parameters.
    Bitmap draw(const Design& design, std::string_view markup, const View& view) const;
    // The part of an area, in which the markup lies, that holds all of it. It is a little generous.
    Rect extentOf(const Design& design, std::string_view markup, Rect area) const;
    const Art& art() const { return art_; }

private:
    void learnPlans(pugi::xml_node root);
    void layOver(Design& design, pugi::xml_node element) const;

    const Source& source_;
    Art art_;
    pugi::xml_node root_;
    ByName<pugi::xml_node> plans_;
};

}  // namespace tess::bake
