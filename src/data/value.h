#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace tess {

// What literals, table rows and replies parse into: absent, a boolean, a number, a text or a record. A list is a
// record keyed 1, 2, 3... Nothing here throws: `reply["data"]["heros"][1]["lv"].integer(1)` is safe on any reply.
// Copies are cheap and independent; a record is shared until one of its holders changes it.
class Value {
public:
    enum class Kind { Absent, Boolean, Number, Text, Record };
    struct Entry;

    Value();
    Value(std::nullopt_t);
    Value(bool flag);
    Value(double number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    // Any other number, or a constant.
    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) Value(T number) : Value(static_cast<double>(number)) {}
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}
    template <class T>
    Value(const std::vector<T>& items) : Value(list()) {
        for (const T& item : items) push(item);
    }
    Value(const void*) = delete;

    // Value::record({{"mod", "Heros"}, {"n", 3}}); entries with an absent value are left out.
    static Value record(std::initializer_list<Entry> entries);
    static Value record();
    // Value::list({1, "two", Value::record()})
    static Value list(std::initializer_list<Value> items = {});

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool absent() const { return kind() == Kind::Absent; }
    bool present() const { return !absent(); }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isRecord() const { return kind() == Kind::Record; }
    // A record with no other keys than 1..size(); the empty record is one.
    bool isList() const;

    // Numbers, also from a text that reads as one ("12", " 0x1f "). Whole numbers are cut toward zero and held
    // within their type; not-a-number gives the default.
    double number(double otherwise = 0) const;
    int integer(int otherwise = 0) const;
    int64_t integer64(int64_t otherwise = 0) const;
    std::optional<double> optionalNumber() const;
    std::optional<int> optionalInteger() const;
    // row["etype"].constant(_BULLET_ETYPE_NONE)
    template <class Family>
    Family constant(Family otherwise) const {
        return static_cast<Family>(integer(static_cast<int>(otherwise)));
    }

    // A text, or a number written out ("12", "0.5").
    std::string text(std::string_view otherwise = "") const;
    std::optional<std::string> optionalText() const;
    // The bytes of a text without a copy, for as long as this value lives; empty for anything else.
    std::string_view bytes() const&;
    std::string_view bytes() const&& = delete;

    // A boolean, a number (true unless 0), or the text of either.
    bool flag(bool otherwise = false) const;
    // Anything but absent and false; 0 and "" count.
    bool truthy() const;

    // The value under a key; absent when there is none or this is no record. 1 and "1" are different keys.
    Value operator[](const Value& key) const;
    bool has(const Value& key) const;
    // The length of the list part: keys 1, 2, 3... up to the first gap.
    int size() const;
    // How many entries there are under keys of any kind.
    int count() const;
    bool empty() const { return count() == 0; }

    // The list part.
    std::vector<Value> items() const;
    // Every entry: the list part, then the others in the order in which they were first set.
    // for (const auto& [key, value] : record.entries())
    std::vector<Entry> entries() const;
    // The value of every entry, in the same order.
    std::vector<Value> values() const;

    // The list part, converted.
    std::vector<int> integers() const;
    std::vector<double> numbers() const;
    std::vector<std::string> texts() const;
    // reply["drops"].map(Drop::from)
    template <class Convert>
    auto map(Convert convert) const {
        std::vector<std::decay_t<std::invoke_result_t<Convert&, const Value&>>> converted;
        for (const Value& item : items()) converted.push_back(convert(item));
        return converted;
    }

    // Changes first turn anything that is no record into an empty one. Keys are numbers or texts; setting an absent
    // value erases. `[]` gives a copy, so change a nested record through at().
    Value& set(Value key, Value value) &;
    Value set(Value key, Value value) &&;
    Value& push(Value item) &;
    Value push(Value item) &&;
    Value& erase(const Value& key) &;
    // Sets every entry of the other record in this one.
    Value& merge(const Value& other) &;
    // The record under a key, made if need be: `reply.at("data").at("heros").push(hero)`. Good until the next change
    // or copy of this value.
    Value& at(const Value& key) &;
    // Makes room for this many entries outside the list part.
    void reserve(size_t entries) &;

    // By content, without conversion, and whatever the order of keys.
    friend bool operator==(const Value& a, const Value& b);
    // Of a number or a text; all records hash alike.
    struct Hash {
        size_t operator()(const Value& key) const;
    };

private:
    class Record;
    const Record* held() const;
    Record& owned();

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Record>> data_;
};

struct Value::Entry {
    Value key, value;
};

// A value as a table literal, for logs and test failures. fmt's "{}" writes the same, but a text without quotes.
std::ostream& operator<<(std::ostream& out, const Value& value);
std::string displayText(const Value& value);

}  // namespace tess

template <>
struct fmt::formatter<tess::Value> : fmt::formatter<std::string_view> {
    auto format(const tess::Value& value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(tess::displayText(value), context);
    }
};
