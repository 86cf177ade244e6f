#pragma once

#include "bake/rig/design.h"

namespace tess::bake {

// An affine map, with its numbers in SVG's order.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    static Matrix of(const Placement& placement);
    // First `inner`, then this one.
    Matrix operator*(const Matrix& inner) const;
    Vec2 toLocal(Vec2 point) const;
    Vec2 origin() const { return {x, y}; }
};

// How a figure stands at one moment.
struct Stance {
    struct Showing {
        std::string variant;  // empty for the slot's usual drawing
        double opacity = 1;
    };

    std::vector<Placement> moves;  // by bone, away from its setup
    std::vector<Showing> shows;    // by slot
    double sway = 1;               // how much of the bones' own swinging goes on

    // Each bone's map to the figure's space.
    std::vector<Matrix> matrices(const Design& design) const;
};

// The sum of the named poses, with limbs reaching and upright bones turned.
Stance stanceOf(const Art& art, const Design& design, std::string_view poses);

// An animation worked out frame by frame.
struct Motion {
    struct Frame {
        double time = 0;
        Stance stance;
    };
    struct Event {
        double time = 0;
        std::string name;
    };

    std::vector<Frame> frames;
    std::vector<Event> events;
};

Motion motionOf(const Art& art, const Design& design, pugi::xml_node animation);

}  // namespace tess::bake
