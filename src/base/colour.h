/*
 * A colour of four 8-bit channels, opaque white by default, usable in constant expressions.
 */
#pragma once

#include <cstdint>

namespace tess {

struct Colour {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
    // Colour::hex(0xf3e4c2)
    static constexpr Colour hex(uint32_t rgb, uint8_t alpha = 255) {
        // Each cast keeps the lowest 8 bits: 0xf3e4c2 >> 8 is 0xf3e4, which leaves 0xe4 for green.
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
    }
    constexpr Colour withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    // One colour seen through the other.
    friend constexpr Colour operator*(Colour x, Colour y) {
        // Adding 127 rounds to the nearest: 128 by 128 gives 16511 / 255 = 64. Multiplying by 255
        // changes nothing.
        constexpr auto mix = [](unsigned p, unsigned q) { return static_cast<uint8_t>((p * q + 127) / 255); };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};

}  // namespace tess
