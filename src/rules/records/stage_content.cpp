/*
 * Reads a stage's promised rewards from the forms that tables use into one list of kind and id,
 * and writes that list back as pairs. `from` tries the keyed form first and goes through the
 * entries by position only when that yields nothing. An unknown kind, or an id of 0 or less, is
 * dropped.
 */
#include "rules/records/stage_content.h"

#include <algorithm>
#include <array>

namespace tess {

namespace {

// In the order of RewardPreview::Kind.
constexpr std::array<std::string_view, 3> kKindNames{"rid", "eid", "hid"};

}  // namespace

RewardPreview RewardPreview::from(const Value& preview) {
    RewardPreview read;
    const auto add = [&](std::string_view kindName, const Value& id) {
        const auto name = std::ranges::find(kKindNames, kindName);
        if (name == kKindNames.end() || id.integer() <= 0) return;
        read.entries.push_back({static_cast<Kind>(name - kKindNames.begin()), id.integer()});
    };

    // A lone 3 becomes {3}, which the loop over the entries reads as Resource 3.
    const Value record = preview.optionalNumber() ? Value::list({preview}) : GetTableFroString(preview);
    for (const char* kindName : {"rid", "eid"}) {
        for (const Value& id : record[kindName].items()) add(kindName, id);
    }
    if (!read.entries.empty()) return read;
    for (const Value& entry : record.items()) {
        entry.isRecord() ? add(entry[1].text(), entry[2]) : add("rid", entry);
    }
    return read;
}

Value RewardPreview::asValue() const {
    Value list = Value::list();
    for (const auto& [kind, id] : entries) list.push(Value::list({kKindNames[static_cast<size_t>(kind)], id}));
    return list;
}

}  // namespace tess
