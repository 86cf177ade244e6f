#include <ostream>
#include <utility>

#include "base/log.h"
#include "data/literal.h"
#include "data/numbers.h"
#include "data/strings.h"

namespace tess {
namespace {

enum class Form { Compact, Lines };

void writeText(std::string& out, std::string_view text, Form form) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += form == Form::Compact ? "\\n" : "\\\n"; break;
            case '\r': out += "\\r"; break;
            case '\0': out += "\\000"; break;
            default: out += c;
        }
    }
    out += '"';
}

// Infinity and not-a-number have no numerals, so they are written as what reads back nearest. A whole number keeps
// every digit, so that large counts and ids read back the same.
std::string numeral(const Value& value) {
    const auto number = value.optionalNumber();
    if (!number) return "nil";
    if (std::isinf(*number)) return *number > 0 ? "1e999" : "-1e999";
    if (*number == std::floor(*number)) return fmt::format("{}", *number == 0 ? 0 : *number);
    return numberText(*number);
}

void write(std::string& out, const Value& value, Form form);

void writeCompactKey(std::string& out, const Value& key) {
    if (key.isNumber()) {
        out += numeral(key);
    } else if (!key.bytes().empty() && leadingName(key.bytes()) == key.bytes()) {
        out += key.bytes();
    } else {
        out += '[';
        writeText(out, key.bytes(), Form::Compact);
        out += ']';
    }
    out += '=';
}

void writeCompactRecord(std::string& out, const Value& record) {
    out += '{';
    int nextPosition = 1;
    const char* separator = "";
    for (const auto& [key, value] : record.entries()) {
        out += std::exchange(separator, ",");
        if (key == nextPosition) {
            ++nextPosition;
        } else {
            writeCompactKey(out, key);
        }
        write(out, value, Form::Compact);
    }
    out += '}';
}

void writeRecordInLines(std::string& out, const Value& record) {
    out += "{\n";
    for (const auto& [key, value] : record.entries()) {
        write(out, key, Form::Lines);
        out += '=';
        write(out, value, Form::Lines);
        out += ",\n";
    }
    out += '}';
}

void write(std::string& out, const Value& value, Form form) {
    switch (value.kind()) {
        case Value::Kind::Absent: out += "nil"; break;
        case Value::Kind::Boolean: out += value.flag() ? "true" : "false"; break;
        case Value::Kind::Number: out += numeral(value); break;
        case Value::Kind::Text: writeText(out, value.bytes(), form); break;
        case Value::Kind::Record: (form == Form::Compact ? writeCompactRecord : writeRecordInLines)(out, value); break;
    }
}

std::string written(const Value& value, Form form) {
    std::string out;
    write(out, value, form);
    return out;
}

void logTree(const Value& value, std::string_view name, const std::string& indent) {
    if (value.empty()) return logInfo("{}{} = {}", indent, name, ToStringEx(value));
    logInfo("{}{} = {{", indent, name);
    for (const auto& [key, entry] : value.entries()) {
        logTree(entry, key.isNumber() ? fmt::format("[{}]", key) : key.text(), indent + "|  ");
    }
    logInfo("{}}}", indent);
}

}  // namespace

std::string ToStringEx(const Value& value) {
    return written(value, Form::Compact);
}

std::string TableToStr(const Value& record) {
    return record.absent() ? "" : ToStringEx(record);
}

std::string serialize(const Value& value) {
    return value.absent() ? "" : written(value, Form::Lines);
}

std::string serializeNew(const Value& record) {
    constexpr std::string_view kEnding = ",\n}";
    if (record.empty()) return "{}";
    const std::string text = serialize(record);
    return text.substr(0, text.size() - kEnding.size()) + '}';
}

void print_r(const Value& value, std::string_view name) {
    logTree(value, name, "");
}

std::string displayText(const Value& value) {
    return value.isText() || value.isNumber() ? value.text() : ToStringEx(value);
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << ToStringEx(value);
}

}  // namespace tess
