#pragma once

#include <map>
#include <optional>
#include <set>

#include "data/literal.h"
#include "data/value.h"

// One list of a struct's fields serves to read it from a row, a reply or a save, and to write it back:
//
//     struct Offer {
//         int id = 0;
//         std::optional<int> limit;
//         std::vector<ItemCount> price;
//         TESS_FIELDS(id, limit, price)
//     };
//     Offer offer = fromValue<Offer>(row);
//     Value record = toValue(offer);
//
// A field's key is its name, less a final "_" (`int_` is "int"). It may be a number, an enum, a bool, a string, a
// Value, another such struct, a type with its own `from` and `asValue`, or an optional, vector, list, set or map of
// them.
#define TESS_FIELDS(...)                     \
    template <class Visit>                   \
    void visitFields(Visit&& visit_) {       \
        visit_(#__VA_ARGS__, __VA_ARGS__);   \
    }                                        \
    template <class Visit>                   \
    void visitFields(Visit&& visit_) const { \
        visit_(#__VA_ARGS__, __VA_ARGS__);   \
    }

// The same for the rows of a table, which findRow and allRows then give: TESS_ROW(ShopRow, "Shop", id, price)
#define TESS_ROW(Row, table, ...)                 \
    static constexpr auto kTable = table;         \
    template <class Self = Row>                   \
    static Self from(const ::tess::Value& row_) { \
        return ::tess::fromValue<Self>(row_);     \
    }                                             \
    TESS_FIELDS(__VA_ARGS__)

namespace tess {

// A list or struct that travels as table-literal text inside a record. (Any of them is read from such a text.)
template <class T>
struct Literal : T {
    using Written = T;
    Literal() = default;
    Literal(T content) : T(std::move(content)) {}
};

// Lays a value over what is there: whatever is absent, or of no use to its field, leaves that field alone. Lists are
// replaced whole, and a list of structs skips entries that are no records. Never throws.
template <class T>
void readValue(const Value& value, T& into);

template <class T>
T fromValue(const Value& value) {
    T result{};
    readValue(value, result);
    return result;
}

// Optionals without a value are left out.
template <class T>
Value toValue(const T& from);

namespace fields {

// The keys in "id, int_, price".
std::vector<Value> keysOf(std::string_view names);

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
concept Listed = requires(T& record) {
    record.visitFields([](auto&&...) {});
};

// GCC 12 takes a struct derived from a vector for a vector, so this is asked apart.
template <class T>
concept ReadsItself = requires(const Value& value) {
    T::from(value);
};

template <class T>
void readStruct(const Value& record, T& into) {
    into.visitFields([&](const char* names, auto&... field) {
        static const std::vector<Value> keys = keysOf(names);
        auto key = keys.begin();
        (readValue(record[*key++], field), ...);
    });
}

template <class T>
void readCollection(const Value& record, T& into) {
    into.clear();
    for (const auto& [key, item] : record.entries()) {
        if constexpr (kIsA<T, std::map>) {
            readValue(item, into[fromValue<typename T::key_type>(key)]);
        } else if (!Listed<typename T::value_type> || item.isRecord()) {
            into.insert(into.end(), fromValue<typename T::value_type>(item));
        }
    }
}

template <class T>
Value writeStruct(const T& from) {
    Value record = Value::record();
    from.visitFields([&](const char* names, const auto&... field) {
        static const std::vector<Value> keys = keysOf(names);
        auto key = keys.begin();
        (record.set(*key++, toValue(field)), ...);
    });
    return record;
}

template <class T>
Value writeCollection(const T& from) {
    Value record = Value::record();
    for (const auto& item : from) {
        if constexpr (kIsA<T, std::map>) {
            record.set(toValue(item.first), toValue(item.second));
        } else {
            record.push(toValue(item));
        }
    }
    return record;
}

template <class T>
constexpr bool kIsCollection = !std::is_same_v<T, std::string> && requires(T & items) {
    items.erase(items.end());
};
template <class T>
constexpr bool kIsNumber = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

}  // namespace fields

template <class T>
void readValue(const Value& value, T& into) {
    using namespace fields;
    if (value.absent()) return;
    if constexpr (std::is_same_v<T, Value>) {
        into = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        into = value.flag(into);
    } else if constexpr (std::is_same_v<T, std::string>) {
        into = value.text(into);
    } else if constexpr (std::is_floating_point_v<T>) {
        into = value.number(into);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        into = value.integer64(into);
    } else if constexpr (kIsNumber<T>) {
        into = value.constant(into);
    } else if constexpr (kIsA<T, std::optional>) {
        if (kIsNumber<typename T::value_type> && !value.optionalNumber()) return;
        if (!into) into.emplace(typename T::value_type{});
        readValue(value, *into);
    } else if constexpr (kIsA<T, Literal>) {
        readValue(value, static_cast<typename T::Written&>(into));
    } else if constexpr (kIsCollection<T> && !ReadsItself<T>) {
        readCollection(GetTableFroString(value), into);
    } else if constexpr (Listed<T>) {
        readStruct(GetTableFroString(value), into);
    } else {
        into = T::from(value);
    }
}

template <class T>
Value toValue(const T& from) {
    using namespace fields;
    if constexpr (kIsA<T, std::optional>) {
        return from ? toValue(*from) : Value();
    } else if constexpr (kIsA<T, Literal>) {
        return TableToStr(toValue(static_cast<const typename T::Written&>(from)));
    } else if constexpr (kIsCollection<T>) {
        return writeCollection(from);
    } else if constexpr (Listed<T>) {
        return writeStruct(from);
    } else if constexpr (requires { from.asValue(); }) {
        return from.asValue();
    } else {
        return Value(from);
    }
}

}  // namespace tess
