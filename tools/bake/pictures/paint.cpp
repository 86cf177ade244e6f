/*
 * Parses colour text into tints and gradients, mixes them and writes them as CSS or SVG. parseAt
 * reads one base, which is a hex colour, a name or a gradient, and then applies the operators
 * behind it from left to right. The helpers whose names start with take cut what they read off the
 * front of the text, so the order of their calls is the grammar.
 */
#include "bake/pictures/paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tess::bake {

namespace {

// Ends chains of names that lead back to themselves, such as two palette colours defined by each
// other.
constexpr int kDeepestAlias = 32;

Tint fromHex(std::string_view digits) {
    if ((digits.size() != 3 && digits.size() != 6) ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        throw std::runtime_error(fmt::format("#{} is no colour", digits));
    }
    const size_t width = digits.size() / 3;
    const auto channel = [&](size_t index) {
        // A single digit is divided by 15, which equals doubling it: 8 gives 8/15, the same as 88
        // gives with 136/255.
        return std::stoi(std::string(digits.substr(index * width, width)), nullptr, 16) / (width == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
}

Paint parseAt(std::string_view text, const Scope& scope, int depth);

Paint takeGradient(std::string_view& text, const Scope& scope, int depth) {
    const size_t end = text.find(')');
    const auto words = wordsOf(text.substr(2, end - 2));
    if (end == text.npos || words.size() < 2) throw std::runtime_error(fmt::format("\"{}\" is no gradient", text));
    Paint paint{text.front()};
    for (const std::string& word : words) {
        const size_t at = word.find('@');
        // Without a place the stops spread evenly by position: three words get 0, 0.5 and 1, while
        // white@80 gets 0.8. The check for two words above keeps the divisor from being zero.
        const double offset = at == word.npos ? paint.stops.size() / (words.size() - 1.0)
                                              : numbersOf(word.substr(at + 1), 1).front() / 100;
        paint.stops.push_back({parseAt(word.substr(0, at), scope, depth).stops.front().tint, offset});
    }
    // What follows the bracket stays in the text, so an operator there acts on all stops.
    text.remove_prefix(end + 1);
    return paint;
}

Paint takeBase(std::string_view& text, const Scope& scope, int depth) {
    if (text.size() > 1 && text[1] == '(' && std::string_view("vhdr").find(text[0]) != text.npos) {
        return takeGradient(text, scope, depth);
    }
    if (text.starts_with('#')) {
        text.remove_prefix(1);
        return {0, {{fromHex(takeName(text))}}};
    }
    const std::string_view name = takeName(text);
    const Scope* holder = scope.holderOf(name);
    if (!holder || depth > kDeepestAlias) throw std::runtime_error(fmt::format("no colour is called \"{}\"", name));
    // A value was written outside the scope that holds it, which lets leaf="leaf-20" mean what it seems to.
    return parseAt(holder->valueOf(name), holder->outer ? *holder->outer : *holder, depth + 1);
}

double takeShare(std::string_view& text) {
    return std::clamp(takeNumber(text) / 100, -1.0, 1.0);
}

Paint parseAt(std::string_view text, const Scope& scope, int depth) {
    Paint paint = takeBase(text, scope, depth);
    while (!text.empty()) {
        const char sign = text.front();
        text.remove_prefix(1);
        if (sign == '+' || sign == '-') {
            const double share = takeShare(text) * (sign == '+' ? 1 : -1);
            // The sign of the share picks the direction, so a minus with 20 arrives as -0.2 and
            // darkens by 0.2.
            paint = share > 0 ? paint.lighter(share) : paint.darker(-share);
        } else if (sign == '/') {
            const double share = takeShare(text);
            // Multiplies the opacity, so "/50" on a tint that is already half clear leaves a
            // quarter.
            for (Paint::Stop& stop : paint.stops) stop.tint.a *= share;
        } else if (sign == '~') {
            // Only a base is read here, so later operators act on the mix: "leaf~sky-20" darkens
            // the blend and not just sky. Without a share the two mix evenly.
            const Tint other = takeBase(text, scope, depth).stops.front().tint;
            const bool hasShare = text.starts_with(':');
            text.remove_prefix(hasShare);
            const double share = hasShare ? takeShare(text) : 0.5;
            for (Paint::Stop& stop : paint.stops) stop.tint = stop.tint.mixed(other, share);
        } else {
            throw std::runtime_error(fmt::format("\"{}{}\" does nothing to a colour", sign, text));
        }
    }
    return paint;
}

}  // namespace

Tint Tint::mixed(Tint other, double share) const {
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share),
            std::lerp(a, other.a, share)};
}

Tint Tint::lighter(double share) const {
    // Brightening before whitening keeps a dark colour from turning chalky.
    const double gain = 1 + share * 0.7;
    const Tint brighter{std::min(1.0, r * gain), std::min(1.0, g * gain), std::min(1.0, b * gain), a};
    // A share of 0.5 first gains 1.35 and then goes 0.4 of the way to a warm white; a share of 1
    // ends exactly there. Passing the own opacity as the target leaves it unchanged.
    return brighter.mixed({1, 0.99, 0.93, a}, share * (0.6 + 0.4 * share));
}

Tint Tint::darker(double share) const {
    const double kept = 1 - share;
    // The smaller the exponent, the more of a channel stays: a share of 0.5 keeps about 0.57 of
    // red, 0.54 of blue and 0.47 of green. The share must not exceed 1, as a fractional power of a
    // negative number is no number; takeShare sees to that for parsed text.
    return {r * std::pow(kept, 0.8), g * std::pow(kept, 1.1), b * std::pow(kept, 0.9), a};
}

std::string Tint::css() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    if (a >= 1) return fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
    return fmt::format("rgba({},{},{},{:.3f})", byte(r), byte(g), byte(b), std::max(a, 0.0));
}

Paint Paint::parse(std::string_view text, const Scope& scope) {
    return parseAt(text, scope, 0);
}

Paint Paint::lighter(double share) const {
    Paint paint = *this;
    for (Stop& stop : paint.stops) stop.tint = stop.tint.lighter(share);
    return paint;
}

Paint Paint::darker(double share) const {
    Paint paint = *this;
    for (Stop& stop : paint.stops) stop.tint = stop.tint.darker(share);
    return paint;
}

std::string Paint::gradientElement(std::string_view id) const {
    const char* element = direction == 'r' ? "radialGradient" : "linearGradient";
    // SVG runs a linear gradient from left to right by default, so a horizontal one needs no axis.
    const char* axis = direction == 'v' ? R"( x2="0" y2="1")" : direction == 'd' ? R"( x2="1" y2="1")" : "";
    std::string svg = fmt::format(R"(<{} id="{}"{}>)", element, id, axis);
    for (const Stop& stop : stops) {
        svg += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)", stop.offset, stop.tint.css());
    }
    return svg + fmt::format("</{}>", element);
}

}  // namespace tess::bake
