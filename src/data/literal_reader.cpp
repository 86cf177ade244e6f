#include <utility>

#include "data/constants/by_name.h"
#include "data/literal.h"
#include "data/numbers.h"
#include "data/strings.h"

namespace tess {
namespace {

constexpr int kDeepestNesting = 200;

std::optional<Value> readWhole(std::string_view text) {
    LiteralReader reader(text);
    auto value = reader.read();
    return reader.atEnd() ? value : std::nullopt;
}

}  // namespace

Value GetTableFroString(const Value& field) {
    if (field.isRecord()) return field;
    if (!field.isText()) return Value::record();
    if (LiteralReader(field.bytes()).atEnd()) return {};
    return readWhole(field.bytes()).value_or(Value::record());
}

Value StrToTable(const Value& text) {
    return readWhole(text.bytes()).value_or(Value());
}

std::optional<Value> LiteralReader::read() {
    open_.clear();
    Value value;
    if (!readValue(value, 0)) return std::nullopt;
    return std::optional<Value>(std::move(value));
}

bool LiteralReader::skipWord(std::string_view word) {
    skipSpace();
    if (leadingName(text_.substr(at_)) != word) return false;
    at_ += word.size();
    return true;
}

bool LiteralReader::skip(char mark) {
    if (atEnd() || text_[at_] != mark) return false;
    ++at_;
    return true;
}

bool LiteralReader::atEnd() {
    skipSpace();
    return at_ == text_.size();
}

void LiteralReader::skipSpace() {
    for (;;) {
        while (isSpace(peek())) ++at_;
        if (peek() != '-' || text_.substr(at_, 2) != "--") return;
        at_ = std::min(text_.find('\n', at_), text_.size());
    }
}

bool LiteralReader::fail(std::string why) {
    error_ = std::move(why);
    return false;
}

std::string_view LiteralReader::readName() {
    const std::string_view name = leadingName(text_.substr(at_));
    at_ += name.size();
    return name;
}

bool LiteralReader::readValue(Value& value, int depth) {
    if (skip('{')) return readRecord(value, depth + 1);
    if (peek() == '"' || peek() == '\'') return readString(value);
    if (startsName(peek())) return meaningOf(readName(), value);
    return readNumber(value);
}

bool LiteralReader::readRecord(Value& record, int depth) {
    if (depth > kDeepestNesting) return fail("nested too deeply");
    const size_t first = open_.size();
    size_t listEntries = 0;
    while (!skip('}')) {
        Value::Entry entry;
        if (!readEntry(entry, depth)) return false;
        if (entry.key.absent()) entry.key = ++listEntries;
        open_.push_back(std::move(entry));
        if (!skip(',') && !skip(';') && peek() != '}') return fail("expected \",\" or \"}\"");
    }
    record.reserve(open_.size() - first - listEntries);
    for (size_t i = first; i < open_.size(); ++i) record.set(std::move(open_[i].key), std::move(open_[i].value));
    open_.resize(first);
    return true;
}

// Leaves the key of a list entry absent.
bool LiteralReader::readEntry(Value::Entry& entry, int depth) {
    if (startsName(peek())) {
        const std::string_view name = readName();
        if (!skip('=')) return meaningOf(name, entry.value);
        entry.key = name;
    } else if (skip('[')) {
        if (!readValue(entry.key, depth)) return false;
        if (!entry.key.isNumber() && !entry.key.isText()) return fail("a key must be a number or a text");
        if (!skip(']') || !skip('=')) return fail("expected \"]=\"");
    } else {
        if (!readValue(entry.value, depth)) return false;
        if (!entry.value.isNumber() || !skip('=')) return true;
        entry.key = std::exchange(entry.value, {});
    }
    return readValue(entry.value, depth);
}

bool LiteralReader::readString(Value& value) {
    const char quote = text_[at_++];
    std::string text;
    for (size_t plain = at_; at_ < text_.size() && peek() != '\n' && peek() != '\r';) {
        const char c = text_[at_++];
        if (c != quote && c != '\\') continue;
        text.append(text_, plain, at_ - 1 - plain);
        if (c == quote) {
            value = std::move(text);
            return true;
        }
        if (!readEscape(text)) return false;
        plain = at_;
    }
    return fail("the text has no closing quote");
}

bool LiteralReader::readEscape(std::string& text) {
    if (isDigit(peek())) {
        int byte = 0;
        for (int digits = 0; digits < 3 && isDigit(peek()); ++digits) byte = byte * 10 + (text_[at_++] - '0');
        text += static_cast<char>(byte);
        return byte <= 255 || fail("a byte is at most 255");
    }
    constexpr std::string_view kEscapes = "ntrabfv\\\"'\n\r", kMeanings = "\n\t\r\a\b\f\v\\\"'\n\n";
    const size_t escape = kEscapes.find(peek());
    if (escape == kEscapes.npos) return fail("unknown escape");
    text += kMeanings[escape];
    at_ += text_.substr(at_, 2) == "\r\n" ? 2 : 1;
    return true;
}

bool LiteralReader::readNumber(Value& value) {
    const auto numeral = leadingNumeral(text_.substr(at_));
    if (!numeral) return fail("expected a value");
    at_ += numeral->length;
    value = numeral->value;
    return true;
}

bool LiteralReader::meaningOf(std::string_view name, Value& value) {
    if (name == "nil") return true;
    value = name == "true" || name == "false" ? Value(name == "true") : constantNamed(name);
    return value.present() || unknownNames_ == UnknownNames::AreAbsent ||
           fail(fmt::format("{} is no constant of the game", name));
}

}  // namespace tess
