#include "data/json.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace tess {
namespace {

using Json = nlohmann::json;

// Builds a Value straight from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value result;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(); }
    bool start_array(size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }
    bool key(string_t& name) override {
        open_.back().key = std::move(name);
        return true;
    }

private:
    static constexpr size_t kDeepestNesting = 200;

    struct Open {
        Value record = Value::record();
        Value key;  // absent in an array
        int length = 0;
    };

    bool open() {
        open_.emplace_back();
        return open_.size() <= kDeepestNesting;
    }

    bool close() {
        Value record = std::move(open_.back().record);
        open_.pop_back();
        return add(std::move(record));
    }

    bool add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else {
            Open& parent = open_.back();
            parent.record.set(parent.key.present() ? parent.key : Value(++parent.length), std::move(value));
        }
        return true;
    }

    std::vector<Open> open_;
};

std::string quoted(const Value& text) {
    return Json(text.text()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write(std::string& out, const Value& value);

void writeRecord(std::string& out, const Value& record) {
    const bool array = record.isList();
    out += array ? '[' : '{';
    const char* separator = "";
    for (const auto& [key, value] : record.entries()) {
        out += std::exchange(separator, ",");
        if (!array) out += quoted(key) + ':';
        write(out, value);
    }
    out += array ? ']' : '}';
}

void write(std::string& out, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Absent: out += "null"; break;
        case Value::Kind::Boolean: out += value.flag() ? "true" : "false"; break;
        case Value::Kind::Text: out += quoted(value); break;
        case Value::Kind::Record: writeRecord(out, value); break;
        case Value::Kind::Number: {
            const double number = value.number(NAN);
            out += std::isfinite(number) ? fmt::format("{}", number == 0 ? 0 : number) : "null";
        }
    }
}

}  // namespace

std::optional<Value> parseJson(std::string_view text) {
    ValueBuilder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return std::optional<Value>(std::move(builder.result));
}

std::string toJson(const Value& value) {
    std::string out;
    write(out, value);
    return out;
}

}  // namespace tess
