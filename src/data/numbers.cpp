#include "data/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "data/strings.h"

namespace tess {
namespace {

size_t digitsFrom(std::string_view text, size_t at, bool (*accepts)(char)) {
    size_t end = at;
    while (end < text.size() && accepts(text[end])) ++end;
    return end - at;
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

double valueOf(std::string_view digits, std::chars_format format) {
    double number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number, format).ec == std::errc()) return number;
    if (format == std::chars_format::hex) return INFINITY;
    // Out of range, in one direction or the other.
    return std::strtod(std::string(digits).c_str(), nullptr);
}

}  // namespace

std::string numberText(double number) {
    if (std::isnan(number)) return "nan";
    return fmt::format("{:.14g}", number == 0 ? 0 : number);
}

std::string decimalText(double number) {
    if (std::isnan(number)) return "nan";
    char digits[400];
    return {digits, std::to_chars(digits, std::end(digits), number == 0 ? 0 : number, std::chars_format::fixed).ptr};
}

std::optional<Numeral> leadingDecimal(std::string_view text) {
    size_t digits = digitsFrom(text, 0, isDigit), end = digits;
    if (end < text.size() && text[end] == '.') {
        digits += digitsFrom(text, end + 1, isDigit);
        end = digits + 1;
    }
    if (digits == 0) return std::nullopt;
    if (end + 1 < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        const size_t exponent = end + 1 + (text[end + 1] == '-' || text[end + 1] == '+');
        if (const size_t length = digitsFrom(text, exponent, isDigit)) end = exponent + length;
    }
    return Numeral{valueOf(text.substr(0, end), std::chars_format::general), end};
}

std::optional<Numeral> leadingNumeral(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);
    std::optional<Numeral> numeral;
    if (!text.starts_with("0x") && !text.starts_with("0X")) {
        numeral = leadingDecimal(text);
    } else if (const size_t digits = digitsFrom(text, 2, isHexDigit)) {
        numeral = {valueOf(text.substr(2, digits), std::chars_format::hex), 2 + digits};
    }
    return numeral && negative ? Numeral{-numeral->value, numeral->length + 1} : numeral;
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto numeral = leadingNumeral(text);
    return numeral && numeral->length == text.size() ? std::optional(numeral->value) : std::nullopt;
}

int64_t toInt64(double number) {
    if (std::isnan(number)) return 0;
    return number >= 0x1p63 ? INT64_MAX : static_cast<int64_t>(std::max(number, -0x1p63));
}

int toInt(double number) {
    return static_cast<int>(std::clamp<int64_t>(toInt64(number), INT32_MIN, INT32_MAX));
}

int floorToInt(double number) {
    return toInt(std::floor(number));
}

int ceilToInt(double number) {
    return toInt(std::ceil(number));
}

int roundToInt(double number) {
    return floorToInt(number + 0.5);
}

double decimal(double number) {
    constexpr int kTrustedDigits = 14;
    if (!std::isfinite(number) || number == std::floor(number)) return number;
    char digits[32];
    const auto end = std::to_chars(digits, std::end(digits), number, std::chars_format::general, kTrustedDigits).ptr;
    std::from_chars(digits, end, number);
    return number;
}

double Round2(double number) {
    return std::trunc(decimal(number * 100)) / 100;
}

double Round(double number, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::floor(decimal(number * scale) + 0.5) / scale;
}

double flooredModulo(double a, double b) {
    return a - std::floor(a / b) * b;
}

}  // namespace tess
