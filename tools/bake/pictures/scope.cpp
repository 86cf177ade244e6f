/*
 * Works out the sums and names inside the texts of a drawing. substitute() copies a text and hands
 * each braced part to evaluate(), which runs a small recursive parser, while a name after "$" is
 * looked up through the chain of scopes. The parser and the number helpers share one habit: they
 * take what they have read off the front of a string_view, so the view itself is the reading
 * position. Random numbers come from the caller's Chance, so the order in which sums are evaluated
 * decides the values that they get.
 */
#include "bake/pictures/scope.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace tess::bake {

namespace {

// Arithmetic with comparisons, names and a few functions. Angles are in degrees.
class Sum {
public:
    // Keeps views and references, so the text, the scope and the chance must outlive the Sum.
    Sum(std::string_view text, const Scope& scope, Chance& chance)
        : whole_(text), rest_(text), scope_(scope), chance_(chance) {}

    // The whole text must be used up, so "1 2" fails at the 2. Division by zero needs no check of
    // its own, as an infinite or undefined result fails here.
    double result() {
        const double value = comparison();
        skipSpaces();
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    // Gives 1 for true and 0 for false. The two-character signs are tried before ">" and "<",
    // which would otherwise match their first half and leave "=" behind. There is one comparison
    // at most: "1 < 2 < 3" leaves "< 3" over, and result() fails.
    double comparison() {
        const double left = terms();
        if (take("==")) return left == terms();
        if (take("!=")) return left != terms();
        if (take(">=")) return left >= terms();
        if (take("<=")) return left <= terms();
        if (take(">")) return left > terms();
        if (take("<")) return left < terms();
        return left;
    }

    double terms() {
        for (double value = factors();;) {
            if (take("+"))
                value += factors();
            else if (take("-"))
                value -= factors();
            else
                return value;
        }
    }

    // Binds tighter than terms() and works from left to right: "12 / 3 * 2" is 8. The remainder
    // has the sign of the left side, so "-7 % 3" is -1.
    double factors() {
        for (double value = atom();;) {
            if (take("*"))
                value *= atom();
            else if (take("/"))
                value /= atom();
            else if (take("%"))
                value = std::fmod(value, atom());
            else
                return value;
        }
    }

    double atom() {
        if (take("-")) return -atom();
        if (take("(")) return arguments().front();
        // The "$" is optional inside a sum. Trying for it also skips the spaces, which
        // takeNumber() would not accept.
        take("$");
        if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front()))) return takeNumber(rest_);
        const std::string_view name = takeName(rest_);
        // A name without a bracket stands for the first number of its value: "10 20" counts as 10.
        // The value is read as plain numbers, not as another sum.
        return take("(") ? call(name, arguments()) : numbersOf(scope_.valueOf(name), 1).front();
    }

    // Reads up to the closing bracket, after the opening one has been taken. There is at least one
    // value, or comparison() throws, so callers may use front() and back().
    std::vector<double> arguments() {
        std::vector<double> values{comparison()};
        while (take(",")) values.push_back(comparison());
        if (!take(")")) fail();
        return values;
    }

    double call(std::string_view name, const std::vector<double>& given) {
        const double first = given.front(), last = given.back();
        if (name == "sin") return std::sin(first * std::numbers::pi / 180);
        if (name == "cos") return std::cos(first * std::numbers::pi / 180);
        if (name == "abs") return std::abs(first);
        if (name == "floor") return std::floor(first);
        if (name == "sqrt") return std::sqrt(first);
        if (name == "pow") return std::pow(first, last);
        if (name == "min") return std::ranges::min(given);
        if (name == "max") return std::ranges::max(given);
        // rand(5) lies between 0 and 5, rand(2, 5) between 2 and 5. Each call draws once, so one
        // more rand in a drawing shifts the later draws from the same Chance.
        if (name == "rand") return chance_.between(given.size() > 1 ? first : 0, last);
        fail();
    }

    void skipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    bool take(std::string_view token) {
        skipSpaces();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("cannot work out {{{}}}", whole_)); }

    std::string_view whole_, rest_;
    const Scope& scope_;
    Chance& chance_;
};

// Expects the text to start with "{". For "{a+1} b" it returns "a+1" and leaves " b". The first
// "}" ends it, so braces cannot be nested.
std::string_view takeBraced(std::string_view& text) {
    const size_t end = text.find('}');
    if (end == text.npos) throw std::runtime_error("a { is not closed");
    const std::string_view inside = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
    return inside;
}

}  // namespace

const Scope* Scope::holderOf(std::string_view name) const {
    const Scope* scope = this;
    while (scope && !scope->names.contains(name)) scope = scope->outer;
    return scope;
}

const std::string& Scope::valueOf(std::string_view name) const {
    const Scope* holder = holderOf(name);
    if (!holder) throw std::runtime_error(fmt::format("nothing is called \"{}\" here", name));
    return holder->names.find(name)->second;
}

double evaluate(std::string_view sum, const Scope& scope, Chance& chance) {
    return Sum(sum, scope, chance).result();
}

std::string substitute(std::string_view text, const Scope& scope, Chance& chance) {
    std::string result;
    // What is put in goes straight to the result and is not searched again, so a "$" inside a
    // value stays as it is.
    for (size_t mark; (mark = text.find_first_of("${")) != text.npos;) {
        result += text.substr(0, mark);
        text.remove_prefix(mark);
        // Sums are rounded to three decimals: "{2/3}" becomes 0.667.
        if (text.front() == '{') {
            // Adding zero turns -0 into 0.
            result += fmt::format("{}", std::round(evaluate(takeBraced(text), scope, chance) * 1000) / 1000 + 0.0);
        } else {
            text.remove_prefix(1);
            // Braces after "$" mark where the name ends: with w as 12, "${w}px" gives "12px",
            // while "$wpx" would look for "wpx".
            result += scope.valueOf(text.starts_with('{') ? takeBraced(text) : takeName(text));
        }
    }
    return result += text;
}

std::vector<std::string> wordsOf(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::vector<double> numbersOf(std::string_view text, size_t atLeast) {
    std::vector<double> numbers;
    for (const std::string& word : wordsOf(text)) {
        // Numbers may touch, as they do in path data: "10-5" gives 10 and -5. takeNumber() takes
        // at least one character or throws, so the loop ends.
        for (std::string_view rest = word; !rest.empty();) numbers.push_back(takeNumber(rest));
    }
    if (numbers.size() < atLeast) throw std::runtime_error(fmt::format("\"{}\" needs {} numbers", text, atLeast));
    return numbers;
}

// Returns an empty name, and takes nothing, if the text starts with another character.
std::string_view takeName(std::string_view& text) {
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view name(text.begin(), end);
    text.remove_prefix(name.size());
    return name;
}

// std::from_chars accepts neither leading spaces nor a "+", so callers must skip those first. A
// number too large for a double is an error as well.
double takeNumber(std::string_view& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) throw std::runtime_error(fmt::format("a number is expected at \"{}\"", text));
    text.remove_prefix(end - text.data());
    return number;
}

}  // namespace tess::bake
