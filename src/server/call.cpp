/*
 * Holds the fields, reply and loaded state of one request. The typed readers give a usable value
 * or throw a Refusal through require, so a handler needs no checks of its own for missing or
 * malformed fields.
 */
#include "server/call.h"

#include <climits>

#include "data/literal.h"

namespace tess::server {

void refuse(Value code, Value fields) {
    throw Refusal{std::move(code), std::move(fields)};
}

Call::Call(World world, int64_t now, std::string uuid, Value params, std::string host, std::string sender)
    : world_(world),
      now_(now),
      uuid_(std::move(uuid)),
      params_(std::move(params)),
      host_(std::move(host)),
      sender_(std::move(sender)),
      reply_(Value::record({{"code", "success"}})) {}

int Call::integer(std::string_view field) const {
    return integer(field, INT_MIN, INT_MAX);
}

int Call::integer(std::string_view field, int least, int most) const {
    const double sent = number(field);
    // The range is checked on the double, because casting one that an int cannot hold is
    // undefined. A fraction such as 3.5 is refused, not rounded.
    require(sent == std::floor(sent) && sent >= least && sent <= most, kBadRequest);
    return static_cast<int>(sent);
}

double Call::number(std::string_view field) const {
    const auto sent = params_[field].optionalNumber();
    require(sent && std::isfinite(*sent), kBadRequest);
    return *sent;
}

std::string Call::text(std::string_view field) const {
    const auto sent = params_[field].optionalText();
    require(sent.has_value(), kBadRequest);
    return *sent;
}

Value Call::table(std::string_view field) const {
    const Value sent = params_[field];
    const Value record = sent.isRecord() ? sent : StrToTable(sent);
    require(record.isRecord(), kBadRequest);
    return record;
}

void Call::saveLoaded() {
    // Saving one may load another.
    for (size_t next = 0; next < loaded_.size(); ++next) loaded_[next].save(loaded_[next].state.get());
}

}  // namespace tess::server
