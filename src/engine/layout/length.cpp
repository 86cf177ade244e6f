/*
 * Reads a length by recursive descent: sum calls product, product calls factor, and factor calls
 * sum again for brackets, each taking its text off the front of `rest`. Errors only set `failed`,
 * which parse checks once at the end.
 */
#include "engine/layout/length.h"

#include <charconv>
#include <cmath>

namespace tess {
namespace {

// Also bounds the recursion, since each '(' or '-' can nest one call deeper.
constexpr size_t kLongestText = 200;

struct Reader {
    std::string_view rest;
    bool failed = false;

    bool skip(char mark) {
        const bool there = rest.starts_with(mark);
        if (there) rest.remove_prefix(1);
        return there;
    }

    Length factor() {
        if (skip('-')) return factor() * -1;
        if (skip('(')) {
            const Length inner = sum();
            failed |= !skip(')');
            return inner;
        }
        double number = 0;
        const auto read = std::from_chars(rest.begin(), rest.end(), number);
        failed |= read.ec != std::errc();
        rest = {read.ptr, rest.end()};
        return skip('%') ? Length{number / 100, 0} : Length{0, number};
    }

    Length product() {
        Length left = factor();
        while (rest.starts_with('*') || rest.starts_with('/')) {
            const bool divides = !skip('*') && skip('/');
            Length right = factor();
            // Puts the plain number on the right, so "2*50%" becomes 50% times 2. A percentage
            // still there fails.
            if (!divides && right.share != 0) std::swap(left, right);
            failed |= right.share != 0;
            left = left * (divides ? 1 / right.units : right.units);
        }
        return left;
    }

    // A minus is left for factor to take as a sign: "5-3*2" adds -6 to 5.
    Length sum() {
        Length total = product();
        while (skip('+') || (!failed && rest.starts_with('-'))) total = total + product();
        return total;
    }
};

}  // namespace

std::optional<Length> Length::parse(std::string_view text) {
    if (text.size() > kLongestText) return std::nullopt;
    Reader reader{text};
    const Length length = reader.sum();
    // Division by zero ends up here, as an infinity or NaN.
    if (reader.failed || !reader.rest.empty() || !std::isfinite(length.share + length.units)) return std::nullopt;
    return length;
}

}  // namespace tess
