/*
 * Keeps attribute values in a plain list and finds a name by searching from the start. Reading and
 * summing both go through `add`, so a name occurs only once in the lists they build.
 */
#include "rules/records/item_records.h"

#include <algorithm>

namespace tess {

AttributeList AttributeList::from(const Value& record) {
    AttributeList list;
    for (const auto& [name, value] : GetTableFroString(record).entries()) {
        // An entry without a numeric value or a text name is left out, and the rest still count.
        if (const auto number = value.optionalNumber(); number && name.isText()) list.add(name.text(), *number);
    }
    return list;
}

Value AttributeList::asValue() const {
    Value record = Value::record();
    for (const auto& [name, value] : entries) record.set(name, value);
    return record;
}

AttributeList AttributeList::sum(const std::vector<AttributeList>& lists) {
    AttributeList total;
    for (const AttributeList& list : lists) {
        for (const auto& [name, value] : list) total.add(name, value);
    }
    return total;
}

double AttributeList::operator[](std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? 0 : found->value;
}

// Adding at=5 to {at=10,df=-2} gives {at=15,df=-2}; a new name goes to the end.
void AttributeList::add(std::string_view name, double value) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) {
        entries.push_back({std::string(name), value});
    } else {
        found->value += value;
    }
}

}  // namespace tess
