#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "engine/layout/length.h"

namespace tess {

// One element of a baked layout.
struct Element {
    std::string kind;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;

    // Nothing when the bytes are no layout.
    static std::optional<Element> parse(std::string_view bytes);
};

// Reads an element's attributes by type. A malformed one is a fault that names its source line, and counts as absent.
class Attributes {
public:
    explicit Attributes(const Element& element) : element_(element), read_(element.attributes.size()) {}

    std::optional<std::string> text(std::string_view name);
    std::vector<std::string> words(std::string_view name);
    std::optional<Length> length(std::string_view name);
    std::optional<double> number(std::string_view name);
    // Exactly `count` numbers; a single one stands for all. Empty when absent.
    std::vector<double> numbers(std::string_view name, size_t count);
    std::optional<bool> flag(std::string_view name);
    // "#rrggbb" or "#rrggbbaa".
    std::optional<Colour> colour(std::string_view name);
    // The value as the enumerator at its place among the choices.
    template <class Enum>
    std::optional<Enum> choice(std::string_view name, std::initializer_list<std::string_view> choices) {
        const auto index = indexAmong(name, choices);
        return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
    }

    void complain(std::string_view what);
    // Faults on every attribute that nobody has asked for.
    void complainOfUnread();

private:
    std::optional<int> indexAmong(std::string_view name, std::initializer_list<std::string_view> choices);
    std::nullopt_t malformed(std::string_view name);

    const Element& element_;
    std::vector<bool> read_;
};

}  // namespace tess
