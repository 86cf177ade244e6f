#pragma once

#include "data/constants/screen.h"
#include "engine/ui/text.h"

namespace tess {

constexpr Colour kGainColour{0, 255, 0}, kLossColour{255, 0, 0};

// Tells of a gain or a loss: it rises for a second, fades, and goes.
inline void floatLabel(Node& parent, Vec2 position, std::string text, Colour colour, double rise,
                       double fadeSeconds = 1) {
    auto& label = parent.add<Text>(
        std::move(text), TextStyle{.size = 35, .colour = colour, .outline = 3, .font = LABEL_TTFCONFIG_SAY.file});
    label.setPosition(position);
    label.run({act::moveBy(1, {0, rise}), act::fadeOut(fadeSeconds), act::removeSelf()});
}

}  // namespace tess
