#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/art.h"

namespace tess::bake {

// The names that a place in a drawing can use: its own, then those of whatever drew it, and last the palette.
struct Scope {
    const Scope* outer = nullptr;
    Parameters names;

    // The innermost scope that has the name, or null.
    const Scope* holderOf(std::string_view name) const;
    // Throws std::runtime_error for an unknown name, as do all the functions below for bad text.
    const std::string& valueOf(std::string_view name) const;
};

// Chance that gives the same picture on every machine.
class Chance {
public:
    explicit Chance(uint32_t seed = 1) : engine_(seed) {}
    double between(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }

private:
    std::mt19937 engine_;
};

// Replaces every $name by its value and every {sum} by its result.
std::string substitute(std::string_view text, const Scope& scope, Chance& chance);
double evaluate(std::string_view sum, const Scope& scope, Chance& chance);

std::vector<std::string> wordsOf(std::string_view text, std::string_view separators = " ,\t\r\n");
std::vector<double> numbersOf(std::string_view text, size_t atLeast = 0);

// Takes a name (letters, digits and '_') or a number off the front of a text.
std::string_view takeName(std::string_view& text);
double takeNumber(std::string_view& text);

}  // namespace tess::bake
